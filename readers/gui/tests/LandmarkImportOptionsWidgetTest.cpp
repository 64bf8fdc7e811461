#include "readers/gui/LandmarkImportOptionsWidget.h"
#include "readers/tests/DialogAnswer.h"
#include "readers/tests/FileDialogChoice.h"
#include "readers/tests/QtPrinters.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The page with its protected accessors open to the test.
class Page : public LandmarkImportOptionsWidget
{
public:
    using LandmarkImportOptionsWidget::object_type;
    using LandmarkImportOptionsWidget::set_format_file;
    using LandmarkImportOptionsWidget::set_null_value;
    using LandmarkImportOptionsWidget::type;

    // Chooses a data type as the user does.
    void choose(int index) { m_type_combo->setCurrentIndex(index); }
};

// Data type list positions.
constexpr int r5000Horizons3D = 0;
constexpr int r5000Faults = 4;
constexpr int owxWells = 7;
constexpr int r2003Horizons2D = 9;

TEST(LandmarkImportOptionsWidget, StartsWithThreeDimensionalR5000Horizons)
{
    Page page;
    EXPECT_EQ(page.windowTitle(), "Landmark Import Options");
    EXPECT_EQ(page.type(), 11);
    EXPECT_EQ(page.m_type_combo->count(), 10);
    EXPECT_EQ(page.m_type_combo->itemText(8), "3D Horizons (R2003 format)");
    EXPECT_FALSE(page.m_fault_combo->isEnabled());
    EXPECT_FALSE(page.m_create_surface_radio->isChecked());
    EXPECT_FALSE(page.m_create_datacloud_radio->isChecked());
    EXPECT_FALSE(page.m_create_lines_radio->isChecked());
    EXPECT_EQ(page.object_type(), 3);
    EXPECT_TRUE(page.m_well_group->isHidden());
    EXPECT_EQ(page.m_units->gdf_getZDirection(), 64);
    EXPECT_FALSE(page.m_null_switch->isChecked());
    EXPECT_FALSE(page.m_sampling_switch->isChecked());
    EXPECT_FALSE(page.m_sampling_slider->isEnabled());
    EXPECT_FALSE(page.m_format_edit->isEnabled());
    EXPECT_TRUE(page.is_complete());
}

TEST(LandmarkImportOptionsWidget, TwoDimensionalHorizonsCannotBeMeshes)
{
    Page page;
    page.m_create_surface_radio->setChecked(true);
    page.choose(r2003Horizons2D);
    EXPECT_TRUE(page.m_create_lines_radio->isChecked());
    EXPECT_FALSE(page.m_create_surface_radio->isEnabled());
    EXPECT_TRUE(page.m_fault_combo->isEnabled());
    page.choose(r5000Horizons3D);
    EXPECT_TRUE(page.m_create_surface_radio->isEnabled());
    EXPECT_TRUE(page.m_create_lines_radio->isChecked());
    EXPECT_FALSE(page.m_fault_combo->isEnabled());
}

TEST(LandmarkImportOptionsWidget, WellTypesHideObjectNullAndSamplingChoices)
{
    Page page;
    impOptions options;
    options.zDirection = 128;
    page.set_options(options);
    page.m_create_datacloud_radio->setChecked(true);
    EXPECT_EQ(page.m_units->gdf_getZDirection(), 128);

    page.choose(owxWells);
    EXPECT_TRUE(page.m_object_group->isHidden());
    EXPECT_TRUE(page.m_null_group->isHidden());
    EXPECT_TRUE(page.m_sampling_switch->isHidden());
    EXPECT_FALSE(page.m_well_group->isHidden());
    EXPECT_EQ(page.m_units->gdf_getZDirection(), 64);
    EXPECT_TRUE(page.m_units->depthButton()->isHidden());
    EXPECT_FALSE(page.m_format_custom_check->isEnabled());
    const impOptions& written = page.get_options();
    EXPECT_EQ(written.importType, 13);
    EXPECT_EQ(written.mode, 1);
    EXPECT_EQ(written.zDirection, 64);

    // Leaving the well type restores the z direction held in the options.
    page.choose(r5000Faults);
    EXPECT_EQ(page.m_units->gdf_getZDirection(), 64);
    EXPECT_FALSE(page.m_units->depthButton()->isHidden());
    EXPECT_FALSE(page.m_object_group->isHidden());
}

TEST(LandmarkImportOptionsWidget, DefaultFormatFileMeansNone)
{
    Page page;
    page.set_format_file("custom.fmt");
    EXPECT_TRUE(page.m_format_custom_check->isChecked());
    EXPECT_EQ(page.get_options().formatFileName, "custom.fmt");

    page.set_format_file("  Default ");
    EXPECT_FALSE(page.m_format_custom_check->isChecked());
    EXPECT_FALSE(page.m_format_edit->isEnabled());
    EXPECT_EQ(page.get_options().formatFileName, "");

    page.set_format_file("");
    EXPECT_TRUE(page.m_format_button->isEnabled());
    page.choose(owxWells);
    page.set_format_file("");
    EXPECT_FALSE(page.m_format_button->isEnabled());
}

TEST(LandmarkImportOptionsWidget, BrowsedFileCountsOnlyWithUseFormatFile)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath("columns.fmt");
    Page page;
    page.set_directory(dir.path());
    page.set_format_file("");
    QString caption;
    QStringList filters;
    DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        chooseFile(dialog, chosen);
    });
    // The file must exist for an open dialog to accept it.
    QFile(chosen).open(QIODevice::WriteOnly);
    page.m_format_button->click();
    ASSERT_TRUE(answer.seen());
    EXPECT_EQ(caption, "Select Format File");
    EXPECT_EQ(filters, (QStringList {"Format files (*.fmt)", "All Files (*.*)"}));
    EXPECT_EQ(page.m_format_edit->text(), chosen);
    EXPECT_FALSE(page.m_format_custom_check->isChecked());
    EXPECT_EQ(page.get_options().formatFileName, "");
    page.m_format_custom_check->setChecked(true);
    EXPECT_EQ(page.get_options().formatFileName, chosen.toStdString());
}

TEST(LandmarkImportOptionsWidget, ShowsOptionsAndPassesOtherFieldsThrough)
{
    Page page;
    impOptions options;
    options.importType = 10;
    options.mode = 3;
    options.faultFlags = 1;
    options.useNullValue = true;
    options.nullValue = "-999";
    options.sampling = true;
    options.sampleRatio = 0.57;
    options.wellCurveConvention = 2;
    options.createLayers = true;
    options.splitAttribute = "Colour";
    page.set_options(options);
    // 2D horizons: "Meshes" is disabled, yet the code selects it.
    EXPECT_TRUE(page.m_create_surface_radio->isChecked());
    EXPECT_FALSE(page.m_create_surface_radio->isEnabled());
    EXPECT_EQ(page.m_sampling_slider->getValue(), 56);
    EXPECT_TRUE(page.m_null_edit->isEnabled());

    const impOptions& written = page.get_options();
    EXPECT_EQ(written.importType, 10);
    EXPECT_EQ(written.mode, 3);
    EXPECT_EQ(written.faultFlags, 1) << "a disabled fault flag list is read all the same";
    EXPECT_EQ(written.nullValue, "-999");
    EXPECT_DOUBLE_EQ(written.sampleRatio, 0.56);
    EXPECT_EQ(written.wellCurveConvention, 2);
    EXPECT_TRUE(written.createLayers);
    EXPECT_EQ(written.splitAttribute, "Colour");
}

TEST(LandmarkImportOptionsWidget, UnknownCodesKeepOrResetTheirLists)
{
    Page page;
    impOptions options;
    options.wellCurveConvention = 4;
    page.set_options(options);
    EXPECT_EQ(page.m_well_curve_combo->currentText(), "Radius of Curvature");
    options.wellCurveConvention = 7;
    options.importType = 5;
    page.choose(r2003Horizons2D);
    page.set_options(options);
    EXPECT_EQ(page.m_well_curve_combo->currentText(), "Radius of Curvature");
    EXPECT_EQ(page.m_type_combo->currentIndex(), 0);
    EXPECT_EQ(page.get_options().wellCurveConvention, 4);

    options.importType = 8;
    options.faultFlags = 1;
    page.set_options(options);
    EXPECT_EQ(page.m_fault_combo->currentText(), "After");
    page.choose(2);
    EXPECT_EQ(page.m_fault_combo->currentText(), "Before") << "legacy horizons reset the flag";
}

TEST(LandmarkImportOptionsWidget, SameTypeRunsNoReset)
{
    Page page;
    page.m_fault_combo->setEnabled(true);
    impOptions options;
    options.importType = 11;
    page.set_options(options);
    EXPECT_TRUE(page.m_fault_combo->isEnabled());
    options.importType = 12;
    page.set_options(options);
    EXPECT_FALSE(page.m_fault_combo->isEnabled());
}

} // namespace
