#include "base/qt/widgets/QRKHelpButton.h"
#include "base/qt/widgets/QRKIndicator.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using rkBase::QRKHelpButton;
using rkBase::QRKIndicator;
using rkBase::rkProductInfo;

void click(QRKHelpButton& button)
{
    button.findChild<QPushButton*>()->click();
}

TEST(HelpButton, StaysDisabledWithoutALocation)
{
    panel_test::ScopedProduct product("QuarexStudio");
    QSignalSpy spy(&rkProductInfo::instance(), &rkProductInfo::openHelp);
    QRKHelpButton button;
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.text(), QStringLiteral("Help"));
    EXPECT_EQ(button.bezelStyle(), 9);

    button.setHelpLocation(QString());
    EXPECT_FALSE(button.isEnabled());
    emit button.clicked();
    EXPECT_EQ(spy.count(), 0);
}

TEST(HelpButton, OpensItsLocationThroughTheProductInformation)
{
    panel_test::ScopedProduct product("QuarexStudio");
    QSignalSpy spy(&rkProductInfo::instance(), &rkProductInfo::openHelp);
    QRKHelpButton button;
    button.setHelpLocation(QStringLiteral("tools/unfold.html"));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.helpLocation(), QStringLiteral("tools/unfold.html"));
    click(button);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("tools/unfold.html"));

    // Emptied again, the button is disabled and opens nothing.
    button.setHelpLocation(QString());
    EXPECT_FALSE(button.isEnabled());
    emit button.clicked();
    EXPECT_EQ(spy.count(), 1);
}

TEST(HelpButton, HidesItselfInTheViewer)
{
    panel_test::ScopedProduct product("QuarexViewer");
    QWidget parent;
    auto* button = new QRKHelpButton(&parent);
    parent.show();
    EXPECT_TRUE(button->isVisible());
    button->setHelpLocation(QStringLiteral("tools/unfold.html"));
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(button->helpLocation().isEmpty());
    EXPECT_FALSE(button->isEnabled());
}

TEST(BusyIndicator, StartAndStopPairShowingWithSpinning)
{
    QWidget parent;
    auto* indicator = new QRKIndicator(&parent);
    parent.show();
    EXPECT_EQ(indicator->size(), QSize(14, 14));
    indicator->stop();
    EXPECT_TRUE(indicator->isHidden());
    EXPECT_FALSE(indicator->isAnimating());

    indicator->start();
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(indicator->isAnimating());
    const int step = indicator->step();
    EXPECT_TRUE(panel_test::waitUntil([&] { return indicator->step() != step; }, 2000));
    // A spinning indicator paints its spokes; a stopped one paints nothing.
    const QImage spinning = panel_test::grabImage(indicator);
    bool painted = false;
    for (int y = 0; y < spinning.height(); ++y)
        for (int x = 0; x < spinning.width(); ++x)
            painted = painted || spinning.pixelColor(x, y) != spinning.pixelColor(0, 0);
    EXPECT_TRUE(painted);

    indicator->stop();
    EXPECT_TRUE(indicator->isHidden());
    EXPECT_FALSE(indicator->isAnimating());
    indicator->start();
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(indicator->isAnimating());
}

} // namespace
