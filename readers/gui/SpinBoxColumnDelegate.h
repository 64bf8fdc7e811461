#pragma once

#include "readers/gui/SpinBoxDelegate.h"

// Edits the start and end columns of the column table with ranges that keep
// the column ranges of neighbouring rows apart; the end of the last row may
// grow by up to 100 columns.
class SpinBoxColumnDelegate : public SpinBoxDelegate
{
    Q_OBJECT

public:
    using SpinBoxDelegate::SpinBoxDelegate;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
