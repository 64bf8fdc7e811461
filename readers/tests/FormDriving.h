#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

// Helpers with which the option-form tests read lists and act as the user.

inline QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Chooses an item as the user does, with one arrow key from its neighbour, so
// that exactly one index change (and activation) reaches the list's signals.
inline void choose(QComboBox* combo, const QString& text)
{
    const int target = combo->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    ASSERT_GT(combo->count(), 1);
    const bool fromAbove = target > 0;
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(fromAbove ? target - 1 : target + 1);
    }
    QTest::keyClick(combo, fromAbove ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(combo->currentIndex(), target);
}
