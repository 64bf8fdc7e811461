#include "housekeeping/QuickHelpMouseButtonEntry.h"

namespace nquarex::housekeeping {

QuickHelpMouseButtonEntry::QuickHelpMouseButtonEntry(QObject* parent, const DocumentId& document,
    Qt::MouseButton button, const QString& text, QuickHelpSection section)
    : QuickHelpMouseButtonEntry(parent, document, button, Qt::NoModifier, text, section)
{
}

QuickHelpMouseButtonEntry::QuickHelpMouseButtonEntry(QObject* parent, const DocumentId& document,
    Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QString& text, QuickHelpSection section)
    : AbstractQuickHelpInputEntry(parent, document, text, section)
    , m_button(button)
    , m_modifiers(modifiers)
{
}

QuickHelpMouseButtonEntry::~QuickHelpMouseButtonEntry()
{
    if (attached()) {
        detach();
        mark_detached();
    }
}

QString QuickHelpMouseButtonEntry::input() const
{
    QString button;
    switch (m_button) {
    case Qt::LeftButton:
        button = QStringLiteral("LMB");
        break;
    case Qt::RightButton:
        button = QStringLiteral("RMB");
        break;
    case Qt::MiddleButton:
        button = QStringLiteral("MMB");
        break;
    default:
        button = QStringLiteral("Unknown button");
        break;
    }
    return modifier_text(m_modifiers) + button;
}

} // namespace nquarex::housekeeping
