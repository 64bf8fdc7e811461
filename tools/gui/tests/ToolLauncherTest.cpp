#include "tools/gui/AbstractToolLauncher.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/DocumentContextInformation.h"
#include "tools/gui/AbstractToolLauncherFactory.h"
#include "tools/gui/AbstractToolLauncherGroup.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

TEST(AbstractToolLauncherGroup, KeepsEachMemberOnceAndSearchesSubGroupsOnRequest)
{
    const auto first = std::make_shared<KindLauncher<1>>();
    const auto deep = std::make_shared<KindLauncher<3>>();
    AbstractToolLauncherGroup top("Top");
    auto middle = std::make_shared<AbstractToolLauncherGroup>("Middle");
    auto bottom = std::make_shared<AbstractToolLauncherGroup>("Bottom");
    bottom->addLauncher(deep);
    middle->addSubGroup(bottom);
    top.addSubGroup(middle);
    top.addSubGroup(middle);
    top.addLauncher(first);
    top.addLauncher(first);

    EXPECT_EQ(top.launchers().size(), 1u);
    EXPECT_EQ(top.subGroups().size(), 1u);
    EXPECT_TRUE(top.containsType(typeid(ToolKind<1>), false));
    EXPECT_FALSE(top.containsType(typeid(ToolKind<3>), false));
    EXPECT_TRUE(top.containsType(typeid(ToolKind<3>), true));
    EXPECT_FALSE(top.containsType(typeid(ToolKind<2>), true));

    top.removeLauncher(first);
    EXPECT_TRUE(top.launchers().empty());
    top.removeSubGroup(middle);
    EXPECT_FALSE(top.containsType(typeid(ToolKind<3>), true));
}

namespace {

class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
    void TearDown() override
    {
        closeAllDocuments();
        rkBase::rkProductInfo::init("QuarexViewer");
    }
};

} // namespace

TEST_F(LauncherTest, WithoutADocumentTheActionIsOffAndTriggeringItDoesNothing)
{
    KindLauncher<1> launcher;
    launcher.initialize();
    ASSERT_TRUE(launcher.action());
    EXPECT_TRUE(launcher.action()->isCheckable());
    EXPECT_EQ(launcher.action()->toolTip(), "tip");
    launcher.action()->setChecked(true);

    launcher.updateState(docview::DocumentContextInformation(), model::SelectionItemList());
    EXPECT_FALSE(launcher.action()->isEnabled());
    EXPECT_FALSE(launcher.action()->isChecked());

    QSignalSpy spy(&launcher, &AbstractToolLauncher::activate_launcher_signal);
    launcher.action()->trigger();
    EXPECT_EQ(spy.count(), 0);
    delete launcher.action();
}

TEST_F(LauncherTest, TheActionIsCheckedOnlyWhileItsToolIsTheActiveTool)
{
    docview::Document& document = newDocument();
    const auto stack = ToolStack::instance(document.id());
    ASSERT_TRUE(stack);
    KindLauncher<1> launcher;
    launcher.initialize();
    stack->activate_launcher(std::make_shared<KindLauncher<1>>());
    launcher.updateState(document.context(), model::SelectionItemList());
    EXPECT_TRUE(launcher.action()->isEnabled());
    EXPECT_TRUE(launcher.action()->isChecked());

    QSignalSpy spy(&launcher, &AbstractToolLauncher::activate_launcher_signal);
    launcher.action()->trigger();
    EXPECT_EQ(spy.count(), 1);

    // Lower on the stack: enabled, not checked.
    stack->activate_launcher(std::make_shared<KindLauncher<2>>());
    launcher.updateState(document.context(), model::SelectionItemList());
    EXPECT_TRUE(launcher.action()->isEnabled());
    EXPECT_FALSE(launcher.action()->isChecked());
    delete launcher.action();
}

TEST_F(LauncherTest, OnlyTheFieldProductBreaksTheActionTextIntoLines)
{
    for (const auto& [product, text] : std::vector<std::pair<std::string, QString>> {
             {"FieldQuarex", "Kind\n1"}, {"FieldQuarexPlus", "Kind 1"}, {"QuarexViewer", "Kind 1"}}) {
        rkBase::rkProductInfo::init(product);
        KindLauncher<1> launcher;
        launcher.initialize();
        EXPECT_EQ(launcher.action()->text(), text) << product;
        delete launcher.action();
    }
}

TEST(AbstractToolLauncherFactory, RefusesASecondRegistrationAndNamesUnknownProducts)
{
    class Twice : public AbstractToolLauncherFactory
    {
    public:
        Twice()
            : AbstractToolLauncherFactory("TestKind1", false)
        {
        }
        std::shared_ptr<AbstractToolLauncher> create_product() override { return nullptr; }
        AbstractToolLauncher* create_unmanaged_product() override { return nullptr; }
    };
    try {
        Twice twice;
        FAIL() << "a duplicate key was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "Two products with name 'TestKind1' are attempting to register with abstract factory "
            "'AbstractToolLauncherFactory'. Please contact Kestrane with a bug-report.");
    }
    try {
        AbstractToolLauncherFactory::create("NoSuchTool");
        FAIL() << "an unknown key was answered";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "Abstract factory 'AbstractToolLauncherFactory' does not have the required product name 'NoSuchTool' "
            "registered. Please contact Kestrane with a bug-report");
    }
}
