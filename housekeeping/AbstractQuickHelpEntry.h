#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/QuickHelpSection.h"

#include <QObject>
#include <QString>

namespace nquarex::housekeeping {

// One line of the quick-help panel: a title, a description, or an input
// (a key, a mouse button or a wheel turn) with the action it does now.
// Tools, views and the navigator make entries, attach them while they are
// active and switch them visible or invisible as their state changes; the
// entry's Qt parent owns it. An entry is detached at birth; deleting an
// attached entry detaches it first. GUI thread only.
class AbstractQuickHelpEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    ~AbstractQuickHelpEntry() override;

    virtual QString description() const;
    virtual QuickHelpSection section() const;

    QuickHelpEntryId id() const { return m_id; }
    bool attached() const { return m_attached; }
    bool visible() const { return m_visible; }
    // For an input entry the null document means every document.
    DocumentId documentId() const { return m_document_id; }

public slots:
    // Attaches (registers) or detaches the entry; false when nothing
    // changed, else what the registration answered.
    bool setAttached(bool attached);
    void setVisible(bool visible);
    // False for the same text (case-sensitive).
    virtual bool setDescription(QString description);
    // False for the same section.
    virtual bool setSection(QuickHelpSection section);

signals:
    void attachedChanged(bool attached);
    void entryChanged(QuickHelpEntryId id);
    void descriptionChanged(QString description);
    void visibleChanged(bool visible);

protected:
    AbstractQuickHelpEntry(
        QObject* parent, const DocumentId& document, const QString& description, QuickHelpSection section);

    // Registers the entry where it shows; false when it cannot.
    virtual bool attach() = 0;
    virtual bool detach() = 0;

    // For the destructors of the concrete entries, which unregister an
    // attached entry as its detach() does.
    void mark_detached() { m_attached = false; }

private:
    QuickHelpEntryId m_id;
    DocumentId m_document_id;
    bool m_attached = false;
    bool m_visible = true;
    QString m_description;
    QuickHelpSection m_section;
};

} // namespace nquarex::housekeeping
