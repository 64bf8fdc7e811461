#include "readers/gui/DxfImportOptionsWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(DxfImportOptionsWidget, StartsWithEverySwitchOffAndEnabled)
{
    DxfImportOptionsWidget page;
    EXPECT_EQ(page.windowTitle(), "Dxf Import Options");
    for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(page.m_insert_blocks_in_wc->isHidden());
}

TEST(DxfImportOptionsWidget, AtMostOneOfFilesSectionsAndFaults)
{
    DxfImportOptionsWidget page;
    impOptions options;
    options.createFiles = true;
    options.createSectionSets = true;
    options.loadAsFaults = true;
    page.set_options(options);
    EXPECT_FALSE(page.file_group_separate());
    EXPECT_FALSE(page.section_separate());
    EXPECT_TRUE(page.loadAsFaults());

    page.set_section_separate(true);
    EXPECT_FALSE(page.loadAsFaults());
    page.set_file_group_separate(true);
    EXPECT_FALSE(page.section_separate());
    page.set_file_group_separate(false);
    page.set_section_separate(true);
    page.m_file_groups_check->setChecked(false);
    EXPECT_TRUE(page.section_separate()) << "turning the file switch off leaves the others";
}

TEST(DxfImportOptionsWidget, DimeImportDisablesTheReaderSwitches)
{
    DxfImportOptionsWidget page;
    page.m_2d_dxf_section->setChecked(true);
    page.set_layer_group_separate(true);
    page.setUseTwoCharacterCodes(true);
    page.set_use_dime_import(true);
    EXPECT_FALSE(page.m_2d_dxf_section->isChecked());
    for (QCheckBox* box : {page.m_2d_dxf_section, page.m_layer_groups_check, page.m_file_groups_check,
             page.m_sections_check, page.m_faults_check, page.m_use_filename_check,
             page.m_allow_two_character_codes, page.m_insert_blocks_in_wc})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(page.m_pattern_groups_check->isEnabled());
    EXPECT_TRUE(page.m_use_dime_import->isEnabled());
    EXPECT_TRUE(page.get_options().createLayers) << "disabled switches are still written";

    page.set_use_dime_import(false);
    EXPECT_TRUE(page.m_layer_groups_check->isEnabled());
    EXPECT_TRUE(page.layer_group_separate());
    EXPECT_TRUE(page.useTwoCharacterCodes());
    EXPECT_FALSE(page.m_2d_dxf_section->isChecked());

    page.hide_dime_import_option();
    EXPECT_TRUE(page.m_use_dime_import->isHidden());
}

TEST(DxfImportOptionsWidget, AdvancedSwitchesTravelInTheirOwnFields)
{
    DxfImportOptionsWidget page;
    page.set_options(impOptions());
    EXPECT_TRUE(page.useTwoCharacterCodes()) << "useSegmentIds is on by default";
    EXPECT_FALSE(page.insertBlocksInWC());

    page.setUseTwoCharacterCodes(false);
    page.setInsertBlocksInWC(true);
    page.set_pattern_group_separate(true);
    page.setUseFileNames(true);
    page.m_2d_dxf_section->setChecked(true);
    page.set_xy_units(2);
    const impOptions written = page.get_options();
    EXPECT_FALSE(written.useSegmentIds);
    EXPECT_TRUE(written.usingLatLong);
    EXPECT_TRUE(written.createPatterns);
    EXPECT_TRUE(written.useFilenames);
    EXPECT_TRUE(written.useLocation);
    EXPECT_EQ(written.xyUnits, 2);

    DxfImportOptionsWidget fresh;
    fresh.set_options(written);
    EXPECT_FALSE(fresh.useTwoCharacterCodes());
    EXPECT_TRUE(fresh.insertBlocksInWC());
    EXPECT_TRUE(fresh.pattern_group_separate());
    EXPECT_FALSE(fresh.m_2d_dxf_section->isChecked()) << "the 2D section switch is never shown from options";
    EXPECT_EQ(fresh.get_xy_units(), 2);

    // With the DIME import shown, the rule applies whether or not it changed.
    impOptions dime = written;
    dime.useDime = true;
    fresh.m_use_dime_import->setChecked(true);
    fresh.m_layer_groups_check->setEnabled(true);
    fresh.set_options(dime);
    EXPECT_FALSE(fresh.m_layer_groups_check->isEnabled());
}

} // namespace
