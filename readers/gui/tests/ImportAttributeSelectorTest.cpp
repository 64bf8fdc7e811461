#include "readers/gui/ImportAttributeSelector.h"
#include "readers/tests/DialogAnswer.h"
#include "readers/tests/QtPrinters.h"
#include "base/qt/unitwidgets/QCreateAttributeWidget.h"
#include "base/qt/unitwidgets/QRKCreateAttributeDialog.h"
#include "base/qt/units/UnitRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList listed(const ImportAttributeSelector& selector)
{
    QStringList names;
    for (int i = 0; i < selector.mergListbox->count(); ++i)
        names << selector.mergListbox->item(i)->text();
    return names;
}

// The names after the blank first item, up to and without "MD".
QStringList beforeMD(const ImportAttributeSelector& selector)
{
    QStringList names = listed(selector).mid(1);
    return names.mid(0, names.indexOf("MD"));
}

TEST(ImportAttributeSelector, StartsEmptyAndHidesOnClose)
{
    ImportAttributeSelector selector(nullptr, nullptr);
    EXPECT_EQ(selector.windowTitle(), "Attribute");
    EXPECT_EQ(selector.mergListbox->count(), 0);
    EXPECT_TRUE(selector.mergDelBtn->isHidden());
    EXPECT_EQ(selector.mergApplyBtn->text(), " Create New ");
    EXPECT_TRUE(selector.defaultButton->isChecked());
    selector.manage();
    EXPECT_TRUE(selector.isVisible());
    QTest::mouseClick(selector.mergcloseBtn, Qt::LeftButton);
    EXPECT_FALSE(selector.isVisible());
    selector.manage();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selector));
    QTest::keyClick(&selector, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(selector.isVisible());
    selector.manage();
    QTest::keyClick(&selector, Qt::Key_Escape);
    EXPECT_FALSE(selector.isVisible());
}

TEST(ImportAttributeSelector, FullListLeavesOutHiddenAndDisplayAttributes)
{
    ImportAttributeSelector selector(nullptr, nullptr);
    QMap<QString, QString> attributes {{"$hidden", "double"}, {"line_style", "int"}, {"porosity", "double"},
        {"Age", "double"}, {"UWI", "string"}, {"MD", "double"}, {"", "int"}};
    selector.setAttributes(attributes);
    selector.updateChooser();
    EXPECT_EQ(listed(selector),
        (QStringList {QString(10, ' '), "X", "Y", "Z", "Dip", "Dip Azimuth", "Strike", "Horizon", "Age",
            "Colour (blue)", "Colour (green)", "Colour (red)", "Colour Id", "Colour Num", "Colour Text", "Id",
            "porosity", "PType"}));

    selector.updateLimitedChooser();
    EXPECT_TRUE(selector.addToGroup->isHidden());
    EXPECT_TRUE(selector.btnGroup->isHidden());
    EXPECT_EQ(listed(selector),
        (QStringList {QString(10, ' '), "", "$hidden", "Age", "line_style", "MD", "porosity", "UWI"}));
}

TEST(ImportAttributeSelector, WellNamesFollowTheWellImportType)
{
    ImportAttributeSelector selector(nullptr, nullptr);
    QMap<QString, QString> attributes {{"MD", "double"}, {"UWI", "string"}};
    selector.setAttributes(attributes);
    selector.setImportWells(true);
    const struct
    {
        int type;
        QStringList first;
    } cases[] = {
        {1, {"X", "Y", "dx", "dy", "Z"}},
        {2, {"X", "Y", "dx", "dy", "Z", "TVD"}},
        {8, {"Z", "TVD"}},
        {3, {}},
        {4, {}},
    };
    for (const auto& c : cases) {
        selector.setWellImportType(c.type);
        selector.updateChooser();
        EXPECT_EQ(beforeMD(selector), c.first) << c.type;
    }
    selector.setWellImportType(2);
    selector.updateChooser();
    const QStringList names = listed(selector);
    EXPECT_EQ(names.count("MD"), 2);
    EXPECT_TRUE(names.contains("UWI"));
    EXPECT_FALSE(names.contains("PType"));
    EXPECT_TRUE(names.contains("Deviation"));
    EXPECT_TRUE(names.contains("Vertical Well Length"));

    selector.setImportWellDataOnly(true);
    selector.updateChooser();
    EXPECT_TRUE(beforeMD(selector).isEmpty());
    EXPECT_FALSE(listed(selector).contains("Deviation"));

    selector.setUseAllDataTypes();
    selector.updateChooser();
    EXPECT_FALSE(listed(selector).contains("MD"));
    EXPECT_FALSE(listed(selector).contains("UWI"));
}

TEST(ImportAttributeSelector, PicksTranslateIntoColumnDescriptions)
{
    ImportAttributeSelector selector(nullptr, nullptr);
    QMap<QString, QString> attributes {{"porosity", "double"}, {"dip", "float"}, {"empty", ""}};
    selector.setAttributes(attributes);
    selector.objectButton->setChecked(true);

    const struct
    {
        const char* name;
        bool assigned;
        int id;
        const char* type;
        impAttribute::AddAsType addAs;
    } cases[] = {
        {"x", true, -1, "double", impAttribute::AddAsDefault},
        {"MD (Base)", true, -1, "double", impAttribute::AddAsDefault},
        {"Deviation", true, -2, "double", impAttribute::AddAsDefault},
        {"Direction", true, -3, "double", impAttribute::AddAsDefault},
        {"Well Name", true, -4, "string", impAttribute::AddAsDefault},
        {"Vertical Well Length", true, -5, "double", impAttribute::AddAsObject},
        {"Colour (green)", true, -13, "color_component", impAttribute::AddAsObject},
        {"Colour Text", true, -17, "string", impAttribute::AddAsObject},
        {"Id", true, -19, "int", impAttribute::AddAsObject},
        {"porosity", true, 99, "double", impAttribute::AddAsObject},
        {"Dip", true, 99, "float", impAttribute::AddAsObject},
        {"Strike", false, 99, "unchanged", impAttribute::AddAsObject},
        {"empty", false, 99, "unchanged", impAttribute::AddAsObject},
        {"X ", false, 99, "unchanged", impAttribute::AddAsObject},
    };
    for (const auto& c : cases) {
        int id = 99;
        QString type = "unchanged";
        impAttribute::AddAsType addAs = impAttribute::AddAsVertex;
        EXPECT_EQ(selector.getId(c.name, id, type, addAs), c.assigned) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(addAs, c.addAs) << c.name;
    }
    selector.vertexButton->setChecked(true);
    int id = 0;
    QString type;
    impAttribute::AddAsType addAs;
    selector.getId("Vertical Well Length", id, type, addAs);
    EXPECT_EQ(addAs, impAttribute::AddAsObject);
    selector.getId("PType", id, type, addAs);
    EXPECT_EQ(addAs, impAttribute::AddAsVertex);
}

TEST(ImportAttributeSelector, ClicksPickOrEnableTheCreateButton)
{
    ImportAttributeSelector selector(nullptr, nullptr);
    QMap<QString, QString> attributes {{"porosity", "double"}, {"untyped", ""}};
    selector.setAttributes(attributes);
    selector.updateChooser();
    QSignalSpy picked(&selector, &ImportAttributeSelector::attributePicked);
    const auto click = [&](const QString& name) {
        selector.itemClicked(selector.mergListbox->findItems(name, Qt::MatchExactly).value(0));
    };
    click("porosity");
    click("Colour Num");
    click(QString(10, ' '));
    ASSERT_EQ(picked.count(), 3);
    EXPECT_EQ(picked.at(0).at(0).toString(), "porosity");

    EXPECT_FALSE(selector.labelPicked(".."));
    EXPECT_FALSE(selector.labelPicked("untyped"));
    EXPECT_TRUE(selector.labelPicked(""));

    selector.setUseControls(true);
    selector.mergApplyBtn->setEnabled(false);
    click("porosity");
    EXPECT_EQ(picked.count(), 3);
    EXPECT_TRUE(selector.mergApplyBtn->isEnabled());

    // A double click picks without asking, and ".." goes back to the full list.
    auto* up = new QListWidgetItem("..");
    selector.mergListbox->insertItem(0, up);
    selector.itemDblClicked(up);
    EXPECT_EQ(selector.mergListbox->item(0)->text(), QString(10, ' '));
    selector.itemDblClicked(selector.mergListbox->item(1));
    EXPECT_EQ(picked.count(), 4);

    QSignalSpy deleted(&selector, &ImportAttributeSelector::attributePickedForDeletion);
    selector.doDeletion("porosity");
    EXPECT_EQ(deleted.count(), 1);
}

// Creates an attribute through the selector, answering the creation dialog
// with the name and the form's type.
QString create(ImportAttributeSelector& selector, const QString& name, const QString& shownType)
{
    DialogAnswer<rkBase::QRKCreateAttributeDialog> answer([&](rkBase::QRKCreateAttributeDialog* dialog) {
        rkBase::QCreateAttributeWidget* form = dialog->createAttributeWidget();
        form->nameComboBox()->lineEdit()->selectAll();
        QTest::keyClicks(form->nameComboBox()->lineEdit(), name);
        form->typeComboBox()->setCurrentText(shownType);
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QSignalSpy picked(&selector, &ImportAttributeSelector::attributePicked);
    QTest::mouseClick(selector.mergApplyBtn, Qt::LeftButton);
    EXPECT_TRUE(answer.seen());
    return picked.isEmpty() ? QString() : picked.at(0).at(0).toString();
}

TEST(ImportAttributeSelector, CreatedAttributesAreOfferedAndPicked)
{
    rkBase::UnitRegistry registry;
    ImportAttributeSelector selector(nullptr, nullptr);
    QSignalSpy picked(&selector, &ImportAttributeSelector::attributePicked);
    QTest::mouseClick(selector.mergApplyBtn, Qt::LeftButton);
    EXPECT_TRUE(picked.isEmpty()) << "nothing without a registry";

    selector.setUnitRegistry(&registry);
    EXPECT_EQ(create(selector, "Bed Name", "Text"), "Bed Name");
    EXPECT_EQ(selector.getAttributes().value("Bed Name"), "string");
    EXPECT_TRUE(listed(selector).contains("Bed Name"));

    EXPECT_EQ(create(selector, "Bed Colour", "Colour"), "Bed Colour");
    EXPECT_EQ(selector.getAttributes().value("Bed Colour"), "color");

    EXPECT_EQ(create(selector, "Is Active", "Boolean"), "Is Active");
    EXPECT_FALSE(selector.getAttributes().contains("Is Active"));
}

} // namespace
