#include "base/qt/valuewidgets/QNumberLineEdit.h"

#include "base/qt/tests/QtPrinters.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Replaces the text as a user would and finishes the edit with Return.
void type(QNumberLineEdit& edit, const QString& text)
{
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

TEST(NumberLineEditTest, NewEditShowsZeroInSixDecimals)
{
    QNumberLineEdit edit;
    EXPECT_EQ(edit.text(), "0.000000");
    EXPECT_FALSE(edit.isNull());
    QNumberLineEdit withText(3, 8, -8, "42", nullptr); // the given text gives way to 0
    EXPECT_EQ(withText.text(), "0.000");
}

struct FormatCase
{
    double value;
    int precision;
    const char* text;
};

class NumberLineEditFormatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(NumberLineEditFormatTest, SetValueShowsTheFixedOrExponentForm)
{
    const FormatCase& c = GetParam();
    QNumberLineEdit edit;
    edit.set_format(c.precision);
    edit.set_value(c.value);
    EXPECT_EQ(edit.text(), QString(c.text));
}

INSTANTIATE_TEST_SUITE_P(Values, NumberLineEditFormatTest,
    ::testing::Values(FormatCase {3e8, 6, "3.000000e+08"}, FormatCase {99999999.0, 6, "99999999.000000"},
        FormatCase {1e8, 6, "1.000000e+08"}, FormatCase {-2.5, 6, "-2.500000"},
        // The fixed form of a tiny value is zero, so it stays fixed.
        FormatCase {1e-9, 6, "0.000000"}, FormatCase {1e-9, 12, "1.000000000000e-09"},
        FormatCase {5e20, 6, "1.000000e+20"}, FormatCase {-5e20, 6, "-1.000000e+20"},
        // A negative precision counts as none.
        FormatCase {2.6, -3, "3"}));

TEST(NumberLineEditTest, TypedValueIsClampedToTheRangeInEitherOrder)
{
    QNumberLineEdit edit;
    edit.set_range(10, 0);
    type(edit, "12");
    EXPECT_EQ(edit.text(), "10.000000");
    type(edit, "-3");
    EXPECT_EQ(edit.text(), "0.000000");
}

TEST(NumberLineEditTest, TypedTextIsReadLeniently)
{
    QNumberLineEdit edit;
    type(edit, "12.5 %");
    EXPECT_EQ(edit.text(), "12.500000");
    type(edit, "abc");
    EXPECT_EQ(edit.text(), "0.000000");
    type(edit, "nan"); // never shown as a value
    EXPECT_EQ(edit.text(), "0.000000");
    type(edit, "inf");
    EXPECT_EQ(edit.text(), "1.000000e+20");
}

TEST(NumberLineEditTest, EmptyTextIsNullOnlyWhenAllowed)
{
    QNumberLineEdit edit;
    type(edit, "   ");
    EXPECT_EQ(edit.text(), "0.000000");
    EXPECT_FALSE(edit.isNull());
    edit.set_value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(edit.text(), "0.000000");

    edit.setAllowNull(true);
    edit.set_value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(edit.text(), "");
    EXPECT_TRUE(edit.isNull());
    edit.set_value(1.5);
    type(edit, "   ");
    EXPECT_EQ(edit.text(), "");
    EXPECT_TRUE(edit.isNull());
    edit.set_value(1.5);
    edit.setNull();
    EXPECT_TRUE(edit.isNull());
}

TEST(NumberLineEditTest, ValueReadersRoundAndStayWithinInt)
{
    QNumberLineEdit edit;
    edit.set_value(2.5);
    EXPECT_EQ(edit.int_value(), 3);
    EXPECT_FLOAT_EQ(edit.float_value(), 2.5f);
    edit.set_value(-2.7);
    EXPECT_EQ(edit.int_value(), -2);
    EXPECT_DOUBLE_EQ(edit.double_value(), -2.7);
    edit.set_value(5e20);
    EXPECT_EQ(edit.int_value(), std::numeric_limits<int>::max());
    edit.set_value(7);
    EXPECT_EQ(edit.text(), "7.000000");
    edit.set_value(0.25f);
    EXPECT_EQ(edit.text(), "0.250000");
}

TEST(NumberLineEditTest, FocusChangesAreReportedUnlessSignalsAreBlocked)
{
    QNumberLineEdit edit;
    QSignalSpy focus(&edit, &QNumberLineEdit::focus);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);

    QApplication::sendEvent(&edit, &in);
    QApplication::sendEvent(&edit, &out);
    ASSERT_EQ(focus.count(), 2);
    EXPECT_TRUE(focus.at(0).at(0).toBool());
    EXPECT_FALSE(focus.at(1).at(0).toBool());

    edit.blockSignals(true);
    QApplication::sendEvent(&edit, &in);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(focus.count(), 2);
}

TEST(NumberLineEditTest, RangeIsNotReappliedToTheShownValue)
{
    QNumberLineEdit edit;
    edit.set_value(50);
    edit.set_range(0, 10);
    EXPECT_EQ(edit.text(), "50.000000");
    EXPECT_DOUBLE_EQ(edit.minimum(), 0.0);
    EXPECT_DOUBLE_EQ(edit.maximum(), 10.0);
    edit.set_value(50);
    EXPECT_EQ(edit.text(), "10.000000");
}

} // namespace
