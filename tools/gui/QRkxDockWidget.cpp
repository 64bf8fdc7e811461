#include "tools/gui/QRkxDockWidget.h"

#include "tools/gui/Tool.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"

#include <QCloseEvent>
#include <QSettings>

namespace nquarex::tools::gui {

namespace {

QString groupOf(const Tool* tool)
{
    return QStringLiteral("ToolManagerPresentation/") + QString::fromStdString(tool->typeName());
}

} // namespace

QRkxDockWidget::QRkxDockWidget(Tool* tool, const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags | Qt::SubWindow)
    , m_tool(tool)
{
    connect(this, &QDockWidget::topLevelChanged, this, &QRkxDockWidget::onFloatingChanged);
    QSettings settings;
    settings.beginGroup(groupOf(m_tool));
    if (settings.contains(QStringLiteral("geometry")))
        m_geometry = settings.value(QStringLiteral("geometry")).toRect();
    settings.endGroup();
    installEventFilter(this);
}

QRkxDockWidget::~QRkxDockWidget() = default;

bool QRkxDockWidget::eventFilter(QObject* object, QEvent* event)
{
    // A move that ends with the mouse let go on the title bar is where the
    // user put the dock; anything else is Qt arranging it.
    if (m_last_event_type == QEvent::Move && event->type() == QEvent::NonClientAreaMouseButtonRelease) {
        m_geometry = geometry();
        QSettings settings;
        settings.beginGroup(groupOf(m_tool));
        settings.setValue(QStringLiteral("geometry"), m_geometry);
        settings.endGroup();
    }
    m_last_event_type = event->type();
    return QDockWidget::eventFilter(object, event);
}

void QRkxDockWidget::onFloatingChanged(bool floating)
{
    if (floating && m_geometry.isValid())
        setGeometry(m_geometry);
}

void QRkxDockWidget::closeEvent(QCloseEvent* event)
{
    if (m_tool && m_tool->isRunning()) {
        event->ignore();
        return;
    }
    QDockWidget::closeEvent(event);
}

void QRkxDockWidget::enterEvent(QEvent* event)
{
    QDockWidget::enterEvent(event);
    if (!isFloating() || !m_tool || m_tool->is_active())
        return;
    if (auto stack = ToolManager::instance().active_toolstack())
        stack->activate_tool(m_tool);
}

} // namespace nquarex::tools::gui
