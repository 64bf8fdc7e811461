#include "base/qt/progress/ProgressWidget.h"

#include "base/qt/progress/ProgressWidgetImpl.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

namespace rkBase {

ProgressWidget::ProgressWidget(ProgressWidgetImpl* panel)
    : m_panel(panel)
{
    if (m_panel)
        connect(m_panel->cancelButton(), &QPushButton::clicked, this, &ProgressWidget::widgetCanceled,
            Qt::DirectConnection);
}

ProgressWidget::~ProgressWidget() = default;

void ProgressWidget::set_caption(const QString& caption)
{
    if (m_panel)
        m_panel->setCaption(caption);
}

bool ProgressWidget::set_progress(int value)
{
    if (m_panel)
        m_panel->setValue(value);
    return m_cancelled;
}

int ProgressWidget::get_progress()
{
    return m_panel ? m_panel->progressBar()->value() : 0;
}

void ProgressWidget::start_progress(bool canCancel)
{
    m_cancelled = false;
    if (!m_panel)
        return;
    m_panel->cancelButton()->setVisible(canCancel);
    m_panel->setCaption(QString());
    m_panel->progressBar()->setValue(0);
    m_panel->show();
    if (!m_panel->dontProcessEvents())
        QCoreApplication::processEvents();
}

void ProgressWidget::finish_progress()
{
    if (m_panel)
        m_panel->hide();
    m_cancelled = false;
}

void ProgressWidget::pause_progress()
{
}

bool ProgressWidget::is_cancelled()
{
    return m_cancelled;
}

bool ProgressWidget::is_started()
{
    return m_panel && m_panel->isVisible();
}

void ProgressWidget::set_non_determinate(bool nonDeterminate)
{
    m_nonDeterminate = nonDeterminate;
    if (m_panel)
        m_panel->set_non_determinate(nonDeterminate);
}

void ProgressWidget::setDontProcessEvents(bool dontProcess)
{
    if (m_panel)
        m_panel->setDontProcessEvents(dontProcess);
}

void ProgressWidget::cancel()
{
    m_cancelled = true;
    if (m_panel)
        m_panel->hide();
}

void ProgressWidget::widgetCanceled()
{
    cancel();
}

} // namespace rkBase
