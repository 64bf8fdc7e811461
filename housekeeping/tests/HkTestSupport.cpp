#include "housekeeping/tests/HkTestSupport.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/ErrorProtocol.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace hk_test {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void ensureControllers()
{
    static bool done = false;
    if (!done) {
        done = true;
        nquarex::housekeeping::ControllerManager::instance().init();
    }
}

LogWatch::LogWatch()
{
    mark();
}

void LogWatch::mark()
{
    m_start = readFile(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name()).size();
}

std::string LogWatch::added() const
{
    const std::string all = readFile(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name());
    return all.size() > m_start ? all.substr(m_start) : std::string();
}

bool LogWatch::contains(const std::string& text) const
{
    return added().find(text) != std::string::npos;
}

int LogWatch::count(const std::string& text) const
{
    const std::string all = added();
    int n = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size()))
        ++n;
    return n;
}

DialogAnswers::DialogAnswers()
    : m_timer(new QTimer(this))
{
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &DialogAnswers::look);
    m_timer->start();
}

DialogAnswers::~DialogAnswers() = default;

DialogAnswers& DialogAnswers::button(QMessageBox::StandardButton answer)
{
    Answer next;
    next.button = answer;
    m_answers.push_back(next);
    return *this;
}

DialogAnswers& DialogAnswers::file(const QString& name)
{
    Answer next;
    next.isFile = true;
    next.file = name;
    m_answers.push_back(next);
    return *this;
}

void DialogAnswers::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (m_answers.empty()) {
        // A box nobody expected: once it has stood for a while it is recorded
        // and closed, so that the test fails on what it saw instead of
        // waiting for ever. (A dialog that is just closing stands briefly.)
        if (!qobject_cast<QMessageBox*>(modal) && !qobject_cast<QFileDialog*>(modal))
            return;
        if (modal != m_waiting) {
            m_waiting = modal;
            m_waited = 0;
            return;
        }
        if (++m_waited < 50)
            return;
        seen.push_back({modal->windowTitle(), QStringLiteral("<unexpected>"), QMessageBox::NoButton,
            QMessageBox::NoIcon, modal->parentWidget() != nullptr});
        m_waiting = nullptr;
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        return;
    }
    m_waiting = nullptr;
    const Answer answer = m_answers.front();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (answer.isFile)
            return;
        m_answers.pop_front();
        seen.push_back({box->windowTitle(), box->text(), box->standardButtons(), box->icon(),
            box->parentWidget() != nullptr});
        // Queued: the answer may open the next box, which this timer must be
        // free to see.
        if (QAbstractButton* pressed = box->button(answer.button))
            QMetaObject::invokeMethod(pressed, "click", Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (!answer.isFile)
            return;
        m_answers.pop_front();
        seen.push_back({dialog->windowTitle(), dialog->nameFilters().join(';'), QMessageBox::NoButton,
            QMessageBox::NoIcon, dialog->parentWidget() != nullptr});
        if (answer.file.isEmpty()) {
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        } else {
            // Typed into the name field, as a user would: the dialog's
            // selection follows its file model, which fills in later.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(answer.file);
            else
                dialog->selectFile(answer.file);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }
}

bool runMainLoop(const std::function<void()>& action)
{
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&guardFired] {
        guardFired = true;
        nquarex::housekeeping::ApplicationManager::const_instance().exit_main_loop();
    });
    guard.start(20000);
    QTimer::singleShot(0, action);
    nquarex::housekeeping::ApplicationManager::const_instance().main_loop();
    return !guardFired;
}

} // namespace hk_test
