#include "base/qt/unitwidgets/QUnitRegistryView.h"

#include "base/qt/unitwidgets/CategoryUnitItemDelegate.h"
#include "base/qt/unitwidgets/DisplayPrecisionItemDelegate.h"
#include "base/qt/unitwidgets/DisplayUnitItemDelegate.h"
#include "base/qt/unitwidgets/PropertyCategoryItemDelegate.h"
#include "base/qt/unitwidgets/QAttributeConstraintsDialog.h"
#include "base/qt/unitwidgets/QCreateAttributeWidget.h"
#include "base/qt/unitwidgets/QItemColorFromBackgroundDelegate.h"
#include "base/qt/unitwidgets/QRKCreateAttributeDialog.h"
#include "base/qt/unitwidgets/QRKCreateCategoryDialog.h"
#include "base/qt/unitwidgets/QUnitRegistryCategoryModel.h"
#include "base/qt/unitwidgets/QUnitRegistryPropertyModel.h"

#include "base/qt/tests/QtPrinters.h"
#include "base/qt/tests/UnitWidgetsTestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rkBase::QUnitRegistryPropertyModel;
using rkBase::QUnitRegistryView;
using rkBase::UnitRegistry;
using unitWidgetsTest::TestRegistry;
using unitWidgetsTest::WhenModal;

QStringList names(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

class UnitRegistryViewTest : public ::testing::Test
{
protected:
    UnitRegistryViewTest()
    {
        QUnitRegistryPropertyModel::m_iColumn = 0;
        registry.addProperty("Age", "Real", UnitRegistry::CATEGORY_AGE);
        registry.addDefaultProperty("Age");
        registry.addProperty("Dip Azimuth", "Real", UnitRegistry::CATEGORY_ORIENTATION);
        registry.addProperty("dip", "Real", UnitRegistry::CATEGORY_ORIENTATION);
        registry.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY);
        registry.addProperty("Beds", "Integer", UnitRegistry::CATEGORY_XY);
        registry.addProperty("Facies", "Text");
        registry.addProperty("Rock Colour", "Color", {}, 256, QColor(Qt::darkRed));
        registry.addProperty("Fixed", "Real", UnitRegistry::CATEGORY_XY, 0);
        registry.markUsed(registry.addProperty("Used", "Real", UnitRegistry::CATEGORY_XY));
        view.resize(900, 700);
        view.show();
    }

    QAbstractItemModel* properties() const { return view.mq_propertyView->model(); }
    int rowOf(const QString& name) const { return names(properties()).indexOf(name); }

    // Selects the rows of the named properties, in this order, as ctrl-clicks do.
    void select(const QStringList& wanted)
    {
        QTableView* table = view.mq_propertyView;
        table->clearSelection();
        for (const QString& name : wanted) {
            const QRect cell = table->visualRect(properties()->index(rowOf(name), 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        }
    }

    void clickHeader(int section)
    {
        QHeaderView* header = view.mq_propertyView->horizontalHeader();
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    }

    TestRegistry registry;
    QUnitRegistryView view {&registry};
};

TEST_F(UnitRegistryViewTest, ShowsPropertiesAndCategoriesWithTheirEditors)
{
    EXPECT_EQ(view.objectName(), "QUnitRegistryView");
    EXPECT_EQ(view.groupBox->title(), "Attributes");
    EXPECT_EQ(view.groupBox_3->title(), "Unit Categories");
    EXPECT_EQ(view.searchNameLineEdit->placeholderText(), "Search Attribute Names");
    EXPECT_TRUE(view.showDefaultCheckBox->isChecked());
    EXPECT_EQ(view.mq_resetButton->text(), "Reset All to Default Display Units");

    EXPECT_EQ(names(properties()),
        QStringList(
            {"Age", "Beds", "dip", "Dip Azimuth", "Facies", "Fixed", "Rock Colour", "Throw", "Used"}));
    EXPECT_EQ(view.mq_categoryView->model()->rowCount(), registry.categories_size());
    EXPECT_TRUE(view.mq_propertyView->verticalHeader()->isHidden());
    EXPECT_TRUE(view.mq_propertyView->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(view.mq_propertyView->selectionBehavior(), QAbstractItemView::SelectRows);

    EXPECT_NE(
        qobject_cast<rkBase::PropertyCategoryItemDelegate*>(view.mq_propertyView->itemDelegateForColumn(2)),
        nullptr);
    EXPECT_NE(qobject_cast<rkBase::DisplayUnitItemDelegate*>(view.mq_propertyView->itemDelegateForColumn(3)),
        nullptr);
    EXPECT_NE(
        qobject_cast<rkBase::DisplayPrecisionItemDelegate*>(view.mq_propertyView->itemDelegateForColumn(4)),
        nullptr);
    EXPECT_NE(qobject_cast<rkBase::QItemColorFromBackgroundDelegate*>(
                  view.mq_propertyView->itemDelegateForColumn(5)),
        nullptr);
    EXPECT_NE(qobject_cast<rkBase::CategoryUnitItemDelegate*>(view.mq_categoryView->itemDelegateForColumn(1)),
        nullptr);

    EXPECT_FALSE(view.mq_removeAttributeButton->isEnabled());
    EXPECT_FALSE(view.mq_showConstraintsButton->isEnabled());
    EXPECT_TRUE(view.mq_createCategoryButton->isEnabled());
    EXPECT_TRUE(view.mq_removeCategoryButton->isEnabled());
}

TEST_F(UnitRegistryViewTest, FiltersByDefaultStatusAndWhileTyping)
{
    QTest::mouseClick(view.showDefaultCheckBox, Qt::LeftButton);
    EXPECT_EQ(rowOf("Age"), -1);
    QTest::keyClicks(view.searchNameLineEdit, "DI");
    EXPECT_EQ(names(properties()), QStringList({"dip", "Dip Azimuth"}));
    QTest::keyClicks(view.searchNameLineEdit, "p a");
    EXPECT_EQ(names(properties()), QStringList({"Dip Azimuth"}));
    view.searchNameLineEdit->clear();
    QTest::mouseClick(view.showDefaultCheckBox, Qt::LeftButton);
    EXPECT_EQ(properties()->rowCount(), 9);
}

TEST_F(UnitRegistryViewTest, AttributeButtonsFollowTheSelection)
{
    registry.add_constraint(registry.addProperty("Zone", "Text", {}, 0), 1, "upper");
    const struct
    {
        QStringList selected;
        bool remove;
        bool constraints;
    } cases[] = {
        {{"Throw"}, true, true}, // a real user attribute without constraints
        {{"Throw", "Facies"}, true, false}, // two rows
        {{"Fixed"}, false, false}, // read-only, unconstrained
        {{"Zone"}, false, true}, // read-only, constrained: shown read-only
        {{"Age"}, false, false}, // default
        {{"Used"}, false, false}, // in use
        {{"Rock Colour"}, true, false}, // colours have no permitted values
        {{"Beds"}, true, true},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        select(c.selected);
        EXPECT_EQ(view.mq_removeAttributeButton->isEnabled(), c.remove) << c.selected.join(",").toStdString();
        EXPECT_EQ(view.mq_showConstraintsButton->isEnabled(), c.constraints)
            << c.selected.join(",").toStdString();
    }

    // A change of the registry drops the selection, and the buttons with it.
    select({"Throw"});
    registry.addProperty("Aperture", "Real", UnitRegistry::CATEGORY_DIMENSION);
    EXPECT_FALSE(view.mq_removeAttributeButton->isEnabled());
    EXPECT_FALSE(view.mq_showConstraintsButton->isEnabled());
}

TEST_F(UnitRegistryViewTest, RemovesAttributesAfterAskingOnce)
{
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
        registry.addProperty(name, "Real");
    registry.markUsed(registry.property_index("Bravo"));
    select({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});

    QString title;
    QString question;
    {
        WhenModal<QMessageBox> cancel([&](QMessageBox* box) {
            title = box->windowTitle();
            question = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        view.removeAttribute();
        EXPECT_EQ(cancel.count(), 1);
    }
    EXPECT_EQ(title, "Remove attributes");
    EXPECT_EQ(question,
        "Do you wish to remove these attributes?\n   Alpha, Bravo*, Charlie, Delta\n   , Echo\n\n"
        "This operation cannot be undone.");
    EXPECT_NE(registry.property_index("Alpha"), -1);

    select({"Alpha", "Age", "Echo"}); // the default attribute is left out
    {
        WhenModal<QMessageBox> confirm([&](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(view.mq_removeAttributeButton, Qt::LeftButton);
    }
    EXPECT_EQ(question,
        "Do you wish to remove these attributes?\n   Alpha, Echo\n\nThis operation cannot be undone.");
    EXPECT_EQ(registry.property_index("Alpha"), -1);
    EXPECT_EQ(registry.property_index("Echo"), -1);
    EXPECT_NE(registry.property_index("Age"), -1);
    EXPECT_EQ(rowOf("Alpha"), -1);
}

TEST_F(UnitRegistryViewTest, DefaultsAloneAreNotOfferedForRemoval)
{
    select({"Age"});
    WhenModal<QMessageBox> anyQuestion([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    view.removeAttribute();
    view.mq_propertyView->clearSelection();
    view.removeAttribute();
    view.onShowConstraints();
    QTest::qWait(30);
    EXPECT_EQ(anyQuestion.count(), 0);
    EXPECT_NE(registry.property_index("Age"), -1);
}

TEST_F(UnitRegistryViewTest, EditsPermittedValuesOfASelectedAttribute)
{
    select({"Facies"});
    WhenModal<rkBase::QAttributeConstraintsDialog> edit([](rkBase::QAttributeConstraintsDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("valueLineEdit"), "delta top");
        QTest::mouseClick(dialog->findChild<QPushButton*>("addValueButton"), Qt::LeftButton);
        dialog->accept();
    });
    QTest::mouseClick(view.mq_showConstraintsButton, Qt::LeftButton);
    ASSERT_EQ(edit.count(), 1);
    ASSERT_EQ(registry.property_info("Facies").constraints.size(), 1u);
    EXPECT_EQ(registry.property_info("Facies").constraints[0].value, QVariant("delta top"));
    EXPECT_EQ(properties()->index(rowOf("Facies"), 6).data(), QVariant("1 Permitted Values "));
}

TEST_F(UnitRegistryViewTest, ReadOnlyAttributesOpenAReadOnlyDialog)
{
    const int zone = registry.addProperty("Zone", "Integer", {}, 0);
    registry.add_constraint(zone, 1, "upper");
    select({"Zone"});
    bool addEnabled = true;
    QStringList shown;
    WhenModal<rkBase::QAttributeConstraintsDialog> look([&](rkBase::QAttributeConstraintsDialog* dialog) {
        addEnabled = dialog->findChild<QLineEdit*>("valueLineEdit")->isEnabled();
        auto* table = dialog->findChild<QTableWidget*>("valuesTableWidget");
        shown << table->item(0, 0)->text() + "=" + table->item(0, 1)->text();
        table->setRowCount(0); // even an emptied table is not written back
        dialog->accept();
    });
    view.onShowConstraints();
    EXPECT_EQ(look.count(), 1);
    EXPECT_FALSE(addEnabled);
    EXPECT_EQ(shown, QStringList({"1=upper"}));
    EXPECT_EQ(registry.property_info("Zone").constraints.size(), 1u);
}

TEST_F(UnitRegistryViewTest, SortsByNameTypeAndCategoryOnly)
{
    QHeaderView* header = view.mq_propertyView->horizontalHeader();
    const QStringList before = names(properties());
    clickHeader(4); // "Precision"
    EXPECT_FALSE(header->isSortIndicatorShown());
    EXPECT_EQ(names(properties()), before);

    clickHeader(2); // "Category"
    EXPECT_TRUE(header->isSortIndicatorShown());
    const Qt::SortOrder first = header->sortIndicatorOrder();
    QStringList categories;
    for (int row = 0; row < properties()->rowCount(); ++row)
        categories << properties()->index(row, 2).data().toString();
    QStringList ordered = categories;
    std::sort(ordered.begin(), ordered.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (first == Qt::DescendingOrder)
        std::reverse(ordered.begin(), ordered.end());
    EXPECT_EQ(categories, ordered);

    clickHeader(2);
    EXPECT_NE(header->sortIndicatorOrder(), first);
    QStringList reversed;
    for (int row = 0; row < properties()->rowCount(); ++row)
        reversed << properties()->index(row, 2).data().toString();
    std::reverse(ordered.begin(), ordered.end());
    EXPECT_EQ(reversed, ordered);
    EXPECT_EQ(QUnitRegistryPropertyModel::m_iColumn, 2);

    // Another click on "Precision" hides the indicator and keeps the order;
    // "Name" still sorts afterwards.
    clickHeader(4);
    EXPECT_FALSE(header->isSortIndicatorShown());
    QStringList kept;
    for (int row = 0; row < properties()->rowCount(); ++row)
        kept << properties()->index(row, 2).data().toString();
    EXPECT_EQ(kept, reversed);
    clickHeader(0);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(QUnitRegistryPropertyModel::m_iColumn, 0);
}

TEST_F(UnitRegistryViewTest, ResetBringsEveryPropertyBackToItsCategory)
{
    registry.set_property_unitEditable("Throw", true);
    registry.set_property_unitDisplay("Throw", "foot");
    registry.set_property_precisionEditable("Throw", true);
    registry.set_property_precision("Throw", 5);
    registry.set_property_color("Throw", Qt::green);
    registry.set_property_color("Facies", Qt::yellow);
    QSignalSpy resets(properties(), &QAbstractItemModel::modelReset);

    QTest::mouseClick(view.mq_resetButton, Qt::LeftButton);
    const UnitRegistry::AttributeInfo& info = registry.property_info("Throw");
    EXPECT_FALSE(info.unitEditable);
    EXPECT_FALSE(info.precisionEditable);
    EXPECT_EQ(info.display_unit_name, "metre");
    EXPECT_EQ(info.precision, registry.display().displayPrecision(UnitRegistry::CATEGORY_XY));
    EXPECT_EQ(info.color, QColor(Qt::white));
    EXPECT_EQ(registry.property_color("Facies"), QColor(Qt::white));
    EXPECT_EQ(registry.property_color("Rock Colour"), QColor(Qt::darkRed));
    EXPECT_EQ(resets.count(), 1); // one announcement for all
    EXPECT_EQ(properties()->index(rowOf("Throw"), 3).data(), QVariant("metre"));
}

// A registry that creates the categories it is asked for.
class CreatingRegistry : public TestRegistry
{
public:
    std::pair<category_iterator, bool> insert_category(
        const std::string& key, const std::string&, const std::string&) override
    {
        addCategory(key, QString::fromStdString(key));
        return {m_categories.find(key), true};
    }
};

TEST(UnitRegistryView, CreatesAndRemovesCategories)
{
    CreatingRegistry registry;
    QUnitRegistryView view(&registry);
    view.show();
    QAbstractItemModel* categories = view.mq_categoryView->model();
    {
        WhenModal<rkBase::QRKCreateCategoryDialog> create([](rkBase::QRKCreateCategoryDialog* dialog) {
            QTest::keyClicks(dialog->name_lineEdit, "Bedlength");
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(view.mq_createCategoryButton, Qt::LeftButton);
    }
    ASSERT_EQ(categories->rowCount(), 29);
    const int row = names(categories).indexOf("Bedlength");
    ASSERT_GE(row, 0);

    // Default categories are never removed; the new one goes after one question.
    QItemSelection rows;
    rows.select(categories->index(row, 0), categories->index(row, 1));
    rows.select(categories->index(0, 0), categories->index(0, 1));
    view.mq_categoryView->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    QString question;
    {
        WhenModal<QMessageBox> confirm([&](QMessageBox* box) {
            question = box->windowTitle() + "|" + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(view.mq_removeCategoryButton, Qt::LeftButton);
    }
    EXPECT_TRUE(question.startsWith("Remove categories|Do you wish to remove these categories?\n   "));
    EXPECT_TRUE(question.endsWith("Bedlength\n\nThis operation cannot be undone.")) << question.toStdString();
    EXPECT_EQ(registry.getCategory(std::string("Bedlength")), nullptr);
    EXPECT_EQ(categories->rowCount(), 28);

    // Only default categories: nothing is asked.
    view.mq_categoryView->selectRow(0);
    WhenModal<QMessageBox> none([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    view.removeCategory();
    QTest::qWait(30);
    EXPECT_EQ(none.count(), 0);
}

TEST_F(UnitRegistryViewTest, CreatedAttributesJoinTheTable)
{
    rkBase::QCreateAttributeWidget::m_counter = 1;
    WhenModal<rkBase::QRKCreateAttributeDialog> create([](rkBase::QRKCreateAttributeDialog* dialog) {
        QLineEdit* name = dialog->createAttributeWidget()->nameComboBox()->lineEdit();
        name->selectAll();
        QTest::keyClicks(name, "Porosity");
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(view.mq_createAttributeButton, Qt::LeftButton);
    EXPECT_EQ(create.count(), 1);
    EXPECT_NE(rowOf("Porosity"), -1);
    EXPECT_TRUE(view.findChildren<rkBase::QRKCreateAttributeDialog*>().isEmpty());
}

} // namespace
