#include "base/qt/itemmodels/QRKSimpleFolder.h"

#include <QIcon>

namespace rkBase {

QRKSimpleFolder::QRKSimpleFolder(const QString& name)
    : m_name(name)
{
}

QRKSimpleFolder::~QRKSimpleFolder() = default;

QVariant QRKSimpleFolder::data(int field, int role) const
{
    if (role == Qt::DecorationRole) {
        if (field == NameField)
            return QIcon(QStringLiteral(":/model/Resources/icon_folder.png"));
        return QVariant();
    }
    if (role == Qt::CheckStateRole) {
        if (field == VisibilityField && m_checkable)
            return static_cast<int>(checkState());
        return QVariant();
    }
    if (field == VisibilityField)
        return static_cast<int>(checkState());
    if (field == NameField)
        return m_name;
    return QVariant();
}

bool QRKSimpleFolder::isSelectable(int) const
{
    return m_checkable;
}

bool QRKSimpleFolder::isCheckable(int) const
{
    return m_checkable;
}

void QRKSimpleFolder::setSelected(bool selected)
{
    if (!m_checkable)
        return;
    m_selected = selected;
    QRKAbstractCompoundSubject::setSelected(selected);
}

bool QRKSimpleFolder::isSelected() const
{
    return m_selected;
}

void QRKSimpleFolder::selectChildren()
{
    QRKAbstractCompoundSubject::setSelected(true);
    touch();
}

} // namespace rkBase
