#include "base/qt/valuewidgets/QRKAngleDialWithLineEditWidget.h"

#include "base/qt/valuewidgets/QRKAngleDialWidget.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "base/qt/tests/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using rkBase::QRKAngleDialGraphicsItem;
using rkBase::QRKAngleDialWithLineEditWidget;

namespace {

QList<double> doubles(const QSignalSpy& spy)
{
    QList<double> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toDouble();
    return values;
}

void type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST(AngleDialWithLineEditTest, StartsAsAnEmptyDipInput)
{
    QRKAngleDialWithLineEditWidget widget;
    EXPECT_EQ(widget.objectName(), "QRKAngleDialWithLineEditWidget");
    EXPECT_EQ(widget.mode(), QRKAngleDialGraphicsItem::DipMode);
    EXPECT_TRUE(widget.allowAutoRepeat());
    EXPECT_DOUBLE_EQ(widget.value(), 0.0);
    EXPECT_TRUE(widget.lineEdit()->text().isEmpty());
    EXPECT_TRUE(widget.dialWidget()->sideControl());
    EXPECT_EQ(widget.dialWidget()->maximumSize(), QSize(50, 30));
}

TEST(AngleDialWithLineEditTest, NegativeDipIsShownAsADipToTheLeft)
{
    QRKAngleDialWithLineEditWidget widget;
    QSignalSpy changed(&widget, &QRKAngleDialWithLineEditWidget::valueChanged);
    widget.setValue(-30);
    EXPECT_DOUBLE_EQ(widget.textBoxValue(), 30.0);
    EXPECT_TRUE(widget.leftDipDirection());
    EXPECT_DOUBLE_EQ(widget.dialWidget()->item()->angle(), 210.0); // lower left
    EXPECT_DOUBLE_EQ(widget.value(), 30.0);

    widget.setValue(30); // a positive dip keeps the side
    EXPECT_TRUE(widget.leftDipDirection());
    EXPECT_DOUBLE_EQ(widget.dialWidget()->item()->angle(), 210.0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(AngleDialWithLineEditTest, TypedValueIsReportedAsTypedAndShownAsTheDialReadsIt)
{
    QRKAngleDialWithLineEditWidget widget;
    widget.setValue(20);
    QSignalSpy changed(&widget, &QRKAngleDialWithLineEditWidget::valueChanged);
    QSignalSpy finished(&widget, &QRKAngleDialWithLineEditWidget::editingFinished);

    type(widget.lineEdit(), "45");
    EXPECT_DOUBLE_EQ(widget.value(), 45.0);
    EXPECT_DOUBLE_EQ(widget.textBoxValue(), 45.0);

    type(widget.lineEdit(), "120"); // no dip of 120: the needle goes to angle 0
    EXPECT_DOUBLE_EQ(widget.dialWidget()->item()->angle(), 0.0);
    EXPECT_DOUBLE_EQ(widget.textBoxValue(), 0.0);
    EXPECT_EQ(doubles(changed), QList<double>({45.0, 120.0}));
    EXPECT_EQ(finished.count(), 2);
}

TEST(AngleDialWithLineEditTest, TurnedDialGivesWholeDegreesForWholeSteps)
{
    QRKAngleDialWithLineEditWidget widget;
    widget.setMode(QRKAngleDialGraphicsItem::AzimuthMode);
    widget.setValue(30.4);
    QSignalSpy changed(&widget, &QRKAngleDialWithLineEditWidget::valueChanged);

    widget.dialWidget()->item()->nextStep(); // one degree clockwise: 31.4
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 31.0);
    EXPECT_DOUBLE_EQ(widget.textBoxValue(), 31.0);

    widget.setSingleStep(0.5);
    widget.dialWidget()->item()->nextStep();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_NEAR(changed.at(1).at(0).toDouble(), 31.9, 1e-9);
}

TEST(AngleDialWithLineEditTest, WithoutAutoRepeatTheDialOnlyUpdatesTheEdit)
{
    QRKAngleDialWithLineEditWidget widget;
    QSignalSpy repeat(&widget, &QRKAngleDialWithLineEditWidget::allowAutoRepeatChanged);
    widget.setAllowAutoRepeat(false);
    EXPECT_EQ(repeat.count(), 1);
    widget.setMode(QRKAngleDialGraphicsItem::AzimuthMode);
    QSignalSpy changed(&widget, &QRKAngleDialWithLineEditWidget::valueChanged);
    QSignalSpy released(&widget, &QRKAngleDialWithLineEditWidget::dialChordReleased);

    widget.dialWidget()->item()->previousStep();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_DOUBLE_EQ(widget.textBoxValue(), 89.0);
    emit widget.dialWidget()->chordReleased();
    EXPECT_EQ(released.count(), 1);
}

TEST(AngleDialWithLineEditTest, AzimuthModeShowsTheDialsStartValue)
{
    QRKAngleDialWithLineEditWidget widget;
    widget.setMode(QRKAngleDialGraphicsItem::AzimuthMode);
    EXPECT_DOUBLE_EQ(widget.textBoxValue(), 90.0);
    EXPECT_FALSE(widget.lineEdit()->text().isEmpty());
}

TEST(AngleDialWithLineEditTest, DisablingReachesDialAndEdit)
{
    QRKAngleDialWithLineEditWidget widget;
    widget.setDisabled(true);
    EXPECT_FALSE(widget.lineEdit()->isEnabled());
    EXPECT_FALSE(widget.dialWidget()->item()->isEnabled());
    widget.setDisabled(false);
    EXPECT_TRUE(widget.lineEdit()->isEnabled());
    EXPECT_TRUE(widget.dialWidget()->item()->isEnabled());
}

} // namespace
