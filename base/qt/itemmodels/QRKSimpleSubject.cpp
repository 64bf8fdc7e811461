#include "base/qt/itemmodels/QRKSimpleSubject.h"

namespace rkBase {

QRKSimpleSubject::QRKSimpleSubject(const QString& name, const QColor& colour, Qt::CheckState checkState)
    : m_name(name)
    , m_colour(colour)
    , m_checkState(checkState)
{
}

QVariant QRKSimpleSubject::data(int field, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        if (field == VisibilityField)
            return m_checkState;
        if (field == ColourField)
            return m_colour;
        if (field == NameField)
            return m_name;
        break;
    case Qt::DecorationRole:
        if (field == NameField)
            return m_colour;
        break;
    case Qt::CheckStateRole:
        if (field == NameField)
            return m_checkState;
        break;
    default:
        break;
    }
    return QVariant();
}

bool QRKSimpleSubject::isSelectable(int) const
{
    return true;
}

bool QRKSimpleSubject::isCheckable(int) const
{
    return false;
}

void QRKSimpleSubject::setSelected(bool selected)
{
    m_selected = selected;
}

bool QRKSimpleSubject::isSelected() const
{
    return m_selected;
}

} // namespace rkBase
