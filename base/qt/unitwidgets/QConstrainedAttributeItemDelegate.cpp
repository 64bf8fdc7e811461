#include "base/qt/unitwidgets/QConstrainedAttributeItemDelegate.h"

#include <QComboBox>

#include <cmath>

namespace rkBase {

QConstrainedAttributeItemDelegate::QConstrainedAttributeItemDelegate(
    const QStringList& values, QObject* parent)
    : QItemDelegate(parent)
    , m_values(values)
{
}

QConstrainedAttributeItemDelegate::~QConstrainedAttributeItemDelegate() = default;

QWidget* QConstrainedAttributeItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->addItems(m_values);
    return combo;
}

void QConstrainedAttributeItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo == nullptr)
        return;
    const QVariant value = index.data(Qt::DisplayRole);
    QString text = value.toString();

    if (value.type() == QVariant::Int) {
        for (const QString& permitted : m_values) {
            bool ok = false;
            if (permitted.toInt(&ok) == value.toInt() && ok) {
                text = permitted;
                break;
            }
        }
    } else if (value.type() == QVariant::Double) {
        bool converts = false;
        const double number = value.toDouble(&converts);
        if (converts) {
            // The nearest permitted value, the first of equal distances; none
            // further than one unit away counts.
            double best = 2.0;
            int nearest = -1;
            for (int i = 0; i < m_values.size(); ++i) {
                bool ok = false;
                const double permitted = m_values.at(i).toDouble(&ok);
                if (ok && std::fabs(permitted - number) < best) {
                    best = std::fabs(permitted - number);
                    nearest = i;
                }
            }
            if (best > 1.0 || nearest < 0)
                return;
            text = m_values.at(nearest);
        }
    }

    const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        combo->setCurrentIndex(found);
}

} // namespace rkBase
