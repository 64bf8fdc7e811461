#include "base/qt/unitwidgets/QAttributeConstraintsDialog.h"
#include "base/qt/unitwidgets/QCreateAttributeWidget.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/unitwidgets/QRKCreateAttributeDialog.h"
#include "base/qt/unitwidgets/QRKCreateCategoryDialog.h"
#include "base/qt/widgets/QRKHelpButton.h"

#include "base/qt/tests/QtPrinters.h"
#include "base/qt/tests/UnitWidgetsTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using rkBase::QAttributeConstraintsDialog;
using rkBase::QCreateAttributeWidget;
using rkBase::QRKCreateAttributeDialog;
using rkBase::QRKCreateCategoryDialog;
using rkBase::UnitRegistry;
using unitWidgetsTest::TestRegistry;

// Acts on the next modal dialog of the given class once it shows; the dialog
// runs its own event loop, so the action comes from a timer. A dialog that
// never shows is given up after a few seconds.
template<class Dialog>
void whenShown(std::function<void(Dialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if ((dialog == nullptr || !dialog->isVisible()) && ++*ticks < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog != nullptr)
            act(dialog);
    });
    timer->start();
}

QStringList tableRows(const QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + "=" + table->item(row, 1)->text();
    return rows;
}

QStringList constraintsOf(const UnitRegistry& registry, const std::string& name)
{
    QStringList pairs;
    for (const auto& value : registry.property_info(name).constraints)
        pairs << value.key.toString() + "=" + value.value.toString();
    return pairs;
}

QPushButton* okButton(QWidget* dialog)
{
    return dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
}

// Constraint dialog ---------------------------------------------------------------

struct ConstraintsForm
{
    explicit ConstraintsForm(QAttributeConstraintsDialog& dialog)
        : table(dialog.findChild<QTableWidget*>("valuesTableWidget"))
        , key(dialog.findChild<QSpinBox*>("keySpinBox"))
        , value(dialog.findChild<QLineEdit*>("valueLineEdit"))
        , add(dialog.findChild<QPushButton*>("addValueButton"))
        , remove(dialog.findChild<QPushButton*>("removeValueButton"))
        , clear(dialog.findChild<QPushButton*>("clearButton"))
    {
    }
    // Types a value and presses "Add", as a user does.
    void enter(const QString& text)
    {
        QTest::keyClicks(value, text);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    QTableWidget* table;
    QSpinBox* key;
    QLineEdit* value;
    QPushButton* add;
    QPushButton* remove;
    QPushButton* clear;
};

TEST(AttributeConstraintsDialog, AddsAndRemovesPermittedValues)
{
    QAttributeConstraintsDialog dialog(true);
    ConstraintsForm form(dialog);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), "Attribute Constraints");
    EXPECT_EQ(form.key->maximum(), 2147483647);
    EXPECT_FALSE(form.add->isEnabled());
    EXPECT_FALSE(form.remove->isEnabled());

    form.key->setValue(1);
    form.enter("a");
    form.enter("b");
    EXPECT_EQ(tableRows(form.table), QStringList({"1=a", "2=b"}));
    EXPECT_EQ(form.key->value(), 3);
    EXPECT_TRUE(form.value->text().isEmpty());
    EXPECT_TRUE(form.add->isEnabled()); // clearing the field is no edit of the user
    EXPECT_EQ(dialog.constraintsCount(), 2u);

    // Both cells of the first row selected: that row goes, once.
    form.table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 1), true);
    EXPECT_TRUE(form.remove->isEnabled());
    QTest::mouseClick(form.remove, Qt::LeftButton);
    EXPECT_EQ(tableRows(form.table), QStringList({"2=b"}));

    QTest::mouseClick(form.clear, Qt::LeftButton);
    EXPECT_EQ(dialog.constraintsCount(), 0u);
    EXPECT_EQ(form.table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(AttributeConstraintsDialog, ValueFieldFollowsTheType)
{
    QAttributeConstraintsDialog dialog(true);
    ConstraintsForm form(dialog);
    dialog.setTypeInt();
    QTest::keyClicks(form.value, "1x2");
    EXPECT_EQ(form.value->text(), "12");
    form.value->clear();
    dialog.setTypeReal();
    QTest::keyClicks(form.value, "2.5e");
    EXPECT_TRUE(form.value->text().startsWith("2.5"));
    form.value->clear();
    dialog.setTypeText();
    QTest::keyClicks(form.value, "sand stone");
    EXPECT_EQ(form.value->text(), "sand stone");
    EXPECT_EQ(form.value->validator(), nullptr);
}

TEST(AttributeConstraintsDialog, ReadOnlyDialogOnlyShows)
{
    TestRegistry registry;
    const int index = registry.addProperty("Facies", "Integer", {}, 0);
    registry.add_constraint(index, 1, "fluvial");
    QAttributeConstraintsDialog dialog(false);
    ConstraintsForm form(dialog);
    EXPECT_TRUE(dialog.addConstraints(&registry, index));
    EXPECT_EQ(tableRows(form.table), QStringList({"1=fluvial"}));
    for (QWidget* w : std::initializer_list<QWidget*> {form.value, form.key, form.add, form.remove})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form.clear->isHidden());
}

TEST(AttributeConstraintsDialog, ReadsAndWritesTheRegistry)
{
    TestRegistry registry;
    const int index = registry.addProperty("Facies", "Integer");
    registry.add_constraint(index, 2, "levee");
    registry.add_constraint(index, 7, "channel");
    QAttributeConstraintsDialog dialog(true);
    ConstraintsForm form(dialog);
    EXPECT_TRUE(dialog.addConstraints(&registry, index));
    EXPECT_EQ(tableRows(form.table), QStringList({"2=levee", "7=channel"}));
    EXPECT_EQ(form.key->value(), 8);

    // Codes that are not integers are not stored.
    form.enter("lobe");
    form.table->item(1, 0)->setText("x");
    EXPECT_TRUE(dialog.setConstraints(&registry, index));
    EXPECT_EQ(constraintsOf(registry, "Facies"), QStringList({"2=levee", "8=lobe"}));

    // Nothing left: the property is emptied, and its listeners hear of it.
    int changed = 0;
    QObject::connect(&registry, &UnitRegistry::property_changed, [&changed] { ++changed; });
    dialog.clearAll();
    EXPECT_FALSE(dialog.setConstraints(&registry, index));
    EXPECT_TRUE(constraintsOf(registry, "Facies").isEmpty());
    EXPECT_EQ(changed, 1);

    // Keys that are no integers leave the next code at 1.
    const int text = registry.addProperty("Zone", "Text");
    registry.add_constraint(text, "A", "upper");
    EXPECT_TRUE(dialog.addConstraints(&registry, text));
    EXPECT_EQ(form.key->value(), 1);

    // Without registry or property nothing is touched.
    EXPECT_FALSE(dialog.addConstraints(nullptr, index));
    EXPECT_FALSE(dialog.addConstraints(&registry, -1));
    EXPECT_FALSE(dialog.setConstraints(&registry, -1));
    EXPECT_EQ(tableRows(form.table), QStringList({"A=upper"}));
    EXPECT_EQ(constraintsOf(registry, "Zone"), QStringList({"A=upper"}));
}

// Create-attribute form and dialog -----------------------------------------------------

class CreateAttributeTest : public ::testing::Test
{
protected:
    CreateAttributeTest()
    {
        QCreateAttributeWidget::m_counter = 1;
        registry.addProperty("Throw", "Real", UnitRegistry::CATEGORY_XY);
        registry.addProperty("Lithology", "Text");
        registry.addProperty("Rock Colour", "Color");
        registry.addProperty("Beds", "Integer");
        registry.addProperty("Active", "Boolean");
        registry.addProperty("Hidden", "Real", {}, 8);
    }

    TestRegistry registry;
};

TEST_F(CreateAttributeTest, ProposesAFreeNameAndCountsUpAndDown)
{
    registry.addProperty("New Attribute Name", "Real");
    registry.addProperty("new attribute name_1", "Real");
    QRKCreateAttributeDialog dialog(&registry);
    QComboBox* names = dialog.createAttributeWidget()->nameComboBox();
    EXPECT_EQ(names->currentText(), "New Attribute Name_2");
    EXPECT_EQ(QCreateAttributeWidget::m_counter, 3u);
    EXPECT_TRUE(okButton(&dialog)->isEnabled());

    QTest::mouseClick(
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(QCreateAttributeWidget::m_counter, 2u);

    // The count never falls below 1.
    QCreateAttributeWidget::m_counter = 1;
    dialog.createAttributeWidget()->removeOneCounter();
    EXPECT_EQ(QCreateAttributeWidget::m_counter, 1u);
}

TEST_F(CreateAttributeTest, ListsAttributesWhoseSettingsCanBeTakenOver)
{
    QRKCreateAttributeDialog dialog(&registry);
    QComboBox* names = dialog.createAttributeWidget()->nameComboBox();
    QStringList listed;
    for (int i = 0; i < names->count(); ++i)
        listed << names->itemText(i) + ":" + names->itemData(i).toString();
    EXPECT_EQ(listed,
        QStringList({"New Attribute Name:Real", "Lithology:Text", "Rock Colour:Color", "Throw:Real"}));

    QComboBox* categories = dialog.createAttributeWidget()->categoryComboBox();
    EXPECT_EQ(categories->count(), registry.categories_size());
    EXPECT_EQ(categories->currentText(), "Unitless");
    EXPECT_EQ(dialog.windowTitle(), "Create a new attribute");
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog.findChild<rkBase::QRKHelpButton*>("helpButton")->helpLocation(),
        "03_Control_Panels\\06_Data_and_Analysis\\04_Properties\\Attribute_Manager.htm#Create_New_Attribute");
}

TEST_F(CreateAttributeTest, TypingAnExistingNameShowsItsSettingsLocked)
{
    QRKCreateAttributeDialog dialog(&registry);
    QCreateAttributeWidget* form = dialog.createAttributeWidget();
    QLineEdit* edit = form->nameComboBox()->lineEdit();

    edit->selectAll();
    QTest::keyClicks(edit, "Rock Colour");
    EXPECT_EQ(form->typeComboBox()->currentText(), "Colour");
    for (QWidget* w : std::initializer_list<QWidget*> {
             form->typeComboBox(), form->categoryComboBox(), form->constraintsButton(), form->colorButton()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
    EXPECT_TRUE(form->nonUniqueWarning()->isVisibleTo(&dialog));

    // Another letter case names the same attribute.
    edit->selectAll();
    QTest::keyClicks(edit, "throw");
    EXPECT_EQ(form->typeComboBox()->currentText(), "Real");
    EXPECT_EQ(form->categoryComboBox()->currentText(), "XY");
    EXPECT_FALSE(form->categoryComboBox()->isEnabled());
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
    EXPECT_TRUE(form->nonUniqueWarning()->isVisibleTo(&dialog));

    edit->selectAll();
    QTest::keyClicks(edit, "Porosity");
    EXPECT_EQ(form->typeComboBox()->currentText(), "Real");
    EXPECT_EQ(form->categoryComboBox()->currentText(), "Unitless");
    for (QWidget* w : std::initializer_list<QWidget*> {
             form->typeComboBox(), form->categoryComboBox(), form->constraintsButton(), form->colorButton()})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(okButton(&dialog)->isEnabled());
    EXPECT_FALSE(form->nonUniqueWarning()->isVisibleTo(&dialog));

    // Names are words, blanks and colons; other characters are not taken.
    edit->selectAll();
    QTest::keyClicks(edit, "Dip: a/b");
    EXPECT_EQ(edit->text(), "Dip: ab");

    edit->clear();
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
}

TEST_F(CreateAttributeTest, TheTypeDecidesCategoryAndConstraints)
{
    QCreateAttributeWidget form;
    form.setUnitRegistry(&registry);
    form.updateAttributeNameComboBox();
    const struct
    {
        const char* type;
        bool category;
        bool constraints;
    } cases[] = {{"Boolean", false, false}, {"Text", false, true}, {"Integer", true, true},
        {"Colour", false, false}, {"Real", true, true}};
    for (const auto& c : cases) {
        form.typeComboBox()->setCurrentText(c.type);
        EXPECT_EQ(form.categoryComboBox()->isEnabled(), c.category) << c.type;
        EXPECT_EQ(form.constraintsButton()->isEnabled(), c.constraints) << c.type;
    }
    form.restrictToReal();
    form.dontAllowChooseCategory();
    EXPECT_FALSE(form.typeComboBox()->isEnabled());
    EXPECT_FALSE(form.categoryComboBox()->isEnabled());
}

TEST_F(CreateAttributeTest, EditedConstraintsAreCountedAndDroppedWithATypeChange)
{
    QCreateAttributeWidget form;
    form.setUnitRegistry(&registry);
    form.updateAttributeNameComboBox();
    form.show();
    form.typeComboBox()->setCurrentText("Text");
    whenShown<QAttributeConstraintsDialog>([](QAttributeConstraintsDialog* dialog) {
        ConstraintsForm constraints(*dialog);
        constraints.enter("sand");
        constraints.enter("shale");
        dialog->reject(); // the rows stay, whatever the user chose
    });
    QTest::mouseClick(form.constraintsButton(), Qt::LeftButton);
    EXPECT_EQ(form.constraintsText(), " 2 Permitted Values");
    ASSERT_NE(form.constraintsDialog(), nullptr);
    EXPECT_EQ(form.constraintsDialog()->findChild<QLineEdit*>("valueLineEdit")->validator(), nullptr);

    form.typeComboBox()->setCurrentText("Integer");
    EXPECT_EQ(form.constraintsText(), "Unconstrained");
    EXPECT_EQ(form.constraintsDialog()->constraintsCount(), 0u);
}

TEST_F(CreateAttributeTest, CreatesTheAttributeWithItsSettings)
{
    QString created;
    whenShown<QRKCreateAttributeDialog>([](QRKCreateAttributeDialog* dialog) {
        QCreateAttributeWidget* form = dialog->createAttributeWidget();
        form->nameComboBox()->lineEdit()->selectAll();
        QTest::keyClicks(form->nameComboBox()->lineEdit(), "Porosity");
        form->categoryComboBox()->setCurrentText("Fraction");
        form->colorButton()->setColor(QColor(Qt::red));
        whenShown<QAttributeConstraintsDialog>([](QAttributeConstraintsDialog* constraints) {
            ConstraintsForm(*constraints).enter("0.1");
            constraints->accept();
        });
        QTest::mouseClick(form->constraintsButton(), Qt::LeftButton);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
    QWidget parent;
    created = QRKCreateAttributeDialog::createAttribute(&registry, &parent, false, false, QString());
    EXPECT_EQ(created, "Porosity");

    const UnitRegistry::AttributeInfo& info = registry.property_info("Porosity");
    EXPECT_EQ(info.system_type, "Real");
    EXPECT_EQ(info.usage_flag, 260u);
    EXPECT_EQ(info.color, QColor(Qt::red));
    EXPECT_EQ(info.category, UnitRegistry::CATEGORY_FRACTION);
    EXPECT_EQ(info.precision, registry.display().displayPrecision(UnitRegistry::CATEGORY_FRACTION));
    EXPECT_FALSE(info.precisionEditable);
    EXPECT_EQ(constraintsOf(registry, "Porosity"), QStringList({"0=0.1"}));
    EXPECT_TRUE(parent.findChildren<QRKCreateAttributeDialog*>().isEmpty()); // released after use
}

TEST_F(CreateAttributeTest, CreatesAColourAttributeInBlueUnlessChosenOtherwise)
{
    whenShown<QRKCreateAttributeDialog>([](QRKCreateAttributeDialog* dialog) {
        QCreateAttributeWidget* form = dialog->createAttributeWidget();
        form->nameComboBox()->lineEdit()->selectAll();
        QTest::keyClicks(form->nameComboBox()->lineEdit(), "Bed Colour");
        form->typeComboBox()->setCurrentText("Colour");
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
    EXPECT_EQ(
        QRKCreateAttributeDialog::createAttribute(&registry, nullptr, false, false, QString()), "Bed Colour");
    EXPECT_EQ(registry.property_to_system_type("Bed Colour"), UnitRegistry::COLOR_SYSTEM_TYPE);
    EXPECT_EQ(registry.property_color("Bed Colour"), QColor(Qt::blue));
}

TEST_F(CreateAttributeTest, ANameTheRegistryRefusesKeepsTheDialogOpen)
{
    // The registry gains the name, in another letter case, while the dialog is
    // open: OK adds nothing, says so and leaves the dialog open.
    QRKCreateAttributeDialog dialog(&registry);
    QCreateAttributeWidget* form = dialog.createAttributeWidget();
    dialog.show();
    form->nameComboBox()->lineEdit()->selectAll();
    QTest::keyClicks(form->nameComboBox()->lineEdit(), "Fault Throw");
    form->typeComboBox()->setCurrentText("Text");
    ASSERT_TRUE(okButton(&dialog)->isEnabled());
    registry.addProperty("FAULT THROW", "Real", UnitRegistry::CATEGORY_XY);
    int added = 0;
    QObject::connect(&registry, &UnitRegistry::property_added, [&added] { ++added; });

    QTest::mouseClick(okButton(&dialog), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(form->nonUniqueWarning()->isVisible());
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
    EXPECT_EQ(added, 0);
    EXPECT_EQ(registry.property_to_system_type("Fault Throw"), "Real"); // the other attribute is untouched

    // A free name then goes through.
    form->nameComboBox()->lineEdit()->selectAll();
    QTest::keyClicks(form->nameComboBox()->lineEdit(), "Fault Name");
    form->typeComboBox()->setCurrentText("Text");
    QTest::mouseClick(okButton(&dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(registry.property_to_system_type("Fault Name"), "Text");
}

TEST_F(CreateAttributeTest, CreateAttributeCanHoldTypeAndCategory)
{
    whenShown<QRKCreateAttributeDialog>([](QRKCreateAttributeDialog* dialog) {
        QCreateAttributeWidget* form = dialog->createAttributeWidget();
        EXPECT_FALSE(form->typeComboBox()->isEnabled());
        EXPECT_FALSE(form->categoryComboBox()->isEnabled());
        EXPECT_EQ(form->categoryComboBox()->currentText(), "Angle");
        static_cast<QDialog*>(dialog)->reject();
    });
    QCreateAttributeWidget::m_counter = 4;
    EXPECT_TRUE(QRKCreateAttributeDialog::createAttribute(&registry, nullptr, true, true, "Angle").isEmpty());
    EXPECT_EQ(QCreateAttributeWidget::m_counter, 3u);
    EXPECT_EQ(registry.property_index("New Attribute Name"), -1);
}

// Create-category dialog --------------------------------------------------------------

// A registry that creates the categories it is asked for.
class CreatingRegistry : public TestRegistry
{
public:
    std::pair<category_iterator, bool> insert_category(
        const std::string& key, const std::string& type, const std::string&) override
    {
        lastType = type;
        addCategory(key, QString::fromStdString(key));
        return {m_categories.find(key), true};
    }
    std::string lastType = "unset";
};

TEST(CreateCategoryDialog, TakesOneNewWord)
{
    TestRegistry registry;
    QRKCreateCategoryDialog dialog(&registry);
    QLineEdit* name = dialog.name_lineEdit;
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
    EXPECT_TRUE(dialog.nonUniqueWarning->isHidden());
    EXPECT_EQ(dialog.type_comboBox->count(), 0);
    EXPECT_FALSE(dialog.helpButton->isEnabled());
    EXPECT_TRUE(dialog.isModal());

    QTest::keyClicks(name, "Bed length:x");
    EXPECT_EQ(name->text(), "Bedlengthx");
    EXPECT_TRUE(okButton(&dialog)->isEnabled());

    name->clear();
    QTest::keyClicks(name, "Length"); // a display name in use
    EXPECT_FALSE(dialog.nonUniqueWarning->isHidden());
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
    EXPECT_EQ(dialog.label_5->text(), "Category names must be unique");

    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(dialog.nonUniqueWarning->isHidden());
    EXPECT_TRUE(okButton(&dialog)->isEnabled());
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
}

TEST(CreateCategoryDialog, ReturnsTheNameTheRegistryCreated)
{
    const auto createNamed = [](UnitRegistry* registry, const QString& text, bool confirm) {
        whenShown<QRKCreateCategoryDialog>([text, confirm](QRKCreateCategoryDialog* dialog) {
            QTest::keyClicks(dialog->name_lineEdit, text);
            if (confirm)
                QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            else
                static_cast<QDialog*>(dialog)->reject();
        });
        return QRKCreateCategoryDialog::createCategory(registry, nullptr);
    };

    CreatingRegistry creating;
    EXPECT_EQ(createNamed(&creating, "Throwlength", true), "Throwlength");
    EXPECT_TRUE(creating.getCategory(std::string("Throwlength")) != nullptr);
    EXPECT_EQ(creating.lastType, "");
    EXPECT_TRUE(createNamed(&creating, "Other", false).isEmpty());

    // The base registry creates no categories.
    TestRegistry base;
    EXPECT_TRUE(createNamed(&base, "Throwlength", true).isEmpty());
    EXPECT_EQ(base.getCategory(std::string("Throwlength")), nullptr);
}

} // namespace
