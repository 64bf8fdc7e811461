#include "readers/tests/QtPrinters.h"
#include "readers/gui/CharismaImportOptionsWidget.h"
#include "readers/gui/GeoquestImportOptionsWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(CharismaImportOptionsWidget, StartsWithNullValuesOnSamplingOffAndNoObjectType)
{
    CharismaImportOptionsWidget charisma;
    GeoquestImportOptionsWidget geoquest;
    EXPECT_EQ(charisma.windowTitle(), "Charisma Import Options");
    EXPECT_EQ(geoquest.windowTitle(), "Geoquest Import Options");
    EXPECT_TRUE(charisma.is_null_value());
    EXPECT_TRUE(geoquest.is_null_value());
    EXPECT_FALSE(charisma.is_sampling());
    EXPECT_FALSE(geoquest.is_sampling());
    EXPECT_EQ(charisma.get_options().mode, 3);
    EXPECT_EQ(geoquest.get_options().mode, 3);
    EXPECT_EQ(charisma.type(), 2);
    EXPECT_EQ(geoquest.type(), 4);
    EXPECT_FALSE(geoquest.m_useSegmentIds->isEnabled());
    EXPECT_FALSE(geoquest.m_useLineTraceValues->isEnabled());
}

TEST(CharismaImportOptionsWidget, DroppingHorizonsKeepsTheFaultCodes)
{
    CharismaImportOptionsWidget page;
    page.set_type(1);
    EXPECT_EQ(page.type(), 1);
    page.set_type(7);
    EXPECT_EQ(page.type(), 7);
    page.set_type(99);
    EXPECT_EQ(page.type(), 2);

    page.disableHorizonImports();
    page.disableHorizonImports();
    EXPECT_EQ(page.m_type_combo->count(), 2);
    page.set_type(2);
    EXPECT_EQ(page.m_type_combo->currentText(), "Faults");
    EXPECT_EQ(page.type(), 1);
    page.set_type(7);
    EXPECT_EQ(page.m_type_combo->currentText(), "Old Fault Format");
    EXPECT_EQ(page.type(), 7);
}

TEST(GeoquestImportOptionsWidget, FileTypeCodes)
{
    GeoquestImportOptionsWidget page;
    const std::pair<int, int> cases[] = {{4, 4}, {5, 5}, {1, 1}, {3, 1}};
    for (const auto& c : cases) {
        page.set_type(c.first);
        EXPECT_EQ(page.type(), c.second) << c.first;
    }
}

TEST(GeoquestImportOptionsWidget, LinesEnableTheSegmentSwitchesWithoutChangingThem)
{
    GeoquestImportOptionsWidget page;
    page.setUseSegmentIds(true);
    page.m_create_lines_radio->setChecked(true);
    EXPECT_TRUE(page.m_useSegmentIds->isEnabled());
    EXPECT_TRUE(page.m_useLineTraceValues->isEnabled());
    page.setUseLineTraceValues(true);
    page.m_create_surface_radio->setChecked(true);
    EXPECT_FALSE(page.m_useSegmentIds->isEnabled());
    EXPECT_FALSE(page.m_useLineTraceValues->isEnabled());
    EXPECT_TRUE(page.useSegmentIds());
    EXPECT_TRUE(page.useLineTraceValues());

    page.disableMeshAndPointImports();
    EXPECT_TRUE(page.m_create_lines_radio->isChecked());
    EXPECT_FALSE(page.m_create_surface_radio->isEnabled());
    EXPECT_TRUE(page.m_useSegmentIds->isEnabled());
    EXPECT_EQ(page.get_options().mode, 2);
}

TEST(CharismaImportOptionsWidget, OnlyCharismaTrimsTheNullValue)
{
    CharismaImportOptionsWidget charisma;
    GeoquestImportOptionsWidget geoquest;
    charisma.m_null_edit->setText(" -999 ");
    geoquest.m_null_edit->setText(" -999 ");
    EXPECT_EQ(charisma.get_options().nullValue, "-999");
    EXPECT_EQ(geoquest.get_options().nullValue, " -999 ");
    geoquest.set_null_value(false, "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(geoquest.m_null_edit->text(), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(geoquest.null_value(), "\xc3\xa9t\xc3\xa9");
    EXPECT_FALSE(geoquest.is_null_value());
}

TEST(CharismaImportOptionsWidget, OptionsRoundTripThroughThePage)
{
    CharismaImportOptionsWidget page;
    impOptions options;
    options.importType = 7;
    options.mode = 1;
    options.xyUnits = 2;
    options.zUnits = 7;
    options.zDirection = 128;
    options.useNullValue = false;
    options.nullValue = "1.0E30";
    options.sampling = true;
    options.sampleRatio = 1.5;
    options.createFaultData = true;
    page.set_options(options);
    const impOptions& written = page.get_options();
    EXPECT_EQ(written.importType, 7);
    EXPECT_EQ(written.mode, 1) << "the object type is shown too";
    EXPECT_EQ(written.xyUnits, 2);
    EXPECT_EQ(written.zUnits, 7);
    EXPECT_EQ(written.zDirection, 128);
    EXPECT_FALSE(written.useNullValue);
    EXPECT_EQ(written.nullValue, "1.0E30");
    EXPECT_TRUE(written.sampling);
    EXPECT_DOUBLE_EQ(written.sampleRatio, 1.5);
    EXPECT_TRUE(written.createFaultData);

    // A page narrowed to lines is not widened by shown options.
    page.disableMeshAndPointImports();
    options.mode = 3;
    page.set_options(options);
    EXPECT_TRUE(page.m_create_lines_radio->isChecked());
    EXPECT_EQ(page.get_options().mode, 2);
}

} // namespace
