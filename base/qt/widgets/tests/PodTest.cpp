#include "base/qt/gps/GPSService.h"
#include "base/qt/widgets/QRKMiniButton.h"
#include "base/qt/widgets/QRKPod.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

using rkBase::QRKMiniButton;
using rkBase::QRKPod;

class Pod : public QRKPod
{
public:
    using QRKPod::closeButton;
    using QRKPod::gpsButton;
    using QRKPod::menuButton;
    using QRKPod::onGPSButton;
    using QRKPod::pickButton;
    using QRKPod::pinButton;
    using QRKPod::shadeButton;
    using QRKPod::toggleShade;
};

GPSPositionPtr livePosition(bool fix)
{
    auto position = std::make_shared<GPSPosition>();
    position->setLatLong(QStringLiteral("51\u00b030.000\"N"), QStringLiteral("0\u00b007.000\"W"));
    position->setState(GPSPosition::Connected);
    position->setFix(fix);
    return position;
}

TEST(Pod, ANewPodShowsOnlyShadeAndClose)
{
    Pod pod;
    EXPECT_FALSE(pod.shadeButton()->isHidden());
    EXPECT_FALSE(pod.closeButton()->isHidden());
    EXPECT_TRUE(pod.pickButton()->isHidden());
    EXPECT_TRUE(pod.gpsButton()->isHidden());
    EXPECT_TRUE(pod.menuButton()->isHidden());
    EXPECT_TRUE(pod.pinButton()->isHidden());
    EXPECT_FALSE(pod.isShade());
    EXPECT_EQ(pod.titleBarHeight(), 16 + pod.frameWidth() + 3);
    EXPECT_EQ(pod.contentsMargins().top(), pod.titleBarHeight());
    EXPECT_GE(pod.sizeHint().width(), 70);
    EXPECT_GE(pod.sizeHint().height(), 3 * pod.titleBarHeight());
    EXPECT_TRUE(pod.toggleViewAction()->isChecked());
}

TEST(Pod, ShadingCollapsesToTheTitleBar)
{
    Pod pod;
    pod.setMaximumHeight(300);
    QSignalSpy spy(&pod, &QRKPod::shadeChanged);
    pod.toggleShade();
    EXPECT_TRUE(pod.isShade());
    EXPECT_EQ(pod.maximumHeight(), pod.titleBarHeight());
    pod.toggleShade();
    EXPECT_FALSE(pod.isShade());
    EXPECT_EQ(pod.maximumHeight(), 99999);
    EXPECT_EQ(spy.count(), 2);

    pod.shade(true);
    EXPECT_TRUE(pod.isShade());
    pod.shade(false);
    EXPECT_EQ(spy.count(), 2);
    pod.shadeButton()->click();
    EXPECT_TRUE(pod.isShade());
    EXPECT_EQ(spy.count(), 3);
}

TEST(Pod, PinningNeedsAClosablePodAndPreventsClosing)
{
    Pod pod;
    pod.setClosable(false);
    pod.setPinable(true);
    EXPECT_TRUE(pod.pinable());
    EXPECT_TRUE(pod.pinButton()->isHidden());
    EXPECT_TRUE(pod.closeButton()->isHidden());
    EXPECT_FALSE(pod.toggleViewAction()->isEnabled());
    pod.setClosable(true);
    EXPECT_FALSE(pod.pinButton()->isHidden());

    pod.show();
    pod.pinButton()->click();
    EXPECT_FALSE(pod.closeButton()->isEnabled());
    EXPECT_FALSE(pod.toggleViewAction()->isEnabled());
    EXPECT_FALSE(pod.close());
    EXPECT_TRUE(pod.isVisible());

    pod.pinButton()->click();
    EXPECT_TRUE(pod.closeButton()->isEnabled());
    EXPECT_TRUE(pod.close());
    EXPECT_FALSE(pod.isVisible());
    EXPECT_FALSE(pod.toggleViewAction()->isChecked());
    pod.setPinable(false);
    EXPECT_FALSE(pod.pinable());
    EXPECT_TRUE(pod.pinButton()->isHidden());
}

TEST(Pod, TheToggleViewActionFollowsTheVisibility)
{
    QWidget window;
    auto* pod = new Pod();
    pod->setParent(&window);
    pod->setTitle(QStringLiteral("Layers"));
    EXPECT_EQ(pod->toggleViewAction()->text(), QStringLiteral("Layers"));
    window.show();
    EXPECT_TRUE(pod->toggleViewAction()->isChecked());
    pod->closeButton()->click();
    EXPECT_TRUE(pod->isHidden());
    EXPECT_FALSE(pod->toggleViewAction()->isChecked());
    pod->toggleViewAction()->trigger();
    EXPECT_TRUE(pod->isVisible());
    EXPECT_TRUE(pod->toggleViewAction()->isChecked());
}

TEST(Pod, AnExternalPickButtonTakesOverSilently)
{
    Pod pod;
    QSignalSpy spy(&pod, &QRKPod::signalIsPickListenerChanged);
    pod.show();
    pod.canBePickListener(true);
    EXPECT_TRUE(pod.canBePickListener());
    pod.pickButton()->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());

    QPushButton external;
    pod.setExtPickButton(&external);
    EXPECT_TRUE(external.isCheckable());
    EXPECT_FALSE(external.isChecked());
    EXPECT_TRUE(pod.pickButton()->isHidden());
    EXPECT_FALSE(pod.pickButton()->isChecked());
    EXPECT_TRUE(pod.canBePickListener());
    spy.clear();
    pod.setPickListener(true);
    EXPECT_TRUE(external.isChecked());
    EXPECT_TRUE(pod.isPickListener());
    EXPECT_EQ(spy.count(), 0);
    external.click(); // unchecks
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    external.click();
    EXPECT_TRUE(spy.at(1).at(0).toBool());

    pod.canBePickListener(false);
    EXPECT_FALSE(external.isEnabled());
    EXPECT_FALSE(external.isChecked());
    EXPECT_FALSE(pod.canBePickListener());

    // Back to the pod's own button.
    pod.setExtPickButton(nullptr);
    external.click();
    EXPECT_EQ(spy.count(), 2);
}

TEST(Pod, TheGPSButtonShowsForALiveFixOnly)
{
    qRegisterMetaType<GPSPositionPtr>("GPSPositionPtr");
    panel_test::ScopedProduct product("QuarexStudio");
    std::shared_ptr<GPSService> service = GPSService::instance();
    ASSERT_NE(service, nullptr);
    {
        Pod pod;
        QSignalSpy clicked(&pod, &QRKPod::gpsClicked);
        emit service->position(livePosition(true)); // not listening yet
        EXPECT_TRUE(pod.gpsButton()->isHidden());

        pod.setCanGPS(true);
        EXPECT_TRUE(pod.gpsButton()->isHidden());
        emit service->position(livePosition(false));
        EXPECT_TRUE(pod.gpsButton()->isHidden());
        pod.onGPSButton();
        EXPECT_EQ(clicked.count(), 0);

        const GPSPositionPtr fix = livePosition(true);
        emit service->position(fix);
        EXPECT_FALSE(pod.gpsButton()->isHidden());
        pod.gpsButton()->click();
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.at(0).at(0).value<GPSPositionPtr>(), fix);

        pod.setCanGPS(false);
        EXPECT_TRUE(pod.gpsButton()->isHidden());
        pod.onGPSButton();
        EXPECT_EQ(clicked.count(), 1);
    }
    GPSService::end();
}

TEST(Pod, WithoutAFrameThePodPaintsItsTitle)
{
    Pod titled;
    titled.setFrameShape(QFrame::NoFrame);
    titled.resize(200, 80);
    titled.setTitle(QStringLiteral("A rather long title that cannot fit into the bar at all"));
    Pod plain;
    plain.setFrameShape(QFrame::NoFrame);
    plain.resize(200, 80);
    const QImage withTitle = panel_test::grabImage(&titled);
    const QImage without = panel_test::grabImage(&plain);
    int differing = 0;
    for (int y = 0; y < titled.titleBarHeight(); ++y)
        for (int x = 0; x < 120; ++x)
            differing += withTitle.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 20);
    // Below the title bar nothing differs.
    for (int y = titled.titleBarHeight() + 4; y < 80; ++y)
        EXPECT_EQ(withTitle.pixel(100, y), without.pixel(100, y));

    titled.showTitleBar(false);
    EXPECT_EQ(titled.contentsMargins().top(), titled.frameWidth());
    EXPECT_FALSE(titled.hasTitleBar());
}

TEST(MiniButton, IsAtMostSixteenPixelsHigh)
{
    QRKMiniButton button;
    EXPECT_EQ(button.maximumHeight(), 16);
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    button.setText(QStringLiteral("Pick"));
    EXPECT_LE(button.sizeHint().height(), 16);
    EXPECT_EQ(button.minimumSizeHint(), button.sizeHint());
    const int margin
        = 2 * button.style()->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, &button);
    EXPECT_EQ(button.sizeHint().width(),
        margin + button.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("Pick")).width());
}

} // namespace
