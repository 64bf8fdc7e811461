#include "housekeeping/AbstractQuickHelpInputEntry.h"

#include "housekeeping/QuickHelpManager.h"

#include <QKeySequence>

namespace nquarex::housekeeping {

AbstractQuickHelpInputEntry::AbstractQuickHelpInputEntry(
    QObject* parent, const DocumentId& document, const QString& text, QuickHelpSection section)
    : AbstractQuickHelpEntry(parent, document, text, section)
{
}

AbstractQuickHelpInputEntry::~AbstractQuickHelpInputEntry()
{
    if (attached()) {
        detach();
        mark_detached();
    }
}

bool AbstractQuickHelpInputEntry::setSection(QuickHelpSection section)
{
    if (section == this->section())
        return false;
    // The row goes with the entry, so that removal always finds it.
    if (attached())
        QuickHelpManager::instance().removeFromModel(this->section(), id());
    AbstractQuickHelpEntry::setSection(section);
    if (attached())
        QuickHelpManager::instance().addToModel(this);
    return true;
}

bool AbstractQuickHelpInputEntry::attach()
{
    return QuickHelpManager::instance().addToModel(this);
}

bool AbstractQuickHelpInputEntry::detach()
{
    return QuickHelpManager::instance().removeFromModel(section(), id());
}

QString AbstractQuickHelpInputEntry::modifier_text(Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers shown[]
        = {Qt::ShiftModifier, Qt::ControlModifier, Qt::ShiftModifier | Qt::ControlModifier, Qt::AltModifier,
            Qt::ShiftModifier | Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier};
    for (const Qt::KeyboardModifiers set : shown) {
        if (modifiers == set)
            return QKeySequence(static_cast<int>(set)).toString(QKeySequence::PortableText);
    }
    return QString();
}

} // namespace nquarex::housekeeping
