#include "tools/gui/QToolDockWidgetContent.h"

#include <QVBoxLayout>

namespace nquarex::tools::gui {

QToolDockWidgetContent::QToolDockWidgetContent(QWidget* content, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_size_hint(content ? content->sizeHint() : QSize())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    setFocusPolicy(Qt::ClickFocus);
}

QToolDockWidgetContent::~QToolDockWidgetContent() = default;

void QToolDockWidgetContent::sizeHint(const QSize& size)
{
    m_size_hint = size;
    updateGeometry();
}

} // namespace nquarex::tools::gui
