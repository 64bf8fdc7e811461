#include "housekeeping/QuickHelpMouseWheelEntry.h"

namespace nquarex::housekeeping {

QuickHelpMouseWheelEntry::QuickHelpMouseWheelEntry(QObject* parent, const DocumentId& document,
    MouseWheelDelta delta, const QString& text, QuickHelpSection section)
    : QuickHelpMouseWheelEntry(parent, document, delta, Qt::NoModifier, text, section)
{
}

QuickHelpMouseWheelEntry::QuickHelpMouseWheelEntry(QObject* parent, const DocumentId& document,
    MouseWheelDelta delta, Qt::KeyboardModifiers modifiers, const QString& text, QuickHelpSection section)
    : AbstractQuickHelpInputEntry(parent, document, text, section)
    , m_delta(delta)
    , m_modifiers(modifiers)
{
}

QuickHelpMouseWheelEntry::~QuickHelpMouseWheelEntry()
{
    if (attached()) {
        detach();
        mark_detached();
    }
}

QString QuickHelpMouseWheelEntry::input() const
{
    QString wheel;
    switch (m_delta) {
    case Forward:
        wheel = QStringLiteral("Wheel &#9650;");
        break;
    case Backward:
        wheel = QStringLiteral("Wheel &#9660;");
        break;
    default:
        wheel = QStringLiteral("Wheel");
        break;
    }
    return modifier_text(m_modifiers) + wheel;
}

} // namespace nquarex::housekeeping
