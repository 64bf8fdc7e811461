#pragma once

#include "housekeeping/DocumentId.h"

#include <QSortFilterProxyModel>

namespace nquarex::housekeeping {

// Shows the visible rows of a quick-help section model that belong to one
// document or to every document (document id 0). The quick-help view keeps
// one per section, set to the current document.
class QuickHelpInputModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    QuickHelpInputModelFilter(const DocumentId& document, QObject* parent);
    ~QuickHelpInputModelFilter() override;

    const DocumentId& docId() const { return m_document_id; }
    // Re-filters on a change.
    void setDocId(const DocumentId& document);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    DocumentId m_document_id;
};

} // namespace nquarex::housekeeping
