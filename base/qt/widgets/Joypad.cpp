#include "base/qt/widgets/Joypad.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel* makeLabel(QWidget* parent, const char* image)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(QLatin1String(image)));
    return label;
}

QString tip(const QString& direction, bool fullMovement)
{
    QString text = Joypad::tr("Rotate 30\u00b0 %1").arg(direction);
    if (fullMovement)
        text += Joypad::tr("; use Shift-Click to jump %1").arg(direction);
    return text;
}

} // namespace

Joypad::Joypad(QWidget* parent, const char*)
    : QFrame(parent)
    , m_north(makeLabel(this, ":/rkBaseQt/Resources/joypad_north.png"))
    , m_east(makeLabel(this, ":/rkBaseQt/Resources/joypad_east.png"))
    , m_south(makeLabel(this, ":/rkBaseQt/Resources/joypad_south.png"))
    , m_west(makeLabel(this, ":/rkBaseQt/Resources/joypad_west.png"))
    , m_map(makeLabel(this, ":/rkBaseQt/Resources/joypad_map.png"))
{
    setFrameStyle(QFrame::NoFrame);
    updateTips();
    m_map->setStatusTip(tr("Map View"));
    for (QLabel* label : {m_north, m_east, m_south, m_west, m_map})
        label->installEventFilter(this);
    applyMode(Default);
}

void Joypad::setMode(Mode mode)
{
    if (mode != m_mode)
        applyMode(mode);
}

void Joypad::applyMode(Mode mode)
{
    m_mode = mode;
    QLayout* layout = nullptr;
    if (mode == Horizontal || mode == Vertical) {
        auto* box = new QBoxLayout(mode == Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        for (QLabel* label : {m_north, m_south, m_map, m_west, m_east})
            box->addWidget(label);
        setMaximumSize(mode == Horizontal ? QSize(100, 20) : QSize(20, 100));
        layout = box;
    } else {
        auto* grid = new QGridLayout();
        grid->addWidget(m_north, 0, 1);
        grid->addWidget(m_east, 1, 2);
        grid->addWidget(m_south, 2, 1);
        grid->addWidget(m_west, 1, 0);
        grid->addWidget(m_map, 1, 1);
        setMaximumSize(40, 40);
        layout = grid;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    delete this->layout();
    setLayout(layout);
}

void Joypad::setEnableFullMovement(bool enable)
{
    if (enable == m_fullMovement)
        return;
    m_fullMovement = enable;
    updateTips();
}

void Joypad::updateTips()
{
    m_north->setStatusTip(tip(tr("north"), m_fullMovement));
    m_east->setStatusTip(tip(tr("east"), m_fullMovement));
    m_south->setStatusTip(tip(tr("south"), m_fullMovement));
    m_west->setStatusTip(tip(tr("west"), m_fullMovement));
}

bool Joypad::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(object, event);
    if (!qobject_cast<QLabel*>(object))
        return true;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool jump = m_fullMovement && mouse->modifiers() == Qt::ShiftModifier;
    if (object == m_north)
        jump ? emit north() : emit rotate_north();
    else if (object == m_east)
        jump ? emit east() : emit rotate_east();
    else if (object == m_south)
        jump ? emit south() : emit rotate_south();
    else if (object == m_west)
        jump ? emit west() : emit rotate_west();
    else if (object == m_map)
        emit map_view();
    return true;
}
