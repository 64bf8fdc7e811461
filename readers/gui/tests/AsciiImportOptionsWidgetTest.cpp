#include "readers/gui/AsciiImportOptionsWidget.h"
#include "readers/tests/DialogAnswer.h"
#include "readers/tests/QtPrinters.h"
#include "readers/gui/AsciiImportStartImportAtDialog.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The page with its held state open to the test.
class Page : public AsciiImportOptionsWidget
{
public:
    using AsciiImportOptionsWidget::update_attribute;
    const impOptions& held() const { return import_options; }
};

class AsciiImportOptionsWidgetTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream(&file) << text;
        return path;
    }

    // A file of `rows` lines of `columns` tab-separated numbers.
    QString table(const QString& name, int rows, int columns)
    {
        QString text;
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << QString::number(r * 1000 + c);
            text += cells.join('\t') + '\n';
        }
        return write(name, text);
    }

    static QString cell(const Page& page, int row, int column)
    {
        const QTableWidgetItem* item = page.m_preview_table->item(row, column);
        return item ? item->text() : QString();
    }

    static impAttribute column(const std::string& name, const std::string& type, int order,
        impAttribute::AddAsType addAs = impAttribute::AddAsDefault)
    {
        impAttribute attribute;
        attribute.name = name;
        attribute.type = type;
        attribute.order = order;
        attribute.addAs = addAs;
        return attribute;
    }

    QTemporaryDir dir;
};

TEST_F(AsciiImportOptionsWidgetTest, StartsFromTheDefaultLineOptions)
{
    Page page;
    EXPECT_EQ(page.windowTitle(), "Generic ASCII Import Options");
    EXPECT_TRUE(page.m_sep_tab_button->isChecked());
    EXPECT_FALSE(page.m_sep_space_button->isChecked()) << "shown from the default line options";
    EXPECT_FALSE(page.m_sep_multiple_checkbox->isChecked());
    EXPECT_EQ(page.m_start_spinbox->value(), 1);
    EXPECT_FALSE(page.m_sampling_slider->isEnabled());
    EXPECT_EQ(page.m_sampling_slider->getMax(), 100);
    EXPECT_EQ(page.m_sampling_slider->getMin(), 0);
    EXPECT_TRUE(page.m_survey_list->isHidden());
    EXPECT_TRUE(page.m_survey_checkbox->isHidden());
    EXPECT_TRUE(page.m_z_units_constant_checkbox->isEnabled());
    EXPECT_FALSE(page.m_z_units_constant_spinbox->isEnabled());
    EXPECT_TRUE(page.isComplete());
    EXPECT_FALSE(page.needs_projection());
}

TEST_F(AsciiImportOptionsWidgetTest, PreviewShowsBetween32And256Columns)
{
    Page page;
    page.urls({dir.filePath("missing.txt"), table("wide.txt", 4, 300)});
    impLineOptions options;
    page.set_line_options(options);
    EXPECT_EQ(page.m_preview_table->columnCount(), 256);
    EXPECT_EQ(page.windowTitle(), "Generic ASCII Import Options wide.txt");
    EXPECT_EQ(cell(page, 0, 255), "255");

    page.urls({table("narrow.txt", 3, 3)});
    page.set_title("Wells");
    page.update_preview();
    EXPECT_EQ(page.m_preview_table->columnCount(), 32);
    EXPECT_EQ(page.windowTitle(), "Wells narrow.txt");
    EXPECT_EQ(cell(page, 2, 2), "2002");
    EXPECT_EQ(page.m_preview_table->item(0, 3), nullptr);
    EXPECT_EQ(page.m_preview_table->item(0, 0)->flags(), Qt::ItemIsEnabled);

    page.urls({dir.filePath("missing.txt")});
    page.set_title("Nothing");
    page.update_preview();
    EXPECT_EQ(page.m_preview_table->columnCount(), 32);
    EXPECT_EQ(page.m_preview_table->rowCount(), 2);
    EXPECT_EQ(page.windowTitle(), "Nothing");
}

TEST_F(AsciiImportOptionsWidgetTest, AddAsRowComesFirstWhenSupported)
{
    Page page;
    page.urls({table("three.txt", 3, 3)});
    impLineOptions options;
    options.line_attributes = {column("X", "double", 1, impAttribute::AddAsVertex),
        column("Name", "string", 3, impAttribute::AddAsObject), column("Z", "double", 2)};
    page.set_line_options(options);
    // Without add-as support the data start at row 0; the last two rows stay empty.
    EXPECT_EQ(page.m_preview_table->rowCount(), 4 + 2);
    EXPECT_EQ(cell(page, 0, 0), "0");
    EXPECT_EQ(page.m_preview_table->item(4, 0), nullptr);
    EXPECT_EQ(page.m_preview_table->horizontalHeaderItem(2)->text(), "Name");
    EXPECT_EQ(page.m_preview_table->horizontalHeaderItem(2)->toolTip(), "string");

    page.setSupportAttributeAddAsType(true);
    page.update_preview();
    EXPECT_EQ(cell(page, 0, 0), "Vertex");
    EXPECT_EQ(cell(page, 0, 1), "Object") << "by place in the list, not by column";
    EXPECT_EQ(cell(page, 0, 2), "");
    EXPECT_EQ(page.m_preview_table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(page.m_preview_table->item(1, 0), nullptr);
    EXPECT_EQ(cell(page, 2, 0), "0");
}

TEST_F(AsciiImportOptionsWidgetTest, SplitAttributesComeFromTextAndIntegerColumns)
{
    Page page;
    page.urls({table("three.txt", 3, 3)});
    impOptions options;
    options.mode = 1;
    page.set_options(options);
    impLineOptions lines;
    lines.line_attributes = {column("Horizon", "string", 3), column("Well", "int", 0),
        column("Far", "string", 40), column("Depth", "double", 2)};
    page.set_line_options(lines);
    EXPECT_EQ(page.splitAttributes().count("Well"), 1u);
    EXPECT_EQ(page.splitAttributes().count("Far"), 1u);
    EXPECT_EQ(page.splitAttributes().count("Depth"), 0u);
    // Only attributes heading a column are offered.
    ASSERT_EQ(page.m_split_attribute_combo_box->count(), 1);
    EXPECT_EQ(page.m_split_attribute_combo_box->itemText(0), "Horizon");
    EXPECT_FALSE(page.m_split_attribute_combo_box->isHidden());

    page.update_attribute("Depth", "double");
    EXPECT_EQ(page.m_split_attribute_combo_box->count(), 2);
    page.update_attribute("Depth", "color");
    EXPECT_EQ(page.m_split_attribute_combo_box->count(), 1);

    page.m_split_attribute_check_box->setChecked(true);
    EXPECT_EQ(page.held().splitAttribute, "Horizon");
    page.m_split_attribute_check_box->setChecked(false);
    EXPECT_EQ(page.held().splitAttribute, "");

    page.m_object_type_combo_box->setCurrentText("Meshes");
    EXPECT_TRUE(page.m_split_attribute_combo_box->isHidden());
}

TEST_F(AsciiImportOptionsWidgetTest, TimeUnitsTurnZIntoDepthOnce)
{
    Page page;
    const auto choose = [&page](const QString& text) {
        const int index = page.m_z_units_combo->findText(text);
        page.m_z_units_combo->setCurrentIndex(index);
        emit page.m_z_units_combo->activated(index);
    };
    choose("Seconds");
    EXPECT_EQ(page.held().zUnits, 6);
    EXPECT_EQ(page.held().zDirection, 128);
    EXPECT_EQ(page.m_z_type_combo->currentText(), "Depth");

    page.m_z_type_combo->setCurrentIndex(0);
    emit page.m_z_type_combo->activated(0);
    EXPECT_EQ(page.held().zDirection, 64);
    choose("MilliSeconds");
    EXPECT_EQ(page.held().zUnits, 7);
    EXPECT_EQ(page.m_z_type_combo->currentText(), "Elevation") << "already a time unit";
}

TEST_F(AsciiImportOptionsWidgetTest, UnitChangesUpdateTheOptions)
{
    Page page;
    const int latLong = page.m_xy_units_combo->findText("Lat Long");
    page.m_xy_units_combo->setCurrentIndex(latLong);
    emit page.m_xy_units_combo->activated(latLong);
    EXPECT_EQ(page.held().xyUnits, 1);
    EXPECT_TRUE(page.held().usingLatLong);
    EXPECT_TRUE(page.needs_projection());

    page.m_xy_units_combo->setCurrentIndex(3);
    emit page.m_xy_units_combo->activated(3);
    EXPECT_EQ(page.held().xyUnits, 2);
    EXPECT_FALSE(page.held().usingLatLong);

    page.m_z_units_constant_checkbox->setChecked(true);
    EXPECT_TRUE(page.m_z_units_constant_spinbox->isEnabled());
    page.m_z_units_constant_spinbox->setValue(-1200);
    EXPECT_TRUE(page.held().useConstantZ);
    EXPECT_DOUBLE_EQ(page.held().constantZ, -1200.0);
}

TEST_F(AsciiImportOptionsWidgetTest, SeparatorsRebuildThePreview)
{
    Page page;
    page.urls({write("commas.txt", "1,2,3\n4,5,6\n")});
    impLineOptions options;
    page.set_line_options(options);
    EXPECT_EQ(cell(page, 0, 0), "1,2,3");

    page.m_sep_comma_button->setChecked(true);
    EXPECT_EQ(page.get_line_options().delimiters, "\t,");
    EXPECT_EQ(cell(page, 0, 2), "3");

    page.m_sep_space_button->setChecked(true);
    EXPECT_TRUE(page.m_sep_multiple_checkbox->isChecked());
    EXPECT_TRUE(page.get_line_options().multiple_delimiters);
    EXPECT_EQ(page.get_line_options().delimiters, "\t, ");
    page.m_sep_space_button->setChecked(false);
    EXPECT_TRUE(page.m_sep_multiple_checkbox->isChecked());
}

TEST_F(AsciiImportOptionsWidgetTest, OrientationDataAreNeverSampled)
{
    Page page;
    page.m_sampling_switch->setChecked(true);
    EXPECT_TRUE(page.held().sampling);
    page.m_sampling_slider->setValue(40);
    EXPECT_DOUBLE_EQ(page.held().sampleRatio, 0.4);

    page.m_object_type_combo_box->setCurrentText("Fault Data");
    EXPECT_FALSE(page.m_sampling_switch->isEnabled());
    EXPECT_FALSE(page.m_sampling_slider->isEnabled());
    EXPECT_EQ(page.held().mode, 1);
    EXPECT_TRUE(page.held().createFaultData);

    page.m_object_type_combo_box->setCurrentText("Points");
    EXPECT_TRUE(page.m_sampling_switch->isEnabled());
    EXPECT_TRUE(page.m_sampling_slider->isEnabled());
    EXPECT_FALSE(page.held().createFaultData);
    EXPECT_TRUE(page.held().createGeorefData);

    page.m_object_type_combo_box->setCurrentText("Section Traces");
    EXPECT_EQ(page.held().mode, 2);
    EXPECT_TRUE(page.held().createPositionLines);

    page.m_sampling_switch->setChecked(false);
    EXPECT_DOUBLE_EQ(page.held().sampleRatio, 1.0);
}

TEST_F(AsciiImportOptionsWidgetTest, ShownOptionsAreNormalised)
{
    Page page;
    impOptions options;
    options.mode = 4;
    options.xyUnits = 4;
    options.zUnits = 9;
    options.zDirection = 7;
    options.useNullValue = true;
    options.nullValue = "-999";
    options.sampling = true;
    options.sampleRatio = 0.57;
    page.set_options(options);
    EXPECT_EQ(options.mode, 1);
    EXPECT_EQ(options.xyUnits, 1);
    EXPECT_EQ(options.zUnits, 1);
    EXPECT_EQ(options.zDirection, 64);
    EXPECT_EQ(page.m_object_type_combo_box->currentText(), "Points");
    EXPECT_EQ(page.m_sampling_slider->getValue(), 56);
    EXPECT_EQ(page.m_null_edit->text(), "-999");

    options.usingLatLong = true;
    options.xyUnits = 2;
    options.mode = 2;
    options.createClosedLines = true;
    options.zUnits = 7;
    options.zDirection = 128;
    page.set_options(options);
    EXPECT_EQ(options.xyUnits, 1);
    EXPECT_EQ(page.m_xy_units_combo->currentText(), "Lat Long");
    EXPECT_EQ(page.m_z_units_combo->currentText(), "MilliSeconds");
    EXPECT_EQ(page.m_z_type_combo->currentText(), "Depth");
    EXPECT_EQ(page.m_object_type_combo_box->currentText(), "Closed Lines");

    page.m_null_switch->setChecked(false);
    EXPECT_EQ(page.held().nullValue, "1.0E37");
    EXPECT_FALSE(page.held().useNullValue);
}

TEST_F(AsciiImportOptionsWidgetTest, ShownLineOptionsStartAtTheFirstLine)
{
    Page page;
    page.urls({table("rows.txt", 8, 2)});
    impLineOptions options;
    options.lines_to_skip = 5;
    options.delimiters = ",\t";
    page.set_line_options(options);
    EXPECT_EQ(page.m_start_spinbox->value(), 1);
    EXPECT_EQ(page.get_line_options().lines_to_skip, 0);
    EXPECT_TRUE(page.m_sep_comma_button->isChecked());
    EXPECT_EQ(cell(page, 0, 0), "0");

    page.m_start_spinbox->setValue(3);
    EXPECT_EQ(page.get_line_options().lines_to_skip, 2);
    EXPECT_EQ(cell(page, 0, 0), "2000");
}

TEST_F(AsciiImportOptionsWidgetTest, StartLineDialogSetsTheLinesToSkip)
{
    Page page;
    page.m_start_button->click();
    EXPECT_FALSE(page.startDialog()->isVisible()) << "nothing without files";

    page.urls({table("rows.txt", 8, 2)});
    DialogAnswer<AsciiImportStartImportAtDialog> answer([](AsciiImportStartImportAtDialog* dialog) {
        EXPECT_EQ(dialog->table()->rowCount(), 8);
        dialog->table()->selectRow(3);
        dialog->accept();
    });
    QTest::mouseClick(page.m_start_button, Qt::LeftButton);
    ASSERT_TRUE(answer.seen());
    EXPECT_EQ(page.m_start_spinbox->value(), 4);
    EXPECT_EQ(page.get_line_options().lines_to_skip, 3);
    EXPECT_EQ(cell(page, 0, 0), "3000");

    DialogAnswer<AsciiImportStartImportAtDialog> cancel([](AsciiImportStartImportAtDialog* dialog) {
        dialog->table()->selectRow(6);
        dialog->reject();
    });
    QTest::mouseClick(page.m_start_button, Qt::LeftButton);
    ASSERT_TRUE(cancel.seen());
    EXPECT_EQ(page.get_line_options().lines_to_skip, 3);
}

TEST_F(AsciiImportOptionsWidgetTest, ChosenSurveyNeedsLineAndTraceNumbers)
{
    Page page;
    rkSurveyCoordinates first;
    first.setName("North Block");
    rkSurveyCoordinates second;
    second.setName("South Block");
    page.setSurveys({first, second});
    EXPECT_EQ(page.m_survey_list->count(), 3);
    EXPECT_TRUE(page.m_survey_checkbox->isEnabled());
    page.m_survey_checkbox->setChecked(true);
    page.m_survey_list->setCurrentIndex(2);

    impLineOptions options;
    options.line_attributes = {column("Line Number", "int", 1), column("X", "double", 2)};
    page.set_line_options(options);
    EXPECT_FALSE(page.isComplete());
    EXPECT_TRUE(page.get_options().useSurvey);
    EXPECT_EQ(page.get_options().survey.name(), "South Block");

    options.line_attributes.push_back(column("Trace Number", "int", 3));
    page.set_line_options(options);
    EXPECT_TRUE(page.isComplete());
    options.line_attributes.back().name = "Line Number";
    page.set_line_options(options);
    EXPECT_TRUE(page.isComplete());

    page.m_survey_list->setCurrentIndex(0);
    EXPECT_FALSE(page.get_options().useSurvey);
    page.setSurveys({});
    EXPECT_FALSE(page.m_survey_checkbox->isEnabled());
}

} // namespace
