#include "readers/tests/DialogAnswer.h"
#include "readers/tests/FileDialogChoice.h"
#include "readers/tests/QtPrinters.h"
#include "readers/tests/SpecificationSheetSupport.h"
#include "readers/text/FormatFile.h"
#include "readers/gui/ExporterAttributeTableWidget.h"
#include "readers/gui/ExporterSpecificationTableWidget.h"
#include "readers/gui/QExporterWizard.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ExporterSpecificationSheetTest : public ::testing::Test
{
protected:
    ExporterSpecificationSheetTest()
        : wizard("specification")
        , sheet(std::make_unique<TestSpecificationSheet>(&wizard))
    {
    }

    QStringList listed() const { return columnTexts(sheet->m_attributeTable, 0); }

    QExporterWizard wizard;
    std::unique_ptr<TestSpecificationSheet> sheet;
};

TEST_F(ExporterSpecificationSheetTest, StartsFieldBasedWithoutNullValue)
{
    EXPECT_EQ(sheet->windowTitle(), "Export Specification");
    EXPECT_EQ(sheet->mode(), ExporterSpecificationSheet::FieldBased);
    EXPECT_EQ(sheet->m_stackedWidget->currentIndex(), 0);
    EXPECT_FALSE(sheet->isNull());
    EXPECT_FALSE(sheet->m_nullEdit->isEnabled());
    EXPECT_EQ(sheet->m_nullEdit->text(), "1.0E37");
    EXPECT_EQ(sheet->null(), "");
    EXPECT_FALSE(sheet->m_toFieldButton->isEnabled());
    EXPECT_FALSE(sheet->m_toAttributeButton->isEnabled());
    EXPECT_EQ(sheet->m_attributeTable->partner(), sheet->m_fieldTable);
    EXPECT_EQ(sheet->m_columnTable->horizontalHeaderItem(1)->text(), "Start Column");
    EXPECT_EQ(sheet->m_fieldTable->ignoredColumns(), QSet<int> {1});
    EXPECT_EQ(sheet->m_columnTable->ignoredColumns(), (QSet<int> {1, 2}));
    EXPECT_FALSE(sheet->m_attributeTable->viewport()->acceptDrops());
    EXPECT_EQ(sheet->size(), 0);
}

TEST_F(ExporterSpecificationSheetTest, ModeSeparatorAndNullValue)
{
    sheet->setMode(ExporterSpecificationSheet::ColumnBased);
    EXPECT_EQ(sheet->m_stackedWidget->currentIndex(), 1);
    EXPECT_FALSE(sheet->m_separatorCombo->isEnabled());
    EXPECT_EQ(sheet->m_attributeTable->partner(), sheet->m_columnTable);
    sheet->setMode(ExporterSpecificationSheet::Mode(7));
    EXPECT_EQ(sheet->mode(), ExporterSpecificationSheet::ColumnBased);
    sheet->setMode(ExporterSpecificationSheet::FieldBased);
    EXPECT_TRUE(sheet->m_separatorCombo->isEnabled());

    sheet->setSeparator(ExporterSpecificationSheet::CommaSeparator);
    EXPECT_EQ(sheet->separator(), ExporterSpecificationSheet::CommaSeparator);
    sheet->setSeparator(ExporterSpecificationSheet::Separator(9));
    EXPECT_EQ(sheet->separator(), ExporterSpecificationSheet::TabSeparator);
    sheet->m_separatorCombo->setCurrentIndex(-1);
    EXPECT_EQ(sheet->separator(), ExporterSpecificationSheet::TabSeparator);

    sheet->m_nullEdit->setText("-999");
    EXPECT_EQ(sheet->null(), "");
    sheet->m_nullCheck->setChecked(true);
    EXPECT_TRUE(sheet->m_nullEdit->isEnabled());
    EXPECT_EQ(sheet->null(), "-999");
}

TEST_F(ExporterSpecificationSheetTest, AttributeListOffersCoordinatesAndFoldsCompoundNames)
{
    sheet->model = {attributeNamed("Z"), attributeNamed("X"), attributeNamed("i"), attributeNamed("j"),
        attributeNamed("Well:Top"), attributeNamed("Well:Base"), attributeNamed("Age")};
    sheet->activate();
    EXPECT_EQ(listed(), (QStringList {"X", "Z", "Age", "Well...", "i", "j"}));

    sheet->m_gridIndices = true;
    sheet->populateAttributes();
    EXPECT_EQ(listed(), (QStringList {"i", "j", "X", "Z", "Age", "Well..."}));
    QTableWidgetItem* folder = sheet->m_attributeTable->item(5, 0);
    EXPECT_EQ(folder->data(Qt::UserRole).toInt(), ExporterSpecificationSheet::CompoundParent);
    EXPECT_EQ(folder->data(Qt::UserRole + 1).toString(), "Well");
    EXPECT_EQ(int(folder->flags()), 33);
    EXPECT_EQ(int(sheet->m_attributeTable->item(0, 0)->flags()), 37);
    EXPECT_EQ(sheet->m_attributeTable->item(0, 0)->data(Qt::UserRole).toInt(),
        ExporterSpecificationSheet::NonAttribute);

    emit sheet->m_attributeTable->itemDoubleClicked(folder);
    EXPECT_EQ(sheet->m_currentParent, "Well");
    EXPECT_EQ(listed(), (QStringList {"..", "Base", "Top"}));
    EXPECT_EQ(sheet->m_attributeTable->item(2, 0)->data(Qt::UserRole + 1).toString(), "Well:Top");

    // Selecting the ".." item moves nothing; a child does.
    sheet->m_attributeTable->setCurrentCell(0, 0);
    EXPECT_FALSE(sheet->m_toFieldButton->isEnabled());
    sheet->m_attributeTable->setCurrentCell(2, 0);
    EXPECT_TRUE(sheet->m_toFieldButton->isEnabled());
    sheet->m_toFieldButton->click();
    EXPECT_EQ(columnTexts(sheet->m_fieldTable, 0), QStringList {"Well:Top"});
    EXPECT_EQ(listed(), (QStringList {"..", "Base"}));

    emit sheet->m_attributeTable->itemDoubleClicked(sheet->m_attributeTable->item(0, 0));
    EXPECT_EQ(sheet->m_currentParent, "");
    EXPECT_EQ(listed(), (QStringList {"i", "j", "X", "Z", "Age", "Well..."}));

    // The level survives leaving the sheet and coming back.
    emit sheet->m_attributeTable->itemDoubleClicked(sheet->m_attributeTable->item(5, 0));
    sheet->deactivate();
    sheet->activate();
    EXPECT_EQ(listed(), (QStringList {"..", "Base"}));
}

TEST_F(ExporterSpecificationSheetTest, AddedRowsFollowEachOtherAndPushLaterRowsRight)
{
    sheet->model
        = {attributeNamed("A", 5), attributeNamed("B", 4), attributeNamed("C", 3), attributeNamed("D", 6)};
    sheet->activate();
    sheet->addAttributeToSpec(0, sheet->m_attributes["A"]);
    sheet->addAttributeToSpec(1, sheet->m_attributes["B"]);
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 1), (QStringList {"0", "6"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 2), (QStringList {"5", "10"}));

    // Inserted in front: the later rows keep their spans and move right.
    sheet->addAttributeToSpec(1, sheet->m_attributes["C"]);
    EXPECT_EQ(columnTexts(sheet->m_fieldTable, 0), (QStringList {"A", "C", "B"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 1), (QStringList {"0", "6", "10"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 2), (QStringList {"5", "9", "14"}));
    ASSERT_EQ(sheet->size(), 3);
    EXPECT_EQ(sheet->m_rows[2].name(), "B");
    EXPECT_EQ(sheet->m_rows[2].start(), 10);

    // A row that already starts far enough right stops the pushing.
    sheet->m_columnTable->item(2, 1)->setText("40");
    sheet->m_columnTable->item(2, 2)->setText("44");
    sheet->addAttributeToSpec(2, sheet->m_attributes["D"]);
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 1), (QStringList {"0", "6", "10", "40"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 2), (QStringList {"5", "9", "16", "44"}));

    // A second row of a name adds nothing; rows out of range are clamped.
    sheet->addAttributeToSpec(99, sheet->m_attributes["A"]);
    EXPECT_EQ(sheet->size(), 4);
    EXPECT_EQ(columnTexts(sheet->m_fieldTable, 1), (QStringList {"5", "3", "6", "4"}));

    sheet->deleteAttributeFromSpec(sheet->m_attributes["C"]);
    EXPECT_EQ(columnTexts(sheet->m_fieldTable, 0), (QStringList {"A", "D", "B"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 1), (QStringList {"0", "10", "40"}))
        << "later rows keep columns";
    EXPECT_EQ(sheet->m_rows[1].name(), "D");
}

TEST_F(ExporterSpecificationSheetTest, FieldsAreLaidOutByOrderAndRunningColumn)
{
    sheet->model = {attributeNamed("alpha"), attributeNamed("beta"), attributeNamed("gamma"),
        attributeNamed("delta"), attributeNamed("omega")};
    impAttribute alpha = attributeNamed("alpha", 4);
    alpha.order = 1;
    impAttribute beta = attributeNamed("beta", 6);
    beta.order = 1;
    impAttribute gamma = attributeNamed("gamma", 5);
    gamma.order = -1;
    impAttribute delta = attributeNamed("delta", 3);
    delta.order = 0;
    delta.start = 2;
    delta.end = 4;
    impAttribute missing = attributeNamed("missing");
    missing.order = 0;
    for (const impAttribute& field : {alpha, beta, gamma, delta, missing})
        sheet->addField(field);
    sheet->activate();
    EXPECT_EQ(columnTexts(sheet->m_fieldTable, 0), (QStringList {"delta", "beta", "alpha", "gamma"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 1), (QStringList {"2", "5", "12", "17"}));
    EXPECT_EQ(columnTexts(sheet->m_columnTable, 2), (QStringList {"4", "11", "16", "22"}));
    EXPECT_TRUE(sheet->hasAttribute("missing"));

    sheet->deactivate();
    EXPECT_FALSE(sheet->hasAttribute("missing")) << "a field without a row is dropped on leaving";
    ASSERT_EQ(sheet->size(), 4);
    const impAttribute second = sheet->field(1);
    EXPECT_EQ(second.name, "beta");
    EXPECT_EQ(second.order, 1);
    EXPECT_EQ(second.start, 5);
    EXPECT_EQ(second.end, 11);
    EXPECT_EQ(second.width, 6);
    EXPECT_EQ(sheet->field(7).name, "") << "a row without a field gives the default";
    EXPECT_EQ(sheet->field(7).typeId, -5);
    EXPECT_EQ(listed(), QStringList {"omega"});
}

TEST_F(ExporterSpecificationSheetTest, EditsKeepBothTablesAndTheRowsInStep)
{
    sheet->model = {attributeNamed("A", 5, 2), attributeNamed("B", 4, 3)};
    sheet->activate();
    sheet->addAttributeToSpec(0, sheet->m_attributes["A"]);
    sheet->addAttributeToSpec(1, sheet->m_attributes["B"]);

    sheet->m_fieldTable->item(0, 2)->setText("6");
    EXPECT_EQ(sheet->m_columnTable->item(0, 3)->text(), "6");
    EXPECT_EQ(sheet->m_rows[0].precision(), 6);
    sheet->m_columnTable->item(1, 3)->setText("1");
    EXPECT_EQ(sheet->m_fieldTable->item(1, 2)->text(), "1");

    sheet->m_columnTable->item(1, 1)->setText("8 ");
    EXPECT_EQ(sheet->m_rows[1].start(), 8);
    EXPECT_EQ(sheet->m_columnTable->item(1, 1)->text(), "8") << "written back as an integer";
    EXPECT_EQ(sheet->m_rows[1].width(), 4) << "ranges and widths are independent";
    sheet->m_fieldTable->item(1, 1)->setText("9");
    EXPECT_EQ(sheet->m_rows[1].width(), 9);
    EXPECT_EQ(sheet->m_rows[1].end(), 10);

    sheet->m_fieldTable->item(0, 0)->setText("Renamed");
    EXPECT_EQ(sheet->m_columnTable->item(0, 0)->text(), "Renamed");
    EXPECT_EQ(sheet->m_rows[0].name(), "Renamed");
}

TEST_F(ExporterSpecificationSheetTest, ArrowButtonsMoveAttributesInAndOut)
{
    sheet->model = {attributeNamed("X"), attributeNamed("Porosity")};
    sheet->activate();
    sheet->m_attributeTable->setCurrentCell(1, 0);
    sheet->m_toFieldButton->click();
    EXPECT_EQ(columnTexts(sheet->m_fieldTable, 0), QStringList {"Porosity"});
    EXPECT_EQ(listed(), QStringList {"X"});

    sheet->m_fieldTable->selectRow(0);
    EXPECT_TRUE(sheet->m_toAttributeButton->isEnabled());
    sheet->m_toAttributeButton->click();
    EXPECT_EQ(sheet->m_fieldTable->rowCount(), 0);
    EXPECT_EQ(listed(), (QStringList {"X", "Porosity"}));
    EXPECT_FALSE(sheet->m_toAttributeButton->isEnabled());
}

TEST_F(ExporterSpecificationSheetTest, CoordinatesAndCompoundNames)
{
    const struct
    {
        const char* name;
        const char* type;
        int typeId, order, start, end, precision;
    } cases[] = {{"X", "double", -1, 0, 1, 10, 4}, {"Y", "double", -2, 1, 11, 20, 4},
        {"Z", "double", -3, 2, 21, 30, 4}, {"i", "int", -4, 3, 1, 10, 0}, {"j", "int", -5, 4, 11, 20, 0}};
    for (const auto& c : cases) {
        impAttribute attribute;
        attribute.addAs = impAttribute::AddAsObject;
        sheet->getNonAttribute(c.name, attribute);
        EXPECT_EQ(attribute.name, c.name);
        EXPECT_EQ(attribute.value, c.name);
        EXPECT_EQ(attribute.type, c.type);
        EXPECT_EQ(attribute.typeId, c.typeId);
        EXPECT_EQ(attribute.order, c.order);
        EXPECT_EQ(attribute.start, c.start);
        EXPECT_EQ(attribute.end, c.end);
        EXPECT_EQ(attribute.width, 9);
        EXPECT_EQ(attribute.precision, c.precision);
        EXPECT_EQ(attribute.addAs, impAttribute::AddAsObject);
    }
    impAttribute untouched;
    sheet->getNonAttribute("W", untouched);
    EXPECT_EQ(untouched.typeId, -5);

    EXPECT_TRUE(ExporterSpecificationSheet::isCompoundAttribute("Well:Top:2"));
    EXPECT_EQ(ExporterSpecificationSheet::getParentName("Well:Top:2"), "Well");
    EXPECT_EQ(ExporterSpecificationSheet::getChildName("Well:Top:2"), "Top:2");
    EXPECT_EQ(ExporterSpecificationSheet::getChildName("Age"), "Age");
}

// Answers the sheet's format-file dialog with a path, and records the
// dialog's caption and filters.
struct FormatDialog
{
    explicit FormatDialog(const QString& path)
        : answer([this, path](QFileDialog* dialog) {
            caption = dialog->windowTitle();
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            chooseFile(dialog, path);
        })
    {
    }
    QString caption;
    QStringList filters;
    QString folder;
    DialogAnswer<QFileDialog> answer;
};

TEST_F(ExporterSpecificationSheetTest, FormatFilesSaveAndLoadTheSpecification)
{
    QTemporaryDir dir;
    impAttribute x;
    sheet->getNonAttribute("X", x);
    sheet->model = {x, attributeNamed("Age", 7, 1), attributeNamed("Porosity", 8, 3)};
    sheet->activate();
    sheet->setMode(ExporterSpecificationSheet::ColumnBased);
    sheet->addAttributeToSpec(0, sheet->m_attributes["Porosity"]);
    sheet->addAttributeToSpec(1, sheet->m_attributes["X"]);
    sheet->addAttributeToSpec(2, sheet->m_attributes["Age"]);
    {
        FormatDialog dialog(dir.filePath("layout.RKF"));
        sheet->m_saveFormatButton->click();
        ASSERT_TRUE(dialog.answer.seen());
        EXPECT_EQ(dialog.caption, "Save Format File");
        EXPECT_EQ(dialog.filters, QStringList {"RKX Format (*.rkf)"});
        EXPECT_EQ(dialog.folder, QDir::homePath());
    }
    const QString saved = dir.filePath("layout.RKF.rkf");
    std::unique_ptr<FormatFile> written(FormatFile::read(saved));
    ASSERT_TRUE(written) << "a letter-case ending gets .rkf again";
    EXPECT_EQ(written->type(), FormatFile::ColumnBased);
    EXPECT_EQ(written->name(), saved);
    ASSERT_EQ(written->size(), 3);
    QSettings settings;
    EXPECT_EQ(
        settings.value("ExporterSpecificationSheetspecification/directory").toString(), dir.path() + "/");

    // A fresh sheet whose model lacks Age: it is created, X is not.
    TestSpecificationSheet fresh(&wizard);
    fresh.model = {attributeNamed("Porosity")};
    fresh.activate();
    {
        FormatDialog dialog(saved);
        fresh.m_loadFormatButton->click();
        ASSERT_TRUE(dialog.answer.seen());
        EXPECT_EQ(dialog.caption, "Load Format File");
        EXPECT_EQ(dialog.filters,
            (QStringList {"Format File (*.rkf *.fmt)", "RKX Format (*.rkf)", "Landmark Format (*.fmt)",
                "All Files (*.*)"}));
        EXPECT_EQ(dialog.folder, dir.path());
    }
    EXPECT_EQ(fresh.mode(), ExporterSpecificationSheet::ColumnBased);
    ASSERT_EQ(fresh.created.size(), 1u);
    EXPECT_EQ(fresh.created[0].name, "Age");
    EXPECT_EQ(columnTexts(fresh.m_columnTable, 0), (QStringList {"Porosity", "Age"}))
        << "X is not in the model";
    EXPECT_EQ(columnTexts(fresh.m_columnTable, 1), (QStringList {"0", "19"}));
    EXPECT_TRUE(fresh.hasAttribute("X"));

    // An unreadable file changes nothing.
    const QString broken = dir.filePath("broken.rkf");
    QFile(broken).open(QIODevice::WriteOnly);
    {
        FormatDialog dialog(broken);
        fresh.m_loadFormatButton->click();
        ASSERT_TRUE(dialog.answer.seen());
    }
    EXPECT_EQ(fresh.m_columnTable->rowCount(), 2);
}

// A format file that cannot be written is reported, not taken for saved.
TEST_F(ExporterSpecificationSheetTest, FormatFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    // The name the sheet will write is taken by a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.rkf"));
    sheet->model = {attributeNamed("Age", 7, 1)};
    sheet->activate();
    sheet->addAttributeToSpec(0, sheet->m_attributes["Age"]);
    QString warning;
    DialogAnswer<QMessageBox> box([&warning](QMessageBox* message) {
        warning = message->text();
        message->accept();
    });
    FormatDialog dialog(dir.filePath("taken"));
    sheet->m_saveFormatButton->click();
    ASSERT_TRUE(dialog.answer.seen());
    ASSERT_TRUE(box.seen());
    EXPECT_TRUE(warning.startsWith("The format file could not be written:")) << warning.toStdString();
    EXPECT_TRUE(warning.endsWith("taken.rkf")) << warning.toStdString();
    // The folder the dialog remembered is not for the tests after this one.
    QSettings().remove("ExporterSpecificationSheetspecification");
}

} // namespace
