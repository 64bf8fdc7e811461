#include "readers/gui/WellImportOptionsWidget.h"
#include "readers/tests/DialogAnswer.h"
#include "readers/tests/FormDriving.h"
#include "readers/tests/QtPrinters.h"
#include "readers/gui/AsciiImportStartImportAtDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The form with its protected hooks open to the test; counts the previews.
class Form : public WellImportOptionsWidget
{
public:
    using WellImportOptionsWidget::blankLabel;
    int previews = 0;

protected:
    void import_status_changed() override { ++previews; }
};

class WellImportOptionsWidgetTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
            QTextStream(&file) << text;
        return path;
    }

    // `rows` lines of `columns` tab-separated cells "r<row>c<column>",
    // counted from 1.
    QString table(const QString& name, int rows, int columns)
    {
        QString text;
        for (int r = 1; r <= rows; ++r) {
            QStringList cells;
            for (int c = 1; c <= columns; ++c)
                cells << QStringLiteral("r%1c%2").arg(r).arg(c);
            text += cells.join('\t') + '\n';
        }
        return write(name, text);
    }

    static QString cell(const WellImportOptionsWidget& form, int row, int column)
    {
        const QTableWidgetItem* item = form.m_preview_table->item(row, column);
        return item ? item->text() : QString();
    }

    static impAttribute column(const std::string& name, const std::string& type, int order,
        impAttribute::AddAsType target = impAttribute::AddAsDefault)
    {
        impAttribute attribute;
        attribute.name = name;
        attribute.type = type;
        attribute.order = order;
        attribute.addAs = target;
        return attribute;
    }

    QTemporaryDir dir;
};

TEST_F(WellImportOptionsWidgetTest, FreshFormShowsTheDefaultRecordsNotTheFormDescription)
{
    Form form;
    EXPECT_EQ(form.windowTitle(), "Generic ASCII Import Options");
    EXPECT_TRUE(form.m_sep_tab_button->isChecked());
    EXPECT_FALSE(form.m_sep_space_button->isChecked());
    EXPECT_FALSE(form.m_sep_multiple_checkbox->isChecked());
    EXPECT_FALSE(form.m_sep_comma_button->isChecked());
    EXPECT_EQ(form.m_xy_units_combo->currentText(), "Metres");
    EXPECT_EQ(form.m_z_units_combo->currentText(), "Metres");
    EXPECT_EQ(form.m_z_type_combo->currentText(), "Elevation");
    EXPECT_TRUE(form.m_deviation_zero_button->isChecked());
    EXPECT_EQ(form.m_well_curve_combo->currentText(), "Minimum Curvature");
    EXPECT_TRUE(form.m_well_curve_combo->isEnabled());
    EXPECT_TRUE(form.m_null_switch->isChecked());
    EXPECT_EQ(form.m_null_edit->text(), "1.0E37");
    EXPECT_FALSE(form.m_well_top_checkbox->isChecked());
    EXPECT_EQ(form.m_start_spinbox->value(), 1);
    EXPECT_EQ(form.m_start_spinbox->prefix(), "Line ");
    EXPECT_EQ(form.m_start_spinbox->maximum(), 250);
    EXPECT_FALSE(form.needs_projection());
    EXPECT_FALSE(form.supportAttributeAddAsType());
    EXPECT_FALSE(form.isWellCurve());

    EXPECT_EQ(form.get_options().mode, 4);
    EXPECT_EQ(form.get_line_options().delimiters, "\t");
    EXPECT_EQ(form.get_options().wellCurveConvention, 3);
    // Nothing is previewed while there are no files.
    EXPECT_EQ(form.previews, 0);
    EXPECT_EQ(form.m_preview_table->rowCount(), 0);
    EXPECT_TRUE(form.m_preview_table->verticalHeader()->isHidden());
    EXPECT_EQ(form.m_preview_table->horizontalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(form.startDialog()->parent(), &form);
}

TEST_F(WellImportOptionsWidgetTest, ChosenUnitsAndDirectionReachTheRecord)
{
    Form form;
    const std::vector<std::pair<QString, int>> xyItems {
        {"Metres", 1}, {"Kms", 5}, {"Inches", 0}, {"Feet", 2}, {"Miles", 3}};
    for (const auto& [text, code] : xyItems) {
        choose(form.m_xy_units_combo, text);
        EXPECT_EQ(form.get_options().xyUnits, code) << text.toStdString();
        EXPECT_FALSE(form.get_options().usingLatLong);
    }
    const std::vector<std::pair<QString, int>> zItems {{"Metres", 1}, {"Kms", 5}, {"Inches", 0}, {"Feet", 2},
        {"Miles", 3}, {"MilliSeconds", 7}, {"Seconds", 6}};
    for (const auto& [text, code] : zItems) {
        choose(form.m_z_units_combo, text);
        EXPECT_EQ(form.get_options().zUnits, code) << text.toStdString();
    }
    choose(form.m_z_type_combo, "Depth");
    EXPECT_EQ(form.get_options().zDirection, 128);
    choose(form.m_z_type_combo, "Elevation");
    EXPECT_EQ(form.get_options().zDirection, 64);

    form.get_options().useConstantZ = true;
    form.get_options().constantZ = 12.0;
    form.m_well_top_checkbox->click();
    EXPECT_TRUE(form.get_line_options().first_vertex_is_well_top);
    EXPECT_FALSE(form.get_options().useConstantZ);
    EXPECT_EQ(form.get_options().constantZ, 0.0);
}

TEST_F(WellImportOptionsWidgetTest, LatitudeAndLongitudeAreUnitOneWithTheirSwitch)
{
    Form form;
    choose(form.m_xy_units_combo, "Lat Long");
    EXPECT_EQ(form.get_options().xyUnits, 1);
    EXPECT_TRUE(form.get_options().usingLatLong);
    EXPECT_TRUE(form.needs_projection());

    impOptions given;
    given.usingLatLong = true;
    given.xyUnits = 5;
    Form shown;
    shown.set_options(given);
    EXPECT_EQ(shown.m_xy_units_combo->currentText(), "Lat Long");
    EXPECT_EQ(given.xyUnits, 1);
    EXPECT_TRUE(shown.needs_projection());
    EXPECT_EQ(shown.get_options().xyUnits, 1);
}

TEST_F(WellImportOptionsWidgetTest, VerticalWellAtNinetyDegreesForcesTangentialCurves)
{
    Form form;
    choose(form.m_well_curve_combo, "Radius of Curvature");
    EXPECT_EQ(form.get_options().wellCurveConvention, 4);

    form.m_deviation_minus_90_button->click();
    EXPECT_EQ(form.m_well_curve_combo->currentText(), "Tangential");
    EXPECT_FALSE(form.m_well_curve_combo->isEnabled());
    EXPECT_EQ(form.get_options().wellCurveConvention, 0);
    EXPECT_EQ(form.get_line_options().well_deviation_type, 1);

    form.m_deviation_plus_90_button->click();
    EXPECT_EQ(form.get_line_options().well_deviation_type, 2);
    EXPECT_FALSE(form.m_well_curve_combo->isEnabled());

    form.m_deviation_zero_button->click();
    EXPECT_EQ(form.get_line_options().well_deviation_type, 0);
    EXPECT_TRUE(form.m_well_curve_combo->isEnabled());
    choose(form.m_well_curve_combo, "Average Angle");
    EXPECT_EQ(form.get_options().wellCurveConvention, 1);
    choose(form.m_well_curve_combo, "Balanced Tangential");
    EXPECT_EQ(form.get_options().wellCurveConvention, 2);
}

TEST_F(WellImportOptionsWidgetTest, ShownDeviationSelectsTangentialAndDisablesTheCurveList)
{
    impLineOptions lines;
    lines.well_deviation_type = 2;
    Form form;
    form.set_line_options(lines);
    EXPECT_TRUE(form.m_deviation_plus_90_button->isChecked());
    EXPECT_EQ(form.m_well_curve_combo->currentText(), "Tangential");
    EXPECT_FALSE(form.m_well_curve_combo->isEnabled());
    EXPECT_EQ(form.get_options().wellCurveConvention, 0);

    // A deviation type outside 0 to 2 leaves buttons and list as they were.
    lines.well_deviation_type = 7;
    form.set_line_options(lines);
    EXPECT_TRUE(form.m_deviation_plus_90_button->isChecked());
    EXPECT_FALSE(form.m_well_curve_combo->isEnabled());

    lines.well_deviation_type = 0;
    form.set_line_options(lines);
    EXPECT_TRUE(form.m_deviation_zero_button->isChecked());
    EXPECT_TRUE(form.m_well_curve_combo->isEnabled());
}

TEST_F(WellImportOptionsWidgetTest, SpaceSwitchesOnTreatMultipleAsOne)
{
    Form form;
    form.m_sep_space_button->click();
    EXPECT_TRUE(form.m_sep_multiple_checkbox->isChecked());
    EXPECT_EQ(form.get_line_options().delimiters, "\t ");
    EXPECT_TRUE(form.get_line_options().multiple_delimiters);

    form.m_sep_space_button->click();
    EXPECT_TRUE(form.m_sep_multiple_checkbox->isChecked());
    EXPECT_EQ(form.get_line_options().delimiters, "\t");
    EXPECT_TRUE(form.get_line_options().multiple_delimiters);

    form.m_sep_multiple_checkbox->click();
    EXPECT_FALSE(form.get_line_options().multiple_delimiters);
}

TEST_F(WellImportOptionsWidgetTest, SeparatorsAreStoredInTheirFixedOrder)
{
    Form form;
    form.m_sep_tab_button->click();
    form.m_sep_semicolon_button->click();
    form.m_sep_comma_button->click();
    EXPECT_EQ(form.get_line_options().delimiters, ",;");
    form.m_sep_space_button->click();
    form.m_sep_tab_button->click();
    EXPECT_EQ(form.get_line_options().delimiters, "\t, ;");
}

TEST_F(WellImportOptionsWidgetTest, NullValueFollowsTheSwitchAndTheFinishedEdit)
{
    Form form;
    form.m_null_edit->setText("-999.25");
    emit form.m_null_edit->editingFinished();
    EXPECT_TRUE(form.get_options().useNullValue);
    EXPECT_EQ(form.get_options().nullValue, "-999.25");

    form.m_null_switch->click();
    EXPECT_FALSE(form.get_options().useNullValue);
    EXPECT_EQ(form.get_options().nullValue, "1.0E37");
    emit form.m_null_edit->editingFinished();
    EXPECT_EQ(form.get_options().nullValue, "1.0E37");

    form.m_null_switch->click();
    EXPECT_EQ(form.get_options().nullValue, "-999.25");
}

TEST_F(WellImportOptionsWidgetTest, ShownRecordIsNormalisedInPlace)
{
    struct Case
    {
        int xy, z, direction;
        int storedXy, storedZ, storedDirection;
        QString xyItem, zItem, directionItem;
    };
    for (const Case& c : {Case {9, 4, 0, 1, 1, 64, "Metres", "Metres", "Elevation"},
             Case {2, 7, 128, 2, 7, 128, "Feet", "MilliSeconds", "Depth"},
             Case {3, 6, 64, 3, 6, 64, "Miles", "Seconds", "Elevation"},
             Case {-1, 8, 1, 1, 1, 64, "Metres", "Metres", "Elevation"}}) {
        impOptions given;
        given.xyUnits = c.xy;
        given.zUnits = c.z;
        given.zDirection = c.direction;
        given.mode = 1;
        Form form;
        form.set_options(given);
        EXPECT_EQ(given.xyUnits, c.storedXy) << c.xy;
        EXPECT_EQ(given.zUnits, c.storedZ) << c.z;
        EXPECT_EQ(given.zDirection, c.storedDirection) << c.direction;
        EXPECT_EQ(given.mode, 4);
        EXPECT_EQ(form.m_xy_units_combo->currentText(), c.xyItem);
        EXPECT_EQ(form.m_z_units_combo->currentText(), c.zItem);
        EXPECT_EQ(form.m_z_type_combo->currentText(), c.directionItem);
        EXPECT_EQ(form.get_options().zDirection, c.storedDirection);
        EXPECT_EQ(form.get_options().mode, 4);
    }
}

TEST_F(WellImportOptionsWidgetTest, ShownRecordKeepsFieldsAndShowsCurveAndNullValue)
{
    impOptions given;
    given.wellCurveConvention = 2;
    given.useNullValue = false;
    given.nullValue = "-1";
    given.formatFileName = "wells.xml";
    Form form;
    form.set_options(given);
    EXPECT_EQ(form.m_well_curve_combo->currentText(), "Balanced Tangential");
    EXPECT_FALSE(form.m_null_switch->isChecked());
    EXPECT_EQ(form.m_null_edit->text(), "-1");
    EXPECT_EQ(form.get_options().formatFileName, "wells.xml");
    EXPECT_FALSE(form.get_options().useNullValue);

    // A curve code outside 0 to 4 leaves the list as it was.
    given.wellCurveConvention = 9;
    form.set_options(given);
    EXPECT_EQ(form.m_well_curve_combo->currentText(), "Balanced Tangential");
    EXPECT_EQ(form.get_options().wellCurveConvention, 9);
}

TEST_F(WellImportOptionsWidgetTest, SettingOptionsRestartsAtTheFirstLine)
{
    Form form;
    form.urls({table("five.txt", 5, 2)});
    form.m_start_spinbox->setValue(5);
    EXPECT_EQ(form.get_line_options().lines_to_skip, 4);
    EXPECT_EQ(cell(form, 0, 0), "r5c1");

    impOptions given;
    form.set_options(given);
    EXPECT_EQ(form.m_start_spinbox->value(), 1);
    EXPECT_EQ(form.get_line_options().lines_to_skip, 0);
}

TEST_F(WellImportOptionsWidgetTest, ProgramChangesDoNotRunTheSlots)
{
    impLineOptions lines;
    lines.delimiters = " ,";
    lines.multiple_delimiters = false;
    lines.first_vertex_is_well_top = true;
    Form form;
    form.set_line_options(lines);
    EXPECT_TRUE(form.m_sep_space_button->isChecked());
    EXPECT_TRUE(form.m_sep_comma_button->isChecked());
    EXPECT_FALSE(form.m_sep_tab_button->isChecked());
    EXPECT_FALSE(form.m_sep_multiple_checkbox->isChecked());
    EXPECT_TRUE(form.m_well_top_checkbox->isChecked());
    // The separator slot would have reordered them and switched on runs.
    EXPECT_EQ(form.get_line_options().delimiters, " ,");
    EXPECT_FALSE(form.get_line_options().multiple_delimiters);

    impOptions given;
    given.useNullValue = false;
    given.nullValue = "7";
    given.useConstantZ = true;
    form.set_options(given);
    form.set_interface_from_options();
    EXPECT_EQ(form.get_options().nullValue, "7");
    EXPECT_TRUE(form.get_options().useConstantZ);
}

TEST_F(WellImportOptionsWidgetTest, PreviewHasAtLeast120AndAtMost256Columns)
{
    Form form;
    form.urls({table("three.txt", 4, 3)});
    form.set_line_options(form.get_line_options());
    EXPECT_EQ(form.m_preview_table->columnCount(), 120);
    // Four lines and the empty row of the stream's end.
    EXPECT_EQ(form.m_preview_table->rowCount(), 5);
    EXPECT_EQ(cell(form, 0, 0), "r1c1");
    EXPECT_EQ(cell(form, 3, 2), "r4c3");
    EXPECT_EQ(form.m_preview_table->item(0, 3), nullptr);
    EXPECT_EQ(form.m_preview_table->item(0, 0)->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(form.windowTitle(), "Generic ASCII Import Options three.txt");

    form.urls({table("wide.txt", 2, 300)});
    form.update_preview();
    EXPECT_EQ(form.m_preview_table->columnCount(), 256);
    EXPECT_EQ(cell(form, 1, 255), "r2c256");
    EXPECT_EQ(form.windowTitle(), "Generic ASCII Import Options wide.txt");
    EXPECT_EQ(form.previews, 2);
}

TEST_F(WellImportOptionsWidgetTest, PreviewReadsAtMost500LinesAfterTheSkippedOnes)
{
    Form form;
    form.urls({table("long.txt", 700, 2)});
    form.m_start_spinbox->setValue(101);
    EXPECT_EQ(form.m_preview_table->rowCount(), 500);
    EXPECT_EQ(cell(form, 0, 0), "r101c1");
    EXPECT_EQ(cell(form, 499, 1), "r600c2");
}

TEST_F(WellImportOptionsWidgetTest, PreviewSkipsUnreadableFilesAndKeepsRowsOfFilesWithoutColumns)
{
    Form form;
    form.set_title("Wells");
    const QString empty = write("empty.txt", "");
    form.urls({dir.filePath("missing.txt"), empty, table("data.txt", 2, 3), table("other.txt", 9, 9)});
    form.update_preview();
    EXPECT_EQ(form.windowTitle(), "Wells data.txt");
    // One empty row of the empty file, then the two lines and the end row.
    ASSERT_EQ(form.m_preview_table->rowCount(), 4);
    EXPECT_EQ(cell(form, 0, 0), "");
    EXPECT_EQ(cell(form, 1, 0), "r1c1");

    form.urls({dir.filePath("missing.txt"), empty});
    form.update_preview();
    EXPECT_EQ(form.windowTitle(), "Wells");
    EXPECT_EQ(form.m_preview_table->columnCount(), 120);
    EXPECT_EQ(form.m_preview_table->rowCount(), 1);

    form.urls({});
    form.update_preview();
    EXPECT_EQ(form.m_preview_table->rowCount(), 0);
    EXPECT_EQ(form.m_preview_table->columnCount(), 120);
}

TEST_F(WellImportOptionsWidgetTest, HeaderNamesTheColumnsOfTheColumnDescriptions)
{
    impLineOptions lines;
    lines.line_attributes = {column("X", "double", 1), column("Well Name", "string", 3),
        column("Beyond", "int", 121), column("Before", "int", 0)};
    Form form;
    form.urls({table("named.txt", 2, 3)});
    form.set_line_options(lines);
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(0)->text(), "X");
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(0)->toolTip(), "double");
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(1)->text(), "");
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(2)->text(), "Well Name");
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(2)->toolTip(), "string");
    EXPECT_EQ(form.m_preview_table->columnCount(), 120);
    EXPECT_EQ(form.m_preview_table->horizontalHeaderItem(119)->text(), "");
}

TEST_F(WellImportOptionsWidgetTest, TypeRowAndEmptyRowComeBeforeTheFileRows)
{
    impLineOptions lines;
    lines.line_attributes = {column("X", "double", 1, impAttribute::AddAsVertex),
        column("Name", "string", 4, impAttribute::AddAsObject), column("Z", "double", 2)};
    Form form;
    form.setSupportAttributeAddAsType(true);
    form.urls({table("ten.txt", 9, 4)});
    form.set_line_options(lines);
    // Nine lines and the end row make ten collected rows.
    ASSERT_EQ(form.m_preview_table->rowCount(), 12);
    EXPECT_EQ(cell(form, 0, 0), "Vertex");
    EXPECT_EQ(cell(form, 0, 1), "Object");
    EXPECT_EQ(cell(form, 0, 2), "");
    EXPECT_EQ(form.m_preview_table->item(0, 3), nullptr);
    const QTableWidgetItem* type = form.m_preview_table->item(0, 1);
    EXPECT_EQ(type->toolTip(), "Controls if the attribute should be added to each vertex or each object");
    EXPECT_EQ(type->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(type->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(form.m_preview_table->item(1, 0), nullptr);
    EXPECT_EQ(cell(form, 2, 0), "r1c1");
    EXPECT_EQ(cell(form, 10, 3), "r9c4");
}

TEST_F(WellImportOptionsWidgetTest, AcceptedStartLineSkipsTheLinesAbove)
{
    Form form;
    form.urls({table("start.txt", 20, 2)});
    DialogAnswer<AsciiImportStartImportAtDialog> answer([](AsciiImportStartImportAtDialog* dialog) {
        dialog->table()->selectRow(4);
        dialog->accept();
    });
    QTest::mouseClick(form.m_start_button, Qt::LeftButton);
    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(form.m_start_spinbox->value(), 5);
    EXPECT_EQ(form.get_line_options().lines_to_skip, 4);
    EXPECT_EQ(cell(form, 0, 0), "r5c1");
}

TEST_F(WellImportOptionsWidgetTest, CancelledStartLineChangesNothing)
{
    Form form;
    form.urls({table("start.txt", 20, 2)});
    form.m_start_spinbox->setValue(3);
    const int previews = form.previews;
    DialogAnswer<AsciiImportStartImportAtDialog> answer([](AsciiImportStartImportAtDialog* dialog) {
        dialog->table()->selectRow(9);
        dialog->reject();
    });
    QTest::mouseClick(form.m_start_button, Qt::LeftButton);
    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(form.m_start_spinbox->value(), 3);
    EXPECT_EQ(form.get_line_options().lines_to_skip, 2);
    EXPECT_EQ(form.previews, previews);
}

TEST_F(WellImportOptionsWidgetTest, SelectWithoutFilesShowsNoDialog)
{
    Form form;
    form.urls({});
    // Should a dialog come up all the same, it is turned down so the test ends.
    DialogAnswer<AsciiImportStartImportAtDialog> answer(
        [](AsciiImportStartImportAtDialog* dialog) { dialog->reject(); });
    QTest::mouseClick(form.m_start_button, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_FALSE(answer.seen());
    EXPECT_EQ(form.startDialog()->table()->rowCount(), 0);
}

TEST_F(WellImportOptionsWidgetTest, KindOfWellDataDecidesWhichWellControlsShow)
{
    struct Case
    {
        int type;
        bool wellTop, deviation;
    };
    Form form;
    for (const Case& c : {Case {3, false, false}, Case {0, true, true}, Case {2, false, true},
             Case {1, false, false}, Case {6, false, true}, Case {8, false, false}, Case {7, false, true},
             Case {4, false, false}, Case {5, false, false}}) {
        form.get_options().wellImportType = c.type;
        form.set_interface_from_options();
        EXPECT_EQ(!form.m_well_top_checkbox->isHidden(), c.wellTop) << c.type;
        EXPECT_EQ(!form.m_well_group->isHidden(), c.deviation) << c.type;
        EXPECT_EQ(!form.m_well_curve_label->isHidden(), c.deviation) << c.type;
        EXPECT_EQ(!form.m_well_curve_combo->isHidden(), c.deviation) << c.type;
    }
    // Any other kind leaves them as they were.
    form.get_options().wellImportType = 2;
    form.set_interface_from_options();
    form.get_options().wellImportType = 42;
    form.set_interface_from_options();
    EXPECT_FALSE(form.m_well_group->isHidden());
    EXPECT_TRUE(form.m_well_top_checkbox->isHidden());
}

TEST_F(WellImportOptionsWidgetTest, FlagsAndBlankLabels)
{
    Form form;
    form.wellCurveOption(true);
    EXPECT_TRUE(form.isWellCurve());
    form.setSupportAttributeAddAsType(true);
    EXPECT_TRUE(form.supportAttributeAddAsType());
    EXPECT_TRUE(form.blankLabel(""));
    EXPECT_TRUE(form.blankLabel(" X"));
    EXPECT_FALSE(form.blankLabel("X "));
    bool blank = false;
    EXPECT_TRUE(QMetaObject::invokeMethod(
        &form, "blankLabel", Q_RETURN_ARG(bool, blank), Q_ARG(QString, QStringLiteral(" "))));
    EXPECT_TRUE(blank);
}

TEST(AsciiImportStartImportAtDialog, ListsAtMost250NumberedLinesWithTheFirstSelected)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        for (int i = 1; i <= 300; ++i)
            out << "line " << i << '\n';
    }
    AsciiImportStartImportAtDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Start Import at line:");
    QTableWidget* table = dialog.table();
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Number");
    EXPECT_EQ(dialog.get_start_at_line(), 1u);

    dialog.set_filename(path);
    ASSERT_EQ(table->rowCount(), 250);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Line No.");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Line Contents");
    EXPECT_EQ(table->item(0, 0)->text(), "1");
    EXPECT_EQ(table->item(249, 1)->text(), "line 250");
    EXPECT_FALSE(table->item(3, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(dialog.get_start_at_line(), 1u);
    table->selectRow(41);
    EXPECT_EQ(dialog.get_start_at_line(), 42u);

    // A file that does not open leaves the table empty.
    dialog.set_filename(dir.filePath("missing.txt"));
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(dialog.get_start_at_line(), 1u);
}

TEST(AsciiImportStartImportAtDialog, OverlongLinesAreCutWithoutLosingTheLinesAfterThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(10 * 1024 * 1024, 'x'));
        file.write("\nsecond\r\n");
        file.write(QByteArray(4096, 'y') + "\nlast");
    }
    AsciiImportStartImportAtDialog dialog;
    dialog.set_filename(path);
    QTableWidget* table = dialog.table();
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(0, 1)->text(), QString(4096, 'x'));
    EXPECT_EQ(table->item(1, 1)->text(), "second");
    EXPECT_EQ(table->item(2, 1)->text(), QString(4096, 'y'));
    EXPECT_EQ(table->item(3, 0)->text(), "4");
    EXPECT_EQ(table->item(3, 1)->text(), "last");
}

} // namespace
