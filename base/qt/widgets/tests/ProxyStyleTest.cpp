#include "base/qt/widgets/QRKProxyStyle.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

using panel_test::ScopedProduct;
using rkBase::QRKProxyStyle;

struct ProductLayout
{
    const char* product;
    int margin;
    int spacing;
};

class ProxyStyleProductTest : public ::testing::TestWithParam<ProductLayout>
{
};

TEST_P(ProxyStyleProductTest, LayoutMarginsAndSpacingsFollowTheProduct)
{
    const ProductLayout expected = GetParam();
    ScopedProduct product(expected.product);
    QRKProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget plain;
    for (auto metric : {QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin, QStyle::PM_LayoutRightMargin,
             QStyle::PM_LayoutBottomMargin})
        EXPECT_EQ(style.pixelMetric(metric, nullptr, &plain), expected.margin);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &plain), expected.spacing);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, nullptr), expected.spacing);
}

INSTANTIATE_TEST_SUITE_P(Products, ProxyStyleProductTest,
    ::testing::Values(ProductLayout {"QuarexLauncher", 9, 6}, ProductLayout {"QuarexLauncher2", 2, 2},
        ProductLayout {"QuarexViewer", 2, 2}, ProductLayout {"", 2, 2}));

TEST(ProxyStyle, DialogsToolBoxesAndGroupBoxesHaveTheirOwnLayoutMetrics)
{
    ScopedProduct product("QuarexViewer");
    QRKProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QDialog dialog;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog), 9);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &dialog), 9);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &dialog), 9);
    QToolBox toolBox;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &toolBox), 0);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &toolBox), 0);

    QGroupBox titled(QStringLiteral("Options"));
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &titled), 0);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &titled), 2);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &titled), 2);
    QGroupBox untitled;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &untitled), 2);

    EXPECT_EQ(style.pixelMetric(QStyle::PM_DialogButtonsButtonWidth), 50);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_DialogButtonsButtonHeight), 20);
    EXPECT_EQ(style.styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold), 1000);
}

TEST(ProxyStyle, NumbersInLineEditsAreRightAligned)
{
    QRKProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QLineEdit edit;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = QRect(0, 0, 120, 22);

    edit.setText(QStringLiteral("12.5"));
    const int textWidth = option.fontMetrics.boundingRect(QStringLiteral("12.5")).width();
    const QRect number = style.subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    EXPECT_EQ(number.width(), textWidth + 5);
    EXPECT_EQ(number.right(), option.rect.right());
    EXPECT_EQ(number.height(), 22);

    for (const char* text : {"abc", ""}) {
        edit.setText(QString::fromLatin1(text));
        EXPECT_EQ(style.subElementRect(QStyle::SE_LineEditContents, &option, &edit),
            fusion->subElementRect(QStyle::SE_LineEditContents, &option, &edit))
            << text;
    }
}

// A base style that answers fixed push-button sizes and no margins, so that
// the compaction can be followed by hand.
class FixedButtonStyle : public QProxyStyle
{
public:
    explicit FixedButtonStyle(QSize size)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , m_size(size)
    {
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override
    {
        if (type == CT_PushButton)
            return m_size;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ButtonMargin || metric == PM_ButtonDefaultIndicator)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    QSize m_size;
};

TEST(ProxyStyle, PushButtonsShrinkToTheirTextButNotBelowTheDialogButtonSize)
{
    QStyleOptionButton option;
    const QSize text(30, 14);
    {
        QRKProxyStyle style(new FixedButtonStyle(QSize(80, 30)));
        EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &option, text, nullptr), QSize(50, 20));
        EXPECT_EQ(
            style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(70, 25), nullptr), QSize(70, 25));
    }
    {
        QRKProxyStyle style(new FixedButtonStyle(QSize(40, 18)));
        EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &option, text, nullptr), QSize(40, 18));
    }
    QRKProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionFrame frame;
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(77, 40), nullptr), QSize(77, 20));
}

TEST(ProxyStyle, PolishDarkensTheInactiveSelectionAndRightAlignsSpinBoxes)
{
    QRKProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(130, 130, 200));
    style.polish(palette);
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(130, 130, 200).darker(130));

    QSpinBox spin;
    QDoubleSpinBox doubleSpin;
    style.polish(&spin);
    style.polish(&doubleSpin);
    EXPECT_EQ(spin.alignment(), Qt::AlignRight);
    EXPECT_EQ(doubleSpin.alignment(), Qt::AlignRight);
}

TEST(ProxyStyle, ButtonsWithTheirOwnColourAreDrawnFilledWithIt)
{
    auto* style = new QRKProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget owner; // keeps the style alive while the buttons use it
    style->setParent(&owner);
    style->polish(qApp);

    QPushButton coloured(QStringLiteral("x"));
    coloured.setStyle(style);
    QPalette red = coloured.palette();
    red.setColor(QPalette::Active, QPalette::Button, Qt::red);
    coloured.setPalette(red);
    coloured.resize(80, 30);
    const QImage filled = panel_test::grabImage(&coloured);
    EXPECT_EQ(filled.pixelColor(8, 8), QColor(Qt::red));

    // A button of the application's colour is left to the platform style.
    QPushButton plain(QStringLiteral("x"));
    plain.setStyle(style);
    plain.resize(80, 30);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPushButton reference(QStringLiteral("x"));
    reference.setStyle(fusion.get());
    reference.resize(80, 30);
    EXPECT_EQ(
        panel_test::grabImage(&plain).pixelColor(8, 8), panel_test::grabImage(&reference).pixelColor(8, 8));
}

} // namespace
