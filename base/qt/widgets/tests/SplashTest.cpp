// The splash screen: the build text in the picture, placement over the main
// window's last rectangle or on the primary screen, and the closing timer.

#include "base/qt/tests/PanelTestHelpers.h"

#include "base/qt/widgets/Splash.h"
#include "base/qt/product/rkProductInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using rkBase::Splash;

namespace {

class SplashScreen : public ::testing::Test
{
protected:
    void SetUp() override { panel_test::clearSettingsGroup(group()); }
    // One splash serves every test of the process (it is never made twice):
    // each test leaves it closed with its timer stopped.
    void TearDown() override
    {
        if (QTimer* timer = closeTimer())
            timer->stop();
        Splash::instance().close();
        panel_test::clearSettingsGroup(group());
    }
    static QString group()
    {
        return QStringLiteral("MainWindow")
            + QString::fromStdString(rkBase::rkProductInfo::const_instance().version_number());
    }
    static QPixmap blackPicture(int width, int height)
    {
        QPixmap picture(width, height);
        picture.fill(Qt::black);
        return picture;
    }
    // Whether the picture has light pixels in the box.
    static bool lightIn(const QPixmap& picture, const QRect& box)
    {
        const QImage image = picture.toImage();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) > 100)
                    return true;
        return false;
    }
    static QTimer* closeTimer()
    {
        return Splash::instance().findChild<QTimer*>(QStringLiteral("closeTimer"));
    }
};

TEST_F(SplashScreen, APictureThatCannotBeLoadedShowsNothing)
{
    Splash::instance().setup(QStringLiteral(":/no/such/picture.png"), 0, 0);
    EXPECT_FALSE(Splash::instance().isVisible());
    EXPECT_TRUE(closeTimer() == nullptr || !closeTimer()->isActive());
}

TEST_F(SplashScreen, WritesTheBuildTextAtTheDefaultOrGivenPoint)
{
    panel_test::ScopedProduct product("QuarexViewer");
    Splash::instance().setup(blackPicture(400, 300), 0, 0);
    const QPixmap shown = Splash::instance().pixmap();
    EXPECT_TRUE(lightIn(shown, QRect(5, 240, 40, 10)));
    EXPECT_FALSE(lightIn(shown, QRect(0, 0, 400, 230)));
    EXPECT_TRUE(Splash::instance().isVisible());
    ASSERT_NE(closeTimer(), nullptr);
    EXPECT_TRUE(closeTimer()->isActive());
    EXPECT_EQ(closeTimer()->interval(), 5000);
    EXPECT_TRUE(Splash::instance().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    Splash::instance().close();
    Splash::instance().setup(blackPicture(600, 300), 395, 240);
    const QPixmap viewer = Splash::instance().pixmap();
    EXPECT_TRUE(lightIn(viewer, QRect(395, 230, 40, 10)));
    EXPECT_FALSE(lightIn(viewer, QRect(0, 240, 390, 20)));
}

TEST_F(SplashScreen, StandsOverTheMainWindowsLastRectangle)
{
    QSettings settings;
    settings.beginGroup(group());
    settings.setValue("size", QSize(600, 400));
    settings.setValue("pos", QPoint(20, 30));
    settings.sync();
    Splash::instance().setup(blackPicture(200, 100), 0, 0);
    EXPECT_EQ(Splash::instance().pos(), QPoint(20 + 200, 30 + 150));
}

TEST_F(SplashScreen, WithoutAKnownRectangleItKeepsTheUsualPlaceOnTheScreen)
{
    Splash::instance().setup(blackPicture(200, 100), 0, 0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(Splash::instance().frameGeometry()));
}

TEST_F(SplashScreen, AFormerPlaceOnAScreenThatIsGoneMovesToThePrimaryScreen)
{
    QSettings settings;
    settings.beginGroup(group());
    settings.setValue("size", QSize(600, 400));
    settings.setValue("pos", QPoint(20000, 20000));
    settings.sync();
    Splash::instance().setup(blackPicture(200, 100), 0, 0);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Splash::instance().geometry().center(), available.center());
    Splash::instance().grabUntilUserEvent();
    EXPECT_TRUE(Splash::instance().isVisible());
}

// Last in this file: it deletes the splash for the rest of the process.
TEST(SplashLifetime, IsNotMadeAgainOnceDestroyed)
{
    const auto splashes = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<Splash*>(widget) != nullptr;
        return count;
    };
    Splash::instance();
    EXPECT_EQ(splashes(), 1);
    Splash::destroy_instance();
    EXPECT_EQ(splashes(), 0);
    // Using it afterwards is a fault of the caller: it finds no splash
    // instead of a new one that would show at the end of the program.
    EXPECT_THROW(Splash::instance(), std::logic_error);
    EXPECT_THROW(Splash::const_instance(), std::logic_error);
    EXPECT_EQ(splashes(), 0);
}

} // namespace
