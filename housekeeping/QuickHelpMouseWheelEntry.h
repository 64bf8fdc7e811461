#pragma once

#include "housekeeping/AbstractQuickHelpInputEntry.h"

namespace nquarex::housekeeping {

// A turn of the mouse wheel, with keyboard modifiers or none, and what it does.
class QuickHelpMouseWheelEntry : public AbstractQuickHelpInputEntry
{
    Q_OBJECT

public:
    QuickHelpMouseWheelEntry(QObject* parent, const DocumentId& document, MouseWheelDelta delta,
        const QString& text, QuickHelpSection section);
    QuickHelpMouseWheelEntry(QObject* parent, const DocumentId& document, MouseWheelDelta delta,
        Qt::KeyboardModifiers modifiers, const QString& text, QuickHelpSection section);
    ~QuickHelpMouseWheelEntry() override;

    MouseWheelDelta wheelDelta() const { return m_delta; }
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }

    // The modifier prefix, then "Wheel" with an up or down triangle for a
    // direction, or alone for any direction.
    QString input() const override;

private:
    MouseWheelDelta m_delta;
    Qt::KeyboardModifiers m_modifiers;
};

} // namespace nquarex::housekeeping
