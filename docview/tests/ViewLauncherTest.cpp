#include "docview/AbstractViewLauncherFactory.h"
#include "utilities/TConcreteFactory.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPixmap>

#include <memory>
#include <stdexcept>

using namespace nquarex::docview;
using nquarex::utilities::TConcreteFactory;

namespace {

// Launchers that only tell which kind they are; the tests register them for
// their own length, so the registry is empty between tests.
template<int Kind>
class KindLauncher : public AbstractViewLauncher
{
public:
    KindLauncher()
    {
        m_text = QStringLiteral("Kind %1").arg(Kind);
        if (Kind != 0) {
            QPixmap pixmap(8, 8);
            pixmap.fill(Qt::red);
            m_icon = QIcon(pixmap);
        }
    }
    AbstractView* create(const Document&) override { return nullptr; }
    AbstractView* create(const Document&, const std::vector<boost::any>&) override { return nullptr; }
    int kind() const { return Kind; }
};

template<int Kind>
int kindOf(const std::shared_ptr<AbstractViewLauncher>& launcher)
{
    return dynamic_cast<KindLauncher<Kind>*>(launcher.get()) != nullptr;
}

std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

} // namespace

// Runs first: a default, once named, stays named for the rest of the process.
TEST(ViewLauncherFactory, WithoutDefaultTakesTheSmallestKeyAndRefusesUnknownKeys)
{
    EXPECT_EQ(errorOf([] { AbstractViewLauncherFactory::create("3DViewOSG"); }),
        "Abstract factory has no registered concrete factory classes. Please contact Kestrane with a bug-report.");
    TConcreteFactory<AbstractViewLauncherFactory, KindLauncher<1>> web("GMapView");
    TConcreteFactory<AbstractViewLauncherFactory, KindLauncher<2>> map("2DMapView");
    EXPECT_TRUE(kindOf<2>(AbstractViewLauncherFactory::create()));
    EXPECT_EQ(errorOf([] { AbstractViewLauncherFactory::create("3DViewOSG"); }),
        "Abstract factory 'AbstractViewLauncherFactory' does not have the required product name '3DViewOSG' "
        "registered. Please contact Kestrane with a bug-report");
}

TEST(ViewLauncherFactory, FallsBackToTheDefaultLauncherForUnknownKeys)
{
    TConcreteFactory<AbstractViewLauncherFactory, KindLauncher<1>> map("2DMapView");
    TConcreteFactory<AbstractViewLauncherFactory, KindLauncher<2>> view3d("3DViewOSG", true);
    TConcreteFactory<AbstractViewLauncherFactory, KindLauncher<3>> section("2DSectionView");

    EXPECT_TRUE(kindOf<1>(AbstractViewLauncherFactory::create("2DMapView")));
    EXPECT_TRUE(kindOf<2>(AbstractViewLauncherFactory::create("3DView")));
    EXPECT_TRUE(kindOf<2>(AbstractViewLauncherFactory::create()));
    std::unique_ptr<AbstractViewLauncher> unmanaged(AbstractViewLauncherFactory::create_unmanaged("2DSectionView"));
    EXPECT_NE(dynamic_cast<KindLauncher<3>*>(unmanaged.get()), nullptr);
    // Registration order, not key order.
    EXPECT_EQ(AbstractViewLauncherFactory::products(),
        (std::vector<std::string>{"2DMapView", "3DViewOSG", "2DSectionView"}));

    EXPECT_EQ(errorOf([] { TConcreteFactory<AbstractViewLauncherFactory, KindLauncher<4>> again("2DMapView"); }),
        "Two products with name '2DMapView' are attempting to register with abstract factory "
        "'AbstractViewLauncherFactory'. Please contact Kestrane with a bug-report.");
    EXPECT_TRUE(kindOf<1>(AbstractViewLauncherFactory::create("2DMapView")));
}

TEST(ViewLauncher, ActionCarriesTextAndIconAndSharesBetweenCopies)
{
    KindLauncher<0> plain;
    QAction* returned = plain.createAction();
    EXPECT_EQ(returned, nullptr);
    ASSERT_NE(plain.action(), nullptr);
    EXPECT_EQ(plain.action()->text(), "Kind 0");
    std::unique_ptr<QAction> plainAction(plain.action());

    KindLauncher<5> withIcon;
    std::unique_ptr<QAction> action(withIcon.createAction());
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->icon().isNull());
    const KindLauncher<5> copy = withIcon;
    EXPECT_EQ(copy.action(), action.get());

    // No document is open in this process.
    action->setEnabled(true);
    withIcon.updateAction();
    EXPECT_FALSE(action->isEnabled());
}
