#include "base/qt/unitwidgets/QSortFilterProxyModelWithColor.h"

#include <QColor>
#include <QDateTime>

namespace rkBase {

QSortFilterProxyModelWithColor::QSortFilterProxyModelWithColor(QObject* parent, bool colourInUserRole)
    : QSortFilterProxyModel(parent)
    , m_colourInUserRole(colourInUserRole)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    if (colourInUserRole)
        setSortRole(Qt::UserRole);
}

QSortFilterProxyModelWithColor::~QSortFilterProxyModelWithColor() = default;

void QSortFilterProxyModelWithColor::reset()
{
    beginResetModel();
    endResetModel();
}

bool QSortFilterProxyModelWithColor::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int colourRole = m_colourInUserRole ? Qt::UserRole : Qt::BackgroundRole;
    const QVariant leftColour = left.data(colourRole);
    if (leftColour.type() == QVariant::Color)
        return leftColour.value<QColor>().name() < right.data(colourRole).value<QColor>().name();

    const QVariant l = left.data(sortRole());
    const QVariant r = right.data(sortRole());
    // Empty cells come last in ascending order.
    if (!r.isValid())
        return l.isValid();

    switch (l.userType()) {
    case QMetaType::UnknownType:
        return false;
    case QMetaType::Int:
        return l.toInt() < r.toInt();
    case QMetaType::UInt:
        return l.toUInt() < r.toUInt();
    case QMetaType::LongLong:
        return l.toLongLong() < r.toLongLong();
    case QMetaType::ULongLong:
        return l.toULongLong() < r.toULongLong();
    case QMetaType::Double:
        return l.toDouble() < r.toDouble();
    case QMetaType::QChar:
        return l.toChar() < r.toChar();
    case QMetaType::QDate:
        return l.toDate() < r.toDate();
    case QMetaType::QTime:
        return l.toTime() < r.toTime();
    case QMetaType::QDateTime:
        return l.toDateTime() < r.toDateTime();
    default:
        if (isSortLocaleAware())
            return QString::localeAwareCompare(l.toString(), r.toString()) < 0;
        return QString::compare(l.toString(), r.toString(), sortCaseSensitivity()) < 0;
    }
}

} // namespace rkBase
