#include "base/qt/unitwidgets/QDisplayUnitManagerModel.h"
#include "base/qt/unitwidgets/QUnitRegistryCategoryModel.h"
#include "base/qt/unitwidgets/QUnitRegistryPropertyModel.h"

#include "base/qt/tests/QtPrinters.h"
#include "base/qt/tests/UnitWidgetsTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using rkBase::DisplayUnitManager;
using rkBase::QDisplayUnitManagerModel;
using rkBase::QUnitRegistryCategoryModel;
using rkBase::QUnitRegistryPropertyModel;
using rkBase::UnitRegistry;
using unitWidgetsTest::ModelChecks;
using unitWidgetsTest::TestRegistry;

constexpr Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags editable = readOnly | Qt::ItemIsEditable;
constexpr Qt::ItemFlags checkable = readOnly | Qt::ItemIsUserCheckable;
constexpr Qt::ItemFlags checkableEditable = checkable | Qt::ItemIsEditable;

const QColor white(255, 255, 255);
const QColor grey(240, 240, 240);

QStringList column(const QAbstractItemModel& model, int c, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, c).data(role).toString();
    return texts;
}

int rowOf(const QAbstractItemModel& model, const QString& name)
{
    const QStringList names = column(model, 0);
    return names.indexOf(name);
}

// Display-unit model ------------------------------------------------------------

TEST(DisplayUnitManagerModel, ListsTheMostUsedCategoriesFirst)
{
    TestRegistry registry;
    QDisplayUnitManagerModel model(&registry.display());
    ModelChecks checks(&model);

    ASSERT_EQ(model.rowCount(), 28);
    EXPECT_EQ(model.columnCount(), 3);
    const char* first[] = {"dimensionless", "xy", "dimension", "elevation", "zdimension", "age", "area"};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(model.categoryKey(row), first[row]) << row;
    EXPECT_EQ(model.index(0, 0).data(), QVariant("Unitless"));
    EXPECT_EQ(model.index(1, 1).data(), QVariant("metre"));
    EXPECT_EQ(model.index(1, 2).data(), QVariant(1));
    EXPECT_EQ(
        model.index(1, 2).data(Qt::TextAlignmentRole), QVariant(int(Qt::AlignRight | Qt::AlignVCenter)));
    EXPECT_FALSE(model.index(1, 1).data(Qt::TextAlignmentRole).isValid());
    EXPECT_FALSE(model.index(1, 0).data(Qt::EditRole).isValid());

    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant("Category"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant("Display Unit"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), QVariant("Precision"));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());

    EXPECT_EQ(model.flags(model.index(0, 0)), readOnly);
    EXPECT_EQ(model.flags(model.index(0, 1)), editable);
    EXPECT_EQ(model.flags(model.index(0, 2)), editable);

    // A category registered later joins at the end of the key order.
    registry.display().registerUnit("zz survey", 0, 3, {"chain", "link"});
    EXPECT_EQ(model.rowCount(), 29);
    EXPECT_EQ(model.categoryKey(28), "zz survey");
    EXPECT_EQ(model.index(28, 1).data(), QVariant("chain"));
    EXPECT_TRUE(checks.reports().isEmpty()) << checks.reports().join('\n').toStdString();
}

TEST(DisplayUnitManagerModel, SetsAPrecisionWithOneAnnouncement)
{
    TestRegistry registry;
    registry.addProperty("Offset", "Real", UnitRegistry::CATEGORY_XY);
    QDisplayUnitManagerModel model(&registry.display());
    QSignalSpy precisionChanged(&registry.display(), &DisplayUnitManager::precisionChanged);
    QSignalSpy displayChanged(&registry.display(), &DisplayUnitManager::displayChanged);
    const QModelIndex xyPrecision = model.index(1, 2);

    EXPECT_FALSE(model.setData(xyPrecision, 3, Qt::DisplayRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), "kilometre"));
    EXPECT_TRUE(model.setData(xyPrecision, 3));
    EXPECT_EQ(registry.display().displayPrecision(UnitRegistry::CATEGORY_XY), 3);
    EXPECT_EQ(registry.property_precision("Offset"), 3); // properties follow silently
    EXPECT_EQ(precisionChanged.count(), 0);
    ASSERT_EQ(displayChanged.count(), 1);
    EXPECT_EQ(displayChanged.takeFirst().at(0).toString(), "xy");
    EXPECT_EQ(model.index(1, 2).data(), QVariant(3));

    // The same precision again changes and announces nothing.
    EXPECT_FALSE(model.setData(model.index(1, 2), 3));
    EXPECT_EQ(displayChanged.count(), 0);
}

// Category model ----------------------------------------------------------------

TEST(UnitRegistryCategoryModel, ShowsKeysAndModelUnits)
{
    TestRegistry registry;
    QUnitRegistryCategoryModel model(&registry);
    ModelChecks checks(&model);
    ASSERT_EQ(model.rowCount(), 28);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant("Category"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant("Model Unit"));

    const int xy = rowOf(model, "xy");
    const int time = rowOf(model, "time");
    ASSERT_GE(xy, 0);
    EXPECT_EQ(model.index(xy, 1).data(), QVariant("metre"));
    EXPECT_EQ(model.index(time, 1).data(), QVariant("model time"));
    EXPECT_FALSE(model.index(xy, 1).data(Qt::EditRole).isValid());

    for (const char* fixed : {"xy", "elevation", "time"})
        EXPECT_EQ(model.flags(model.index(rowOf(model, fixed), 1)), Qt::ItemIsSelectable) << fixed;
    EXPECT_EQ(model.flags(model.index(rowOf(model, "dimension"), 1)), editable);
    EXPECT_EQ(model.flags(model.index(xy, 0)), readOnly);

    // Categories added or removed show after an update.
    registry.addCategory("bed length", "Bed Length");
    EXPECT_EQ(model.rowCount(), 28);
    model.update();
    EXPECT_EQ(model.rowCount(), 29);
    EXPECT_TRUE(registry.erase_category("bed length"));
    model.update();
    EXPECT_EQ(model.rowCount(), 28);
    EXPECT_TRUE(checks.reports().isEmpty()) << checks.reports().join('\n').toStdString();
}

// Property model ----------------------------------------------------------------

class UnitRegistryPropertyModelTest : public ::testing::Test
{
protected:
    UnitRegistryPropertyModelTest()
    {
        QUnitRegistryPropertyModel::m_iColumn = 0;
        registry.addProperty("Dip Azimuth", "Real", UnitRegistry::CATEGORY_ORIENTATION);
        registry.addProperty("dip", "Real", UnitRegistry::CATEGORY_ORIENTATION);
        registry.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY);
        registry.addProperty("Rock Colour", "Color", {}, 256, QColor(Qt::darkRed));
        registry.addProperty("Beds", "Integer", UnitRegistry::CATEGORY_XY);
        registry.addProperty("Lithology", "Text");
        registry.addProperty("Age", "Real", UnitRegistry::CATEGORY_AGE);
        registry.addDefaultProperty("Age");
        registry.addProperty("Fixed", "Real", UnitRegistry::CATEGORY_XY, 0);
        registry.markUsed(registry.addProperty("Used", "Real", UnitRegistry::CATEGORY_XY));
        // Never listed.
        registry.addProperty("Internal", "Real", {}, 256 | 8);
        registry.addProperty("$scratch", "Real");
        registry.addProperty("Palette", "Colormap");
        registry.addProperty("Display", "VertexDisplay");
    }

    QModelIndex cell(const QString& name, int column) const
    {
        return model.index(rowOf(model, name), column);
    }

    TestRegistry registry;
    QUnitRegistryPropertyModel model {&registry};
};

TEST_F(UnitRegistryPropertyModelTest, ListsVisiblePropertiesSortedByName)
{
    ModelChecks checks(&model);
    EXPECT_EQ(column(model, 0),
        QStringList(
            {"Age", "Beds", "dip", "Dip Azimuth", "Fixed", "Lithology", "Rock Colour", "Throw", "Used"}));
    EXPECT_EQ(model.columnCount(), 7);
    const QStringList headers
        = {"Name", "System Type", "Category", "Display Unit", "Precision", "Colour", "Constraints"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), headers[c]);

    // The registry's announcements rebuild the rows.
    registry.addProperty("Aperture", "Real", UnitRegistry::CATEGORY_DIMENSION);
    EXPECT_EQ(rowOf(model, "Aperture"), 1);
    registry.erase_property("Aperture");
    EXPECT_EQ(rowOf(model, "Aperture"), -1);
    EXPECT_TRUE(checks.reports().isEmpty()) << checks.reports().join('\n').toStdString();
}

TEST_F(UnitRegistryPropertyModelTest, FiltersByDefaultStatusAndName)
{
    model.updateFilter(false, QString());
    EXPECT_EQ(rowOf(model, "Age"), -1);
    EXPECT_EQ(model.rowCount(), 8);

    model.updateFilter(true, "DIP");
    EXPECT_EQ(column(model, 0), QStringList({"dip", "Dip Azimuth"}));

    // Rebuilds keep the filter.
    registry.addProperty("Apparent Dip", "Real", UnitRegistry::CATEGORY_ORIENTATION);
    EXPECT_EQ(column(model, 0), QStringList({"Apparent Dip", "dip", "Dip Azimuth"}));
}

TEST_F(UnitRegistryPropertyModelTest, ShowsARealPropertyWithItsLocks)
{
    const QModelIndex name = cell("Throw", 0);
    EXPECT_EQ(cell("Throw", 1).data(), QVariant("Real"));
    EXPECT_EQ(cell("Throw", 2).data(), QVariant("XY"));
    EXPECT_EQ(cell("Throw", 3).data(), QVariant("metre"));
    EXPECT_EQ(cell("Throw", 4).data(), QVariant("1"));
    EXPECT_FALSE(cell("Throw", 5).data().isValid());
    EXPECT_FALSE(cell("Throw", 6).data().isValid());
    EXPECT_FALSE(name.data(Qt::EditRole).isValid());

    const QColor backgrounds[] = {grey, grey, white, grey, grey, white, grey};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(cell("Throw", c).data(Qt::BackgroundRole).value<QColor>(), backgrounds[c]) << c;
    EXPECT_EQ(cell("Throw", 3).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(cell("Throw", 4).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_FALSE(name.data(Qt::CheckStateRole).isValid());
    for (int c = 0; c < 7; ++c) {
        const int alignment
            = c <= 2 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(cell("Throw", c).data(Qt::TextAlignmentRole), QVariant(alignment)) << c;
    }

    const Qt::ItemFlags flags[] = {readOnly, readOnly, editable, checkable, checkable, editable, readOnly};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(model.flags(cell("Throw", c)), flags[c]) << c;
}

TEST_F(UnitRegistryPropertyModelTest, ShowsColourIntegerAndConstrainedProperties)
{
    EXPECT_EQ(cell("Rock Colour", 1).data(), QVariant("Colour"));
    EXPECT_FALSE(cell("Rock Colour", 5).data().isValid());
    EXPECT_EQ(cell("Rock Colour", 5).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkRed));
    EXPECT_EQ(cell("Rock Colour", 2).data(), QVariant(QString()));
    EXPECT_EQ(model.flags(cell("Rock Colour", 2)), readOnly);

    // An integer with a category of several units shows a unit lock it cannot
    // change, and no precision.
    EXPECT_EQ(model.flags(cell("Beds", 2)), editable);
    EXPECT_EQ(cell("Beds", 3).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(model.flags(cell("Beds", 3)), readOnly);
    EXPECT_EQ(cell("Beds", 4).data(), QVariant(QString()));
    EXPECT_FALSE(cell("Beds", 4).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(model.flags(cell("Beds", 4)), readOnly);

    // Read-only and used properties keep their category.
    for (const char* fixed : {"Fixed", "Used"}) {
        EXPECT_EQ(model.flags(cell(fixed, 2)), readOnly) << fixed;
        EXPECT_EQ(cell(fixed, 2).data(Qt::BackgroundRole).value<QColor>(), grey) << fixed;
    }

    const int lithology = registry.property_index("Lithology");
    registry.add_constraint(lithology, 1, "sand");
    registry.add_constraint(lithology, 2, "shale");
    registry.add_constraint(lithology, 3, "lime");
    EXPECT_EQ(cell("Lithology", 6).data(), QVariant("3 Permitted Values "));
    EXPECT_EQ(model.flags(cell("Lithology", 2)), readOnly);
}

TEST_F(UnitRegistryPropertyModelTest, WritesEditsIntoTheRegistry)
{
    ModelChecks checks(&model);
    EXPECT_TRUE(model.setData(cell("Throw", 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(registry.property_info("Throw").unitEditable);
    EXPECT_EQ(cell("Throw", 3).data(Qt::BackgroundRole).value<QColor>(), white);
    EXPECT_EQ(model.flags(cell("Throw", 3)), checkableEditable);

    EXPECT_TRUE(model.setData(cell("Throw", 3), "kilometre"));
    EXPECT_EQ(registry.property_info("Throw").display_unit_name, "kilometre");
    EXPECT_EQ(cell("Throw", 3).data(), QVariant("kilometre"));

    EXPECT_TRUE(model.setData(cell("Throw", 4), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(cell("Throw", 4), 4));
    EXPECT_EQ(registry.property_precision("Throw"), 4);
    EXPECT_EQ(cell("Throw", 4).data(), QVariant("4"));

    EXPECT_TRUE(model.setData(cell("Throw", 2), "Length"));
    EXPECT_EQ(registry.property_category("Throw"), UnitRegistry::CATEGORY_DIMENSION);

    EXPECT_TRUE(model.setData(cell("Throw", 5), QColor(Qt::cyan)));
    EXPECT_EQ(registry.property_color("Throw"), QColor(Qt::cyan));
    EXPECT_TRUE(model.setData(cell("Throw", 5), "#00ff00"));
    EXPECT_EQ(registry.property_color("Throw"), QColor(Qt::green));

    for (int c : {0, 1, 6})
        EXPECT_FALSE(model.setData(cell("Throw", c), "x")) << c;
    EXPECT_TRUE(checks.reports().isEmpty()) << checks.reports().join('\n').toStdString();
}

TEST_F(UnitRegistryPropertyModelTest, SortsWithoutRegardToLetterCase)
{
    TestRegistry small;
    for (const char* name : {"gamma", "Beta", "alpha"})
        small.addProperty(name, "Real");
    QUnitRegistryPropertyModel names(&small);
    EXPECT_EQ(column(names, 0), QStringList({"alpha", "Beta", "gamma"}));
    names.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(column(names, 0), QStringList({"gamma", "Beta", "alpha"}));

    // Equal categories are ordered by name; a column without text orders by name.
    model.sort(2, Qt::AscendingOrder);
    const QStringList byCategory = column(model, 0);
    EXPECT_EQ(byCategory.mid(0, 2), QStringList({"Lithology", "Rock Colour"})); // no category
    EXPECT_EQ(byCategory.mid(2, 2), QStringList({"dip", "Dip Azimuth"})); // "Angle"
    EXPECT_EQ(byCategory.mid(5), QStringList({"Beds", "Fixed", "Throw", "Used"})); // "XY"
    model.sort(5, Qt::AscendingOrder);
    EXPECT_EQ(column(model, 0).first(), "Age");

    // The sort column is shared: a new model starts sorted by system type.
    model.sort(1, Qt::AscendingOrder);
    QUnitRegistryPropertyModel another(&registry);
    EXPECT_EQ(column(another, 1).first(), "Colour");
    EXPECT_EQ(column(another, 1).last(), "Text");
}

TEST(UnitRegistryPropertyModel, HoldsNoRowsWithoutRegistry)
{
    QUnitRegistryPropertyModel model(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.setData(model.index(0, 2), "Length"));
}

} // namespace
