#include "base/qt/widgets/JoypadCompact.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

JoypadCompact::JoypadCompact(QWidget* parent, const char*)
    : QFrame(parent)
    , m_label(new QLabel(this))
{
    setFrameStyle(QFrame::NoFrame);
    const QPixmap image(QStringLiteral(":/rkBaseQt/Resources/joypad_compact.png"));
    m_label->setPixmap(image);
    m_label->installEventFilter(this);
    const QSize size(image.width() + 8, image.height());
    setMinimumSize(size);
    setMaximumSize(size);
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setSpacing(0);
    grid->addWidget(m_label, 0, 0);
}

bool JoypadCompact::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(object, event);
    auto* label = qobject_cast<QLabel*>(object);
    if (!label)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const float x = mouse->pos().x();
    const float y = mouse->pos().y();
    const float w = label->width();
    const float h = label->height();
    const float dx = (x - w / 2) / 5;
    const float dy = (y - h / 2) / 5;
    if (dx * dx + dy * dy <= 1) {
        emit map_view();
        return true;
    }
    const bool jump = m_fullMovement && mouse->modifiers() == Qt::ShiftModifier;
    // The diagonals of the image split it into the four triangles.
    const float k = static_cast<float>(height()) / w;
    if (x * k > y) {
        if (h - x * k > y)
            jump ? emit north() : emit rotate_north();
        else
            jump ? emit east() : emit rotate_east();
    } else {
        if (h - x * k > y)
            jump ? emit west() : emit rotate_west();
        else
            jump ? emit south() : emit rotate_south();
    }
    return true;
}
