#pragma once

#include "housekeeping/AbstractQuickHelpEntry.h"

namespace nquarex::housekeeping {

// An input of the quick help (a key sequence, a mouse button, a wheel turn)
// with the action it does: attached, it is a row of its section's model.
class AbstractQuickHelpInputEntry : public AbstractQuickHelpEntry
{
    Q_OBJECT

public:
    ~AbstractQuickHelpInputEntry() override;

    // The text that names the input, as the Command role shows it.
    virtual QString input() const = 0;

public slots:
    // An attached entry moves its row to the new section's model.
    bool setSection(QuickHelpSection section) override;

protected:
    AbstractQuickHelpInputEntry(
        QObject* parent, const DocumentId& document, const QString& text, QuickHelpSection section);

    bool attach() override;
    bool detach() override;

    // The prefix of a mouse entry for its keyboard modifiers: the portable
    // text of a key sequence of the modifier keys alone ("Shift+",
    // "Ctrl+Alt+") for Shift, Ctrl, Alt and their pairs; empty for any other
    // set, none included.
    static QString modifier_text(Qt::KeyboardModifiers modifiers);
};

} // namespace nquarex::housekeeping
