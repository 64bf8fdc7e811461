#include "docview/tests/DocViewTestSupport.h"

#include "housekeeping/ErrorProtocol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace dv_test {

TestView::TestView(nquarex::docview::Document* document, std::string key)
    : AbstractView(document, nullptr)
    , m_key(std::move(key))
    , m_port(new QWidget(this))
{
}

TestView::~TestView() = default;

BoxAnswerer::BoxAnswerer(QMessageBox::StandardButton button)
{
    auto answered = m_answered;
    auto text = m_text;
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, answered, text] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A file dialog is cancelled.
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                ++*answered;
                dialog->reject();
                timer->stop();
                timer->deleteLater();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            *text = box->text();
            ++*answered;
            if (QAbstractButton* pressed = box->button(button))
                pressed->click();
            else
                box->reject();
            timer->stop();
            timer->deleteLater();
            return;
        }
    });
    timer->start();
    m_timer = timer;
}

BoxAnswerer::~BoxAnswerer()
{
    delete m_timer.data();
}

namespace {

std::string logText()
{
    std::ifstream in(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

LogWatch::LogWatch()
    : m_start(logText().size())
{
}

int LogWatch::count(const std::string& text) const
{
    const std::string all = logText();
    const std::string added = all.size() > m_start ? all.substr(m_start) : std::string();
    int n = 0;
    for (auto at = added.find(text); at != std::string::npos; at = added.find(text, at + text.size()))
        ++n;
    return n;
}

} // namespace dv_test
