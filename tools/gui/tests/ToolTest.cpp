#include "tools/gui/Tool.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "docview/AbstractEvent.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Model.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

namespace {

struct RoundingCase {
    double value;
    double rounded;
    double interval;
};

class ToolRounding : public ::testing::TestWithParam<RoundingCase>
{
};

} // namespace

TEST_P(ToolRounding, RoundsByTheIntegerPartOfTheMagnitude)
{
    const ToolKind<1> tool("Rounding");
    const RoundingCase c = GetParam();
    EXPECT_DOUBLE_EQ(tool.createRoundedValue(c.value), c.rounded) << c.value;
    EXPECT_DOUBLE_EQ(tool.createRoundedIntervalValue(c.value), c.interval) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Tool, ToolRounding,
    ::testing::Values(RoundingCase {750.9, 700, 200}, RoundingCase {-750, -700, 200}, RoundingCase {501, 500, 200},
        RoundingCase {500.9, 100, 100}, RoundingCase {-300, 100, 100}, RoundingCase {100, 50, 50},
        RoundingCase {51, 50, 50}, RoundingCase {50, 25, 25}, RoundingCase {11, 25, 25}, RoundingCase {10, 10, 10},
        RoundingCase {2, 10, 10}, RoundingCase {1.9, 1.9, 1.9}, RoundingCase {-0.5, -0.5, -0.5}));

TEST(Tool, NestedSignalBlockingUnblocksOnlyAtTheOutermostLevel)
{
    ToolKind<1> tool("Blocking");
    auto* edit = new QLineEdit(&tool);

    tool.blockChildrenSignals(true);
    tool.blockChildrenSignals(true);
    tool.blockChildrenSignals(false);
    EXPECT_TRUE(edit->signalsBlocked());
    EXPECT_TRUE(tool.signalsBlocked());
    tool.blockChildrenSignals(false);
    EXPECT_FALSE(edit->signalsBlocked());
    EXPECT_FALSE(tool.signalsBlocked());
    // One unblock too many leaves the depth at zero: one block blocks again.
    tool.blockChildrenSignals(false);
    tool.blockChildrenSignals(true);
    EXPECT_TRUE(edit->signalsBlocked());
    tool.blockChildrenSignals(false);
    EXPECT_FALSE(edit->signalsBlocked());
}

TEST(Tool, MixedTimeAndDepthNeedsObjectsOfBothKinds)
{
    model::Model model;
    auto geoIn = [&model](bool inTime) {
        auto geo = std::make_shared<model::Geo>(std::make_shared<model::geo::geo_shapes::GeoVertexCloud>(),
            std::make_shared<model::AttributeHandler>(&model.attribute_registry()));
        geo->setInTime(inTime);
        return geo;
    };
    const ToolKind<1> tool("Mixed");
    EXPECT_FALSE(tool.listContainsMixedTimeDepthObjects({}));
    EXPECT_FALSE(tool.listContainsMixedTimeDepthObjects({geoIn(true), geoIn(true)}));
    EXPECT_TRUE(tool.listContainsMixedTimeDepthObjects({geoIn(true), geoIn(false)}));
    // Not mixed: no question is asked.
    EXPECT_TRUE(tool.warnIfListContainsMixedTimeDepthObjects({geoIn(false)}, "move", "Move"));
}

namespace {

class ToolWithDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        ToolManager::instance();
        docview::Document& document = newDocument();
        stack = ToolStack::instance(document.id());
        ASSERT_TRUE(stack);
    }
    void TearDown() override
    {
        closeAllDocuments();
        calls().clear();
    }

    std::shared_ptr<ToolStack> stack;
};

} // namespace

TEST_F(ToolWithDocument, CtrlWClosesAnActiveToolWhoseLauncherIsNoStartupLauncher)
{
    QKeyEvent ctrlW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier);
    QKeyEvent ctrlF4(QEvent::KeyPress, Qt::Key_F4, Qt::ControlModifier);
    QKeyEvent ctrlShiftW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    const docview::AbstractEvent w(&ctrlW, docview::AbstractEvent::VIEWPORT_3D);
    const docview::AbstractEvent f4(&ctrlF4, docview::AbstractEvent::VIEWPORT_3D);
    const docview::AbstractEvent shiftW(&ctrlShiftW, docview::AbstractEvent::VIEWPORT_3D);

    ToolKind<1> tool("Closable");
    EXPECT_EQ(tool.keyPressEvent(stack.get(), nullptr, nullptr, w), Tool::Ignored);
    tool.set_active(true);
    EXPECT_EQ(tool.keyPressEvent(stack.get(), nullptr, nullptr, w), Tool::Close);
    EXPECT_EQ(tool.keyPressEvent(stack.get(), nullptr, nullptr, f4), Tool::Close);
    EXPECT_EQ(tool.keyPressEvent(stack.get(), nullptr, nullptr, shiftW), Tool::Ignored);

    ToolKind<StartupKind> startup("Startup");
    startup.set_active(true);
    EXPECT_EQ(startup.keyPressEvent(stack.get(), nullptr, nullptr, w), Tool::Ignored);
}

TEST_F(ToolWithDocument, TheContextMenuOffersToCloseTheToolUnderItsToolName)
{
    const std::vector<std::pair<QString, QString>> cases {
        {"Fault Tool", "Close Fault Tool"}, {"Strain", "Close Strain Tool"}, {"Fault tool", "Close Fault tool Tool"}};
    for (const auto& [title, text] : cases) {
        ToolKind<2> tool(title);
        QMenu menu;
        tool.buildContextMenu(stack.get(), nullptr, nullptr, docview::DocumentContextInformation(), menu);
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_EQ(menu.actions().front()->text(), text);
    }
    ToolKind<StartupKind> startup("Startup");
    QMenu menu;
    startup.buildContextMenu(stack.get(), nullptr, nullptr, docview::DocumentContextInformation(), menu);
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(ToolWithDocument, AnEmptyWorkListAndSelectionIsAValid2D3DSelection)
{
    const ToolKind<1> tool("Check");
    EXPECT_TRUE(tool.valid2D3DSelection(stack.get(), model::SelectionItemList()));
}

TEST_F(ToolWithDocument, TheElevationIntervalFollowsTheModelExtent)
{
    struct Case {
        double xmax, zmin, zmax;
        double step, lower, upper;
    };
    // Diagonals of 10,000, 3,000 and 1,500 units.
    const std::vector<Case> cases {{10000, -1000, 0, 25, -50000, 50000}, {3000, -80000, -20000, 25, -140000, 50000},
        {1500, 0, 100, 10, -50000, 50000}};
    for (const auto& c : cases) {
        model::Model& mdl = stack->model();
        mdl.set_bounding_box(model::BoundingBox<double>(
            model::Point3<double>(0, 0, c.zmin), model::Point3<double>(c.xmax, 0, c.zmax)));
        rkBase::QUnitDoubleSpinBox spin;
        const ToolKind<1> tool("Elevation");
        tool.updateElevationInterval(&spin, mdl, model::GeoId::null());
        EXPECT_DOUBLE_EQ(spin.singleStep(), c.step) << c.xmax;
        EXPECT_DOUBLE_EQ(spin.minimum(), c.lower) << c.xmax;
        EXPECT_DOUBLE_EQ(spin.maximum(), c.upper) << c.xmax;
        EXPECT_FALSE(spin.signalsBlocked());
    }
}
