#include "readers/gui/CheckshotOptionsWidget.h"
#include "readers/tests/DialogAnswer.h"
#include "readers/tests/FormDriving.h"
#include "readers/tests/QtPrinters.h"
#include "readers/gui/AsciiImportStartImportAtDialog.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

class CheckshotOptionsWidgetTest : public ::testing::Test
{
protected:
    // `rows` lines of `columns` comma-separated cells "r<row>c<column>",
    // counted from 1.
    QString table(const QString& name, int rows, int columns)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream out(&file);
            for (int r = 1; r <= rows; ++r) {
                QStringList cells;
                for (int c = 1; c <= columns; ++c)
                    cells << QStringLiteral("r%1c%2").arg(r).arg(c);
                out << cells.join(',') << '\n';
            }
        }
        return path;
    }

    static QString cell(const CheckshotOptionsWidget& form, int row, int column)
    {
        const QTableWidgetItem* item = form.m_preview_table->item(row, column);
        return item ? item->text() : QString();
    }

    static impLineOptions commaSeparated()
    {
        impLineOptions lines;
        lines.delimiters = ",";
        return lines;
    }

    QTemporaryDir dir;
};

TEST_F(CheckshotOptionsWidgetTest, FreshFormShowsFirstItemsWhileTheRecordKeepsItsDefaults)
{
    CheckshotOptionsWidget form;
    EXPECT_EQ(form.windowTitle(), "Generic ASCII Import Options");
    EXPECT_EQ(itemsOf(form.m_z_units_combo), QStringList({"Metres", "Feet"}));
    EXPECT_EQ(itemsOf(form.m_time_units_combo), QStringList({"MilliSeconds", "Seconds"}));
    EXPECT_EQ(itemsOf(form.m_velocity_type_combo), QStringList({"OWT", "TWT"}));
    EXPECT_EQ(itemsOf(form.m_velocity_units_combo), QStringList({"Metres per sec", "Feet per sec"}));
    EXPECT_EQ(form.m_time_units_combo->currentText(), "MilliSeconds");
    EXPECT_EQ(form.m_xy_units_label->text(), "Depth : ");
    EXPECT_EQ(form.m_velocity_units_label->text(), "Velocity : ");

    EXPECT_EQ(form.get_options().zUnits, 1);
    EXPECT_EQ(form.get_options().zDirection, 64);
    EXPECT_EQ(form.get_options().xyUnits, 1);
    EXPECT_FALSE(form.get_options().useConstantZ);
    // Unlike the well form, the mode is not the form's business.
    EXPECT_EQ(form.get_options().mode, impOptions().mode);

    EXPECT_TRUE(form.m_sep_tab_button->isChecked());
    EXPECT_FALSE(form.m_sep_space_button->isChecked());
    EXPECT_FALSE(form.m_sep_multiple_checkbox->isChecked());
    EXPECT_TRUE(form.m_null_switch->isChecked());
    EXPECT_EQ(form.m_null_edit->text(), "1.0E37");
    EXPECT_EQ(form.m_start_spinbox->value(), 1);
    EXPECT_EQ(form.m_preview_table->rowCount(), 0);
    EXPECT_TRUE(form.m_preview_table->verticalHeader()->isHidden());

    QWidget parent;
    CheckshotOptionsWidget child(&parent);
    EXPECT_EQ(child.parentWidget(), &parent);
}

TEST_F(CheckshotOptionsWidgetTest, ShownRecordIsKeptAsGivenUntilTheUserChooses)
{
    impOptions given;
    given.zUnits = 1;
    given.mode = 2;
    CheckshotOptionsWidget form;
    form.set_options(given);
    EXPECT_EQ(form.m_time_units_combo->currentText(), "MilliSeconds");
    EXPECT_EQ(form.get_options().zUnits, 1);
    EXPECT_EQ(given.zUnits, 1);
    EXPECT_EQ(given.mode, 2);
    EXPECT_EQ(form.get_options().mode, 2);

    choose(form.m_time_units_combo, "Seconds");
    EXPECT_EQ(form.get_options().zUnits, 6);
    choose(form.m_time_units_combo, "MilliSeconds");
    EXPECT_EQ(form.get_options().zUnits, 7);
}

TEST_F(CheckshotOptionsWidgetTest, ShownRecordSelectsItsItems)
{
    struct Case
    {
        int xy, z, direction;
        bool feetPerSecond;
        QStringList shown;
    };
    for (const Case& c : {Case {2, 6, 128, true, {"Feet", "Seconds", "TWT", "Feet per sec"}},
             Case {1, 7, 64, false, {"Metres", "MilliSeconds", "OWT", "Metres per sec"}},
             Case {5, 1, 0, false, {"Metres", "MilliSeconds", "OWT", "Metres per sec"}}}) {
        impOptions given;
        given.xyUnits = c.xy;
        given.zUnits = c.z;
        given.zDirection = c.direction;
        given.useConstantZ = c.feetPerSecond;
        CheckshotOptionsWidget form;
        form.set_options(given);
        EXPECT_EQ(QStringList({form.m_z_units_combo->currentText(), form.m_time_units_combo->currentText(),
                      form.m_velocity_type_combo->currentText(), form.m_velocity_units_combo->currentText()}),
            c.shown);
        EXPECT_EQ(form.get_options().xyUnits, c.xy);
        EXPECT_EQ(form.get_options().zDirection, c.direction);
    }
}

TEST_F(CheckshotOptionsWidgetTest, ChosenUnitsRewriteAllUnitFields)
{
    impOptions given;
    given.usingLatLong = true;
    given.zUnits = 1;
    CheckshotOptionsWidget form;
    form.set_options(given);

    choose(form.m_velocity_type_combo, "TWT");
    EXPECT_EQ(form.get_options().zDirection, 128);
    // The whole group is read, so the time shown is stored as well.
    EXPECT_EQ(form.get_options().zUnits, 7);
    EXPECT_FALSE(form.get_options().usingLatLong);

    choose(form.m_velocity_units_combo, "Feet per sec");
    EXPECT_TRUE(form.get_options().useConstantZ);
    choose(form.m_z_units_combo, "Feet");
    EXPECT_EQ(form.get_options().xyUnits, 2);
    choose(form.m_velocity_type_combo, "OWT");
    EXPECT_EQ(form.get_options().zDirection, 64);
    choose(form.m_z_units_combo, "Metres");
    EXPECT_EQ(form.get_options().xyUnits, 1);
}

TEST_F(CheckshotOptionsWidgetTest, PreviewHasAtLeast32AndAtMost256Columns)
{
    CheckshotOptionsWidget form;
    form.urls({table("three.csv", 2, 3)});
    impLineOptions lines = commaSeparated();
    form.set_line_options(lines);
    EXPECT_EQ(form.m_preview_table->columnCount(), 32);
    EXPECT_EQ(cell(form, 1, 2), "r2c3");
    EXPECT_EQ(form.windowTitle(), "Generic ASCII Import Options three.csv");

    form.urls({table("forty.csv", 2, 40)});
    form.update_preview();
    EXPECT_EQ(form.m_preview_table->columnCount(), 40);
    EXPECT_EQ(cell(form, 0, 39), "r1c40");

    form.urls({table("wide.csv", 1, 300)});
    form.update_preview();
    EXPECT_EQ(form.m_preview_table->columnCount(), 256);
}

TEST_F(CheckshotOptionsWidgetTest, NewLineOptionsRefreshSeparatorsAndPreviewButNotTheUnits)
{
    CheckshotOptionsWidget form;
    form.urls({table("shots.csv", 3, 4)});
    choose(form.m_z_units_combo, "Feet");
    form.update_preview();
    // Cut at tabs only, each line is one field.
    EXPECT_EQ(cell(form, 0, 0), "r1c1,r1c2,r1c3,r1c4");

    impLineOptions lines = commaSeparated();
    lines.line_attributes.resize(1);
    lines.line_attributes[0].name = "Depth";
    lines.line_attributes[0].type = "double";
    lines.line_attributes[0].order = 2;
    form.set_line_options(lines);
    EXPECT_TRUE(form.m_sep_comma_button->isChecked());
    EXPECT_FALSE(form.m_sep_tab_button->isChecked());
    EXPECT_EQ(cell(form, 0, 0), "r1c1");
    EXPECT_EQ(cell(form, 2, 3), "r3c4");
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(1)->text(), "Depth");
    EXPECT_EQ(form.m_z_units_combo->currentText(), "Feet");
    EXPECT_EQ(form.get_options().xyUnits, 2);
    EXPECT_EQ(form.get_line_options().delimiters, ",");
}

TEST_F(CheckshotOptionsWidgetTest, LineOptionsKeepTheirStartLine)
{
    CheckshotOptionsWidget form;
    form.urls({table("shots.csv", 6, 2)});
    impLineOptions lines = commaSeparated();
    lines.lines_to_skip = 3;
    form.set_line_options(lines);
    EXPECT_EQ(form.m_start_spinbox->value(), 4);
    EXPECT_EQ(cell(form, 0, 0), "r4c1");

    // Setting options starts again at the first line.
    impOptions given;
    form.set_options(given);
    EXPECT_EQ(form.m_start_spinbox->value(), 1);
    EXPECT_EQ(form.get_line_options().lines_to_skip, 0);
}

TEST_F(CheckshotOptionsWidgetTest, TypeRowAddsTwoRowsAboveTheFileRows)
{
    impLineOptions lines = commaSeparated();
    impAttribute time;
    time.name = "Time";
    time.order = 1;
    time.addAs = impAttribute::AddAsObject;
    lines.line_attributes = {time};
    CheckshotOptionsWidget form;
    form.setSupportAttributeAddAsType(true);
    EXPECT_TRUE(form.supportAttributeAddAsType());
    form.urls({table("shots.csv", 4, 2)});
    form.set_line_options(lines);
    // Four lines and the end row, below the type row and the empty row.
    EXPECT_EQ(form.m_preview_table->rowCount(), 7);
    EXPECT_EQ(cell(form, 0, 0), "Object");
    EXPECT_EQ(cell(form, 2, 0), "r1c1");
}

TEST_F(CheckshotOptionsWidgetTest, StartLineDialogAndSeparatorsWorkAsInTheWellForm)
{
    CheckshotOptionsWidget form;
    form.urls({table("shots.csv", 10, 2)});
    DialogAnswer<AsciiImportStartImportAtDialog> answer([](AsciiImportStartImportAtDialog* dialog) {
        dialog->table()->selectRow(6);
        dialog->accept();
    });
    QTest::mouseClick(form.m_start_button, Qt::LeftButton);
    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(form.m_start_spinbox->value(), 7);
    EXPECT_EQ(form.get_line_options().lines_to_skip, 6);
    EXPECT_EQ(cell(form, 0, 0), "r7c1,r7c2");

    form.m_sep_space_button->click();
    EXPECT_TRUE(form.m_sep_multiple_checkbox->isChecked());
    form.m_sep_comma_button->click();
    EXPECT_EQ(form.get_line_options().delimiters, "\t, ");
    EXPECT_EQ(cell(form, 0, 1), "r7c2");

    form.m_null_switch->click();
    EXPECT_FALSE(form.get_options().useNullValue);
    EXPECT_EQ(form.get_options().nullValue, "1.0E37");
    form.m_null_switch->click();
    form.m_null_edit->setText("-1");
    emit form.m_null_edit->editingFinished();
    EXPECT_EQ(form.get_options().nullValue, "-1");
    EXPECT_TRUE(form.get_options().useNullValue);
}

} // namespace
