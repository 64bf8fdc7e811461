#include "base/qt/progress/ProgressWidgetImpl.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace rkBase {

namespace {

// The one rate-limit timer of all panels; it lives on the GUI thread.
QPointer<QTimer>& eventTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}

constexpr int eventIntervalMs = 500;

} // namespace

ProgressWidgetImpl::ProgressWidgetImpl(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    // A fresh panel shows an untitled frame and an empty label.
    m_group_box->setTitle(QString());
    mq_progress_label->setText(QString());
    connect(mq_cancel_button, &QPushButton::clicked, this, &ProgressWidgetImpl::signal_cancel);
}

ProgressWidgetImpl::~ProgressWidgetImpl() = default;

void ProgressWidgetImpl::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProgressWidget"));
    resize(288, 74);
    hboxLayout = new QHBoxLayout(this);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    m_group_box = new QGroupBox(this);
    m_group_box->setObjectName(QStringLiteral("m_group_box"));
    m_group_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_group_box->setMinimumHeight(56);
    hboxLayout1 = new QHBoxLayout(m_group_box);
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    mq_progress_label = new QLabel(m_group_box);
    mq_progress_label->setObjectName(QStringLiteral("mq_progress_label"));
    hboxLayout1->addWidget(mq_progress_label);
    m_progress_bar = new QProgressBar(m_group_box);
    m_progress_bar->setObjectName(QStringLiteral("m_progress_bar"));
    m_progress_bar->setOrientation(Qt::Horizontal);
    hboxLayout1->addWidget(m_progress_bar);
    mq_cancel_button = new QPushButton(m_group_box);
    mq_cancel_button->setObjectName(QStringLiteral("mq_cancel_button"));
    hboxLayout1->addWidget(mq_cancel_button);
    hboxLayout->addWidget(m_group_box);
    retranslateUi();
}

void ProgressWidgetImpl::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ProgressWidget", "Form"));
    m_group_box->setTitle(QCoreApplication::translate("ProgressWidget", "Caption"));
    mq_progress_label->setText(QCoreApplication::translate("ProgressWidget", "Processing:"));
    mq_cancel_button->setText(QCoreApplication::translate("ProgressWidget", "Cancel"));
}

void ProgressWidgetImpl::setCaption(const QString& caption)
{
    m_group_box->setTitle(caption);
}

void ProgressWidgetImpl::setValue(int value)
{
    m_progress_bar->setValue(value);
    QPointer<QTimer>& timer = eventTimer();
    if (!timer) {
        // The first report of the process only starts the clock.
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->start(eventIntervalMs);
        return;
    }
    if (m_dontProcessEvents || timer->isActive())
        return;
    timer->start(eventIntervalMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ProgressWidgetImpl::set_non_determinate(bool nonDeterminate)
{
    m_progress_bar->setRange(0, nonDeterminate ? 0 : 100);
}

void ProgressWidgetImpl::setOrientation(Qt::Orientation orientation)
{
    m_progress_bar->setOrientation(orientation);
}

} // namespace rkBase
