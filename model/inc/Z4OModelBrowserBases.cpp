// The thin model-library layer of the model browser's subjects, item
// models and drag data.
#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "model/inc/Z4OAbstractObjectTypesTreeItemModel.h"
#include "model/inc/Z4OAbstractSetsTreeItemModel.h"
#include "model/inc/Z4OAbstractSubject.h"
#include "model/inc/Z4OAbstractSubjectListMimeData.h"
#include "model/inc/Z4OAbstractTableItemModel.h"

namespace nquarex::model {

QVariant Z4OAbstractSubject::data(int, int) const
{
    return QVariant();
}

bool Z4OAbstractSubject::setData(int, const QVariant&, int)
{
    return false;
}

bool Z4OAbstractSubject::isSelectable(int) const
{
    return true;
}

bool Z4OAbstractSubject::isCheckable(int) const
{
    return true;
}

void Z4OAbstractSubject::setSelected(bool) { }

bool Z4OAbstractSubject::isSelected() const
{
    return false;
}

Z4OAbstractObjectTypesTreeItemModel::Z4OAbstractObjectTypesTreeItemModel(Z4OAbstractModelBrowserData* data)
    : QRKObjectTypesTreeItemModel(data)
{
}

Z4OAbstractModelBrowserData* Z4OAbstractObjectTypesTreeItemModel::modelData() const
{
    return dynamic_cast<Z4OAbstractModelBrowserData*>(parentModel());
}

Z4OAbstractSetsTreeItemModel::Z4OAbstractSetsTreeItemModel(Z4OAbstractModelBrowserData* data)
    : QRKSetsTreeItemModel(data)
{
}

Z4OAbstractModelBrowserData* Z4OAbstractSetsTreeItemModel::modelData() const
{
    return dynamic_cast<Z4OAbstractModelBrowserData*>(parentModel());
}

Z4OAbstractTableItemModel::Z4OAbstractTableItemModel(Z4OAbstractModelBrowserData* data)
    : QRKTableItemModel(data)
{
}

Z4OAbstractModelBrowserData* Z4OAbstractTableItemModel::modelData() const
{
    return dynamic_cast<Z4OAbstractModelBrowserData*>(parentModel());
}

Z4OAbstractSubjectListMimeData::Z4OAbstractSubjectListMimeData(const rkBase::QRKAbstractItemModel* model)
    : QRKSubjectListMimeData(model)
{
}

} // namespace nquarex::model
