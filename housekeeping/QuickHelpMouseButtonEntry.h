#pragma once

#include "housekeeping/AbstractQuickHelpInputEntry.h"

namespace nquarex::housekeeping {

// A mouse button, with keyboard modifiers or none, and what it does.
class QuickHelpMouseButtonEntry : public AbstractQuickHelpInputEntry
{
    Q_OBJECT

public:
    QuickHelpMouseButtonEntry(QObject* parent, const DocumentId& document, Qt::MouseButton button,
        const QString& text, QuickHelpSection section);
    QuickHelpMouseButtonEntry(QObject* parent, const DocumentId& document, Qt::MouseButton button,
        Qt::KeyboardModifiers modifiers, const QString& text, QuickHelpSection section);
    ~QuickHelpMouseButtonEntry() override;

    Qt::MouseButton mouseButton() const { return m_button; }
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }

    // The modifier prefix, then "LMB", "RMB", "MMB" or "Unknown button".
    QString input() const override;

private:
    Qt::MouseButton m_button;
    Qt::KeyboardModifiers m_modifiers;
};

} // namespace nquarex::housekeeping
