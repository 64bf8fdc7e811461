#pragma once

#include "housekeeping/AbstractQuickHelpInputEntry.h"

#include <QKeySequence>

namespace nquarex::housekeeping {

// A key or key combination and what it does. The keys 1 to 4 stand for the
// four arrow symbols (up, down, left, right) in sequences made for quick help.
class QuickHelpKeySequenceEntry : public AbstractQuickHelpInputEntry
{
    Q_OBJECT

public:
    QuickHelpKeySequenceEntry(QObject* parent, const DocumentId& document, const QKeySequence& keys,
        const QString& text, QuickHelpSection section);
    ~QuickHelpKeySequenceEntry() override;

    const QKeySequence& keySequence() const { return m_key_sequence; }

    // The sequence in Qt's portable text; a trailing "+" after modifiers is
    // dropped and the arrow keys become HTML arrows.
    QString input() const override;

private:
    QKeySequence m_key_sequence;
};

} // namespace nquarex::housekeeping
