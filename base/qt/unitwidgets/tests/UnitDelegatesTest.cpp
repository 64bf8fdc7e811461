#include "base/qt/unitwidgets/CategoryUnitItemDelegate.h"
#include "base/qt/unitwidgets/DisplayPrecisionItemDelegate.h"
#include "base/qt/unitwidgets/DisplayUnitItemDelegate.h"
#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/unitwidgets/PropertyCategoryItemDelegate.h"
#include "base/qt/unitwidgets/PropertyItemDelegate.h"
#include "base/qt/unitwidgets/QConstrainedAttributeItemDelegate.h"
#include "base/qt/unitwidgets/QDisplayUnitManagerModel.h"
#include "base/qt/unitwidgets/QDisplayUnitValueDelegate.h"
#include "base/qt/unitwidgets/QForeignKeyDelegate.h"
#include "base/qt/unitwidgets/QItemColorFromBackgroundDelegate.h"
#include "base/qt/unitwidgets/QSortFilterProxyModelWithColor.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/unitwidgets/QUnitRegistryCategoryModel.h"
#include "base/qt/unitwidgets/QUnitRegistryPropertyModel.h"

#include "base/qt/tests/ColourDialogAnswer.h"
#include "base/qt/tests/QtPrinters.h"
#include "base/qt/tests/UnitWidgetsTestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using rkBase::QUnitComboBox;
using rkBase::UnitRegistry;
using unitWidgetsTest::TestRegistry;

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

int rowOf(const QAbstractItemModel& model, const QString& text, int column = 0)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, column).data().toString() == text)
            return row;
    }
    return -1;
}

// A table view on a model, with one delegate on one column; editors open as a
// user's double click would open them.
struct EditingView
{
    EditingView(QAbstractItemModel* model, int column, QAbstractItemDelegate* delegate)
    {
        view.setModel(model);
        view.setItemDelegateForColumn(column, delegate);
        view.resize(800, 600);
        view.show();
    }
    QWidget* open(const QModelIndex& index)
    {
        view.setCurrentIndex(index);
        view.edit(index);
        return view.indexWidget(index);
    }
    QTableView view;
};

// Category units ------------------------------------------------------------------

TEST(CategoryUnitItemDelegate, ChoosesTheDisplayUnitOfACategory)
{
    TestRegistry registry;
    registry.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY);
    rkBase::QDisplayUnitManagerModel model(&registry.display());
    rkBase::CategoryUnitItemDelegate delegate(QUnitComboBox::DisplayUnitSelector, &registry);
    EditingView editing(&model, 1, &delegate);

    auto* combo = qobject_cast<QComboBox*>(editing.open(model.index(1, 1)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(items(combo), QStringList({"metre", "kilometre", "foot", "mile"}));
    EXPECT_EQ(combo->currentText(), "metre");

    QSignalSpy unitChanged(&registry.display(), &rkBase::DisplayUnitManager::unitChanged);
    QSignalSpy displayChanged(&registry.display(), &rkBase::DisplayUnitManager::displayChanged);
    combo->setCurrentIndex(2); // the choice is written at once
    EXPECT_EQ(registry.display().displayUnit(UnitRegistry::CATEGORY_XY), 2);
    EXPECT_EQ(registry.property_info("Throw").display_unit_name, "foot");
    EXPECT_EQ(unitChanged.count(), 0);
    EXPECT_EQ(displayChanged.count(), 1);
    EXPECT_EQ(model.index(1, 1).data(), QVariant("foot"));
}

TEST(CategoryUnitItemDelegate, OffersOnlyTheUnitsShownToUsers)
{
    TestRegistry registry;
    registry.display().registerUnit("clock", 0, 2, {"MilliSeconds", "Seconds", "Ticks"});
    registry.display().setCategoryDisplayName("clock", "Clock");
    rkBase::QDisplayUnitManagerModel model(&registry.display());
    rkBase::CategoryUnitItemDelegate delegate(QUnitComboBox::DisplayUnitSelector, &registry);
    QWidget parent;
    QStyleOptionViewItem option;

    std::unique_ptr<QWidget> clock(
        delegate.createEditor(&parent, option, model.index(rowOf(model, "Clock"), 1)));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(items(qobject_cast<QComboBox*>(clock.get())), QStringList({"MilliSeconds", "Seconds"}));

    // The model time of the time category is for conversions only.
    std::unique_ptr<QWidget> time(
        delegate.createEditor(&parent, option, model.index(rowOf(model, "Time"), 1)));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(items(qobject_cast<QComboBox*>(time.get())), QStringList({"millisecond", "second"}));
}

TEST(CategoryUnitItemDelegate, EditsModelUnitsOnlyOfCategoriesFoundByTheirName)
{
    TestRegistry registry;
    registry.addCategory("bedlength", "bedlength");
    rkBase::QUnitRegistryCategoryModel model(&registry);
    rkBase::CategoryUnitItemDelegate delegate(QUnitComboBox::ModelUnitSelector, &registry);
    QWidget parent;
    QStyleOptionViewItem option;

    // Column 0 holds keys, which no default category's display name equals.
    std::unique_ptr<QWidget> none(
        delegate.createEditor(&parent, option, model.index(rowOf(model, "dimension"), 1)));
    EXPECT_EQ(none, nullptr);

    EditingView editing(&model, 1, &delegate);
    auto* combo = qobject_cast<QComboBox*>(editing.open(model.index(rowOf(model, "bedlength"), 1)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "metre");
    combo->setCurrentIndex(2);
    EXPECT_EQ(registry.getCategory(std::string("bedlength"))->modelUnit(), 2);

    rkBase::CategoryUnitItemDelegate withoutRegistry(QUnitComboBox::ModelUnitSelector, nullptr);
    std::unique_ptr<QWidget> noEditor(
        withoutRegistry.createEditor(&parent, option, model.index(rowOf(model, "bedlength"), 1)));
    EXPECT_EQ(noEditor, nullptr);
}

// Precision and display unit of properties ----------------------------------------

struct ShownPrecisionDelegate : rkBase::DisplayPrecisionItemDelegate
{
    using rkBase::DisplayPrecisionItemDelegate::drawCheck;
};

QImage drawnLock(const ShownPrecisionDelegate& delegate, Qt::CheckState state)
{
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    delegate.drawCheck(&painter, QStyleOptionViewItem(), QRect(0, 0, 14, 14), state);
    return image;
}

TEST(DisplayPrecisionItemDelegate, EditsPrecisionsAndDrawsLocks)
{
    TestRegistry registry;
    rkBase::QDisplayUnitManagerModel model(&registry.display());
    ShownPrecisionDelegate delegate;
    EditingView editing(&model, 2, &delegate);

    auto* spin = qobject_cast<QSpinBox*>(editing.open(model.index(1, 2)));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 8);
    EXPECT_EQ(spin->value(), 1);
    spin->setValue(5);
    delegate.setModelData(spin, &model, model.index(1, 2));
    EXPECT_EQ(registry.display().displayPrecision(UnitRegistry::CATEGORY_XY), 5);

    const QImage locked = drawnLock(delegate, Qt::Unchecked);
    const QImage unlocked = drawnLock(delegate, Qt::Checked);
    EXPECT_NE(locked, unlocked);
    EXPECT_EQ(drawnLock(delegate, Qt::PartiallyChecked), unlocked);
    QImage expected(14, 14, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.drawImage(0, 0,
        QImage(":/rkBaseQt/Resources/lock.png")
            .scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    EXPECT_EQ(locked, expected);
}

class PropertyDelegatesTest : public ::testing::Test
{
protected:
    PropertyDelegatesTest()
    {
        rkBase::QUnitRegistryPropertyModel::m_iColumn = 0;
        registry.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY);
        registry.addProperty("Label", "Text");
    }
    QModelIndex cell(const QString& name, int column) { return model.index(rowOf(model, name), column); }

    TestRegistry registry;
    rkBase::QUnitRegistryPropertyModel model {&registry};
    QWidget parent;
    QStyleOptionViewItem option;
};

TEST_F(PropertyDelegatesTest, DisplayUnitDelegateListsTheCategorysUnits)
{
    model.setData(cell("Throw", 3), Qt::Checked, Qt::CheckStateRole);
    rkBase::DisplayUnitItemDelegate delegate(&registry);
    EditingView editing(&model, 3, &delegate);
    auto* combo = qobject_cast<QComboBox*>(editing.open(cell("Throw", 3)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(items(combo), QStringList({"metre", "kilometre", "foot", "mile"}));
    EXPECT_EQ(combo->currentText(), "metre");
    combo->setCurrentIndex(3);
    EXPECT_EQ(registry.property_info("Throw").display_unit_name, "mile");

    // No units, no editor; no registry, no list of units.
    EXPECT_EQ(delegate.createEditor(&parent, option, cell("Label", 3)), nullptr);
    rkBase::DisplayUnitItemDelegate withoutRegistry;
    EXPECT_EQ(withoutRegistry.createEditor(&parent, option, cell("Throw", 3)), nullptr);
}

TEST_F(PropertyDelegatesTest, CategoryDelegateMovesAPropertyToAnotherCategory)
{
    rkBase::PropertyCategoryItemDelegate delegate(&registry);
    EditingView editing(&model, 2, &delegate);
    auto* combo = qobject_cast<QComboBox*>(editing.open(cell("Throw", 2)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), registry.categories_size());
    EXPECT_EQ(combo->currentText(), "XY");
    combo->setCurrentIndex(combo->findText("Length"));
    EXPECT_EQ(registry.property_category("Throw"), UnitRegistry::CATEGORY_DIMENSION);

    rkBase::PropertyCategoryItemDelegate withoutRegistry(nullptr);
    EXPECT_EQ(withoutRegistry.createEditor(&parent, option, cell("Throw", 2)), nullptr);
}

TEST_F(PropertyDelegatesTest, ColourDelegateEditsTheBackgroundColour)
{
    rkBase::QItemColorFromBackgroundDelegate delegate;
    QColor seen;
    answerColourDialog(QColor(Qt::red), &seen);
    EXPECT_EQ(delegate.createEditor(&parent, option, cell("Throw", 5)), nullptr);
    EXPECT_EQ(seen, QColor(Qt::white));
    EXPECT_EQ(registry.property_color("Throw"), QColor(Qt::red));

    answerColourDialog(QColor()); // cancelled
    EXPECT_EQ(delegate.createEditor(&parent, option, cell("Throw", 5)), nullptr);
    EXPECT_EQ(registry.property_color("Throw"), QColor(Qt::red));
}

TEST(QItemColorFromBackgroundDelegate, FramesTheColourOfASelectedCell)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QColor(Qt::blue), Qt::BackgroundRole);
    rkBase::QItemColorFromBackgroundDelegate delegate;

    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 20);
    option.state = QStyle::State_Selected | QStyle::State_Enabled;
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1, 10), QColor(Qt::darkGray));

    // Cells without a colour get the usual editor.
    QStandardItemModel plain(1, 1);
    plain.setData(plain.index(0, 0), "text");
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, plain.index(0, 0)));
    EXPECT_NE(editor, nullptr);
}

// Property choice and permitted values ----------------------------------------------

TEST(PropertyItemDelegate, OffersPropertiesOfTheColumnsKind)
{
    TestRegistry registry;
    registry.addProperty("Porosity", "Real");
    registry.addProperty("Count", "Integer");
    registry.addProperty("Formation", "Text");
    registry.addProperty("Tint", "Color");
    registry.addProperty("Secret", "Real", {}, 8);
    registry.addProperty("Removed", "Real");
    registry.erase_property("Removed");

    QStandardItemModel model(1, 3);
    model.setHorizontalHeaderLabels({"Depth", "Lithology", "Other"});
    rkBase::PropertyItemDelegate delegate(&registry, nullptr, {"Real", "Text"});
    QWidget parent;
    QStyleOptionViewItem option;
    const auto editorFor = [&](int column) {
        return std::unique_ptr<QComboBox>(
            qobject_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, column))));
    };
    EXPECT_EQ(items(editorFor(0).get()), QStringList({"Depth", "Porosity", "Count"}));
    EXPECT_EQ(items(editorFor(1).get()), QStringList({"Lithology", "Formation"}));
    EXPECT_EQ(items(editorFor(2).get()), QStringList({"Other", "Porosity", "Count", "Formation"}));

    const auto editor = editorFor(0);
    model.setData(model.index(0, 0), "Thickness");
    delegate.setEditorData(editor.get(), model.index(0, 0));
    EXPECT_EQ(editor->itemText(0), "Thickness");
    EXPECT_EQ(editor->currentIndex(), 0);
    model.setData(model.index(0, 0), "Count");
    delegate.setEditorData(editor.get(), model.index(0, 0));
    EXPECT_EQ(editor->currentText(), "Count");
    editor->setCurrentIndex(2); // "Porosity" after the inserted entry
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(), QVariant("Porosity"));
}

TEST(QConstrainedAttributeItemDelegate, OpensOnTheNearestPermittedValue)
{
    QStandardItemModel model(1, 1);
    rkBase::QConstrainedAttributeItemDelegate delegate({"0.5", "1.5", "2.5", "two"});
    QWidget parent;
    QStyleOptionViewItem option;
    std::unique_ptr<QComboBox> combo(
        qobject_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, 0))));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(items(combo.get()), QStringList({"0.5", "1.5", "2.5", "two"}));

    const struct
    {
        QVariant cell;
        int startAt;
        QString chosen;
    } cases[] = {
        {1.4, 3, "1.5"}, {1.0, 3, "0.5"}, // the first of equal distances
        {9.0, 3, "two"}, // nothing near: the list stays where it was
        {"two", 0, "two"}, {QVariant(2), 0, "0.5"}, // an integer matches a permitted integer only
    };
    for (const auto& c : cases) {
        combo->setCurrentIndex(c.startAt);
        model.setData(model.index(0, 0), c.cell);
        delegate.setEditorData(combo.get(), model.index(0, 0));
        EXPECT_EQ(combo->currentText(), c.chosen) << c.cell.toString().toStdString();
    }

    rkBase::QConstrainedAttributeItemDelegate codes({"1", "2", "3"});
    std::unique_ptr<QComboBox> byCode(
        qobject_cast<QComboBox*>(codes.createEditor(&parent, option, model.index(0, 0))));
    model.setData(model.index(0, 0), QVariant(2));
    codes.setEditorData(byCode.get(), model.index(0, 0));
    EXPECT_EQ(byCode->currentText(), "2");
    byCode->setCurrentIndex(2);
    codes.setModelData(byCode.get(), &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(), QVariant("3"));
}

// Values in display units ------------------------------------------------------------

TEST(QDisplayUnitValueDelegate, ShowsAndEditsModelValuesInDisplayUnits)
{
    TestRegistry registry;
    const auto xy = registry.getXyUnitManager();
    registry.display().setUnit(UnitRegistry::CATEGORY_XY, 1); // kilometres, one decimal
    rkBase::QDisplayUnitValueDelegate delegate(xy);
    EXPECT_EQ(delegate.displayText(1500.0, QLocale::c()), "1.5");
    EXPECT_EQ(delegate.displayText("abc", QLocale::c()), "abc");
    EXPECT_EQ(delegate.displayText(7, QLocale::c()), "7");

    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), 1500.0);
    model.setData(model.index(1, 0), "not a number");
    QWidget parent;
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> widget(delegate.createEditor(&parent, option, model.index(0, 0)));
    auto* edit = qobject_cast<rkBase::QUnitLineEdit*>(widget.get());
    ASSERT_NE(edit, nullptr);
    delegate.setEditorData(edit, model.index(0, 0));
    EXPECT_EQ(edit->modelValue(), 1500.0);
    EXPECT_EQ(edit->text().trimmed(), "1.5 km");

    // Leaving the cell commits what was typed, read in the display unit.
    edit->setText("2.25");
    delegate.setModelData(edit, &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(), QVariant(2250.0));

    delegate.setEditorData(edit, model.index(1, 0));
    EXPECT_EQ(edit->modelValue(), 0.0);
}

// Foreign keys -----------------------------------------------------------------------

class ForeignKeyTest : public ::testing::Test
{
protected:
    ForeignKeyTest()
    {
        const int keyValues[] = {10, 20, 30};
        const char* names[] = {"sand", "shale", "lime"};
        const QColor tints[] = {Qt::yellow, Qt::gray, Qt::cyan};
        for (int row = 0; row < 3; ++row) {
            keys.setValue(row, 0, keyValues[row]);
            labels.setValue(row, 0, names[row]);
            colours.setValue(row, 0, tints[row]);
        }
        model.setData(model.index(0, 0), 20);
        model.setData(model.index(1, 0), 99);
    }

    QImage painted(const QModelIndex& index)
    {
        QImage image(60, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        delegate.paint(&painter, option, index);
        return image;
    }

    rkBase::MatrixData keys {"keys", 3, 1, QVariant::Int, true};
    rkBase::MatrixData labels {"labels", 3, 1, QVariant::String, true};
    rkBase::MatrixData colours {"colours", 3, 1, QVariant::Color, true};
    rkBase::QForeignKeyDelegate delegate {nullptr, &keys, &labels, &colours};
    QStandardItemModel model {2, 1};
    QWidget parent;
    QStyleOptionViewItem option;
};

TEST_F(ForeignKeyTest, EditsKeysThroughTheirLabels)
{
    std::unique_ptr<QComboBox> combo(
        qobject_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, 0))));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(items(combo.get()), QStringList({"sand", "shale", "lime"}));
    EXPECT_EQ(combo->itemIcon(2).pixmap(10, 10).toImage().pixelColor(5, 5), QColor(Qt::cyan));

    delegate.setEditorData(combo.get(), model.index(0, 0));
    EXPECT_EQ(combo->currentText(), "shale");
    combo->setCurrentIndex(2);
    delegate.setModelData(combo.get(), &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(), QVariant(30));
}

TEST_F(ForeignKeyTest, PaintsOnlyKnownKeys)
{
    QImage empty(60, 20, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_NE(painted(model.index(0, 0)), empty);
    EXPECT_EQ(painted(model.index(1, 0)), empty); // 99 is not a key
    model.setData(model.index(1, 0), "twenty");
    EXPECT_EQ(painted(model.index(1, 0)), empty);
}

// Colour-aware sorting -----------------------------------------------------------------

TEST(QSortFilterProxyModelWithColor, SortsColoursByNameAndEmptyCellsLast)
{
    QStandardItemModel source(5, 2);
    const QVariant numbers[] = {QVariant(3), QVariant(), QVariant(-1), QVariant(), QVariant(10)};
    const QColor tints[] = {Qt::red, Qt::blue, Qt::green, Qt::black, Qt::white};
    for (int row = 0; row < 5; ++row) {
        source.setData(source.index(row, 0), numbers[row]);
        source.setData(source.index(row, 1), tints[row], Qt::BackgroundRole);
        source.setData(source.index(row, 1), row);
    }
    rkBase::QSortFilterProxyModelWithColor proxy(nullptr, false);
    proxy.setSourceModel(&source);
    unitWidgetsTest::ModelChecks checks(&proxy);
    EXPECT_EQ(proxy.sortCaseSensitivity(), Qt::CaseInsensitive);

    proxy.sort(0, Qt::AscendingOrder);
    QStringList sorted;
    for (int row = 0; row < 5; ++row)
        sorted << proxy.index(row, 0).data().toString();
    EXPECT_EQ(sorted, QStringList({"-1", "3", "10", "", ""}));

    proxy.sort(1, Qt::AscendingOrder);
    QStringList byColour;
    for (int row = 0; row < 5; ++row)
        byColour << proxy.index(row, 1).data(Qt::BackgroundRole).value<QColor>().name();
    EXPECT_EQ(byColour, QStringList({"#000000", "#0000ff", "#00ff00", "#ff0000", "#ffffff"}));
    EXPECT_TRUE(checks.reports().isEmpty()) << checks.reports().join('\n').toStdString();
}

TEST(QSortFilterProxyModelWithColor, ReadsColoursAndTextFromTheUserRole)
{
    QStandardItemModel source(3, 1);
    const QColor tints[] = {Qt::red, Qt::blue, Qt::white};
    for (int row = 0; row < 3; ++row)
        source.setData(source.index(row, 0), tints[row], Qt::UserRole);
    rkBase::QSortFilterProxyModelWithColor proxy(nullptr, true);
    proxy.setSourceModel(&source);
    EXPECT_EQ(proxy.sortRole(), int(Qt::UserRole));
    proxy.sort(0);
    EXPECT_EQ(proxy.index(0, 0).data(Qt::UserRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(proxy.index(2, 0).data(Qt::UserRole).value<QColor>(), QColor(Qt::white));

    QStandardItemModel words(3, 1);
    const char* texts[] = {"beta", "Alpha", "gamma"};
    for (int row = 0; row < 3; ++row)
        words.setData(words.index(row, 0), texts[row], Qt::UserRole);
    proxy.setSourceModel(&words);
    proxy.sort(0);
    EXPECT_EQ(proxy.index(0, 0).data(Qt::UserRole), QVariant("Alpha"));
    EXPECT_EQ(proxy.index(2, 0).data(Qt::UserRole), QVariant("gamma"));
}

} // namespace
