#pragma once

#include <QItemDelegate>

namespace rkBase {

// For cells whose background is their value (a colour): editing opens the
// colour dialog on that colour and writes a chosen colour at once, and a
// selected cell keeps showing its colour inside a grey frame instead of the
// selection colour.
class QItemColorFromBackgroundDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit QItemColorFromBackgroundDelegate(QObject* parent = nullptr);
    ~QItemColorFromBackgroundDelegate() override;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Runs the colour dialog for a colour cell and makes no editor for it.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace rkBase
