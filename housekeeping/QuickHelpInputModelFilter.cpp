#include "housekeeping/QuickHelpInputModelFilter.h"

#include "housekeeping/QuickHelpInputModel.h"

namespace nquarex::housekeeping {

QuickHelpInputModelFilter::QuickHelpInputModelFilter(const DocumentId& document, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_document_id(document)
{
    setDynamicSortFilter(true);
}

QuickHelpInputModelFilter::~QuickHelpInputModelFilter() = default;

void QuickHelpInputModelFilter::setDocId(const DocumentId& document)
{
    if (document == m_document_id)
        return;
    m_document_id = document;
    invalidateFilter();
}

bool QuickHelpInputModelFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(row, 0, parent);
    const bool visible = source->data(index, QuickHelpInputModel::Visible).toBool();
    const qulonglong document = source->data(index, QuickHelpInputModel::DocId).toULongLong();
    return visible && (document == 0 || document == m_document_id.getId());
}

} // namespace nquarex::housekeeping
