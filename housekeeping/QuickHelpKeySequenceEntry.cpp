#include "housekeeping/QuickHelpKeySequenceEntry.h"

namespace nquarex::housekeeping {

QuickHelpKeySequenceEntry::QuickHelpKeySequenceEntry(QObject* parent, const DocumentId& document,
    const QKeySequence& keys, const QString& text, QuickHelpSection section)
    : AbstractQuickHelpInputEntry(parent, document, text, section)
    , m_key_sequence(keys)
{
}

QuickHelpKeySequenceEntry::~QuickHelpKeySequenceEntry()
{
    // While input() still answers: the model may read the row on its way out.
    if (attached()) {
        detach();
        mark_detached();
    }
}

QString QuickHelpKeySequenceEntry::input() const
{
    QString text = m_key_sequence.toString(QKeySequence::PortableText);
    if (text.size() > 1 && text.endsWith('+'))
        text.chop(1);
    text.replace(QChar(1), QStringLiteral("&uarr;"));
    text.replace(QChar(2), QStringLiteral("&darr;"));
    text.replace(QChar(3), QStringLiteral("&larr;"));
    text.replace(QChar(4), QStringLiteral("&rarr;"));
    return text;
}

} // namespace nquarex::housekeeping
