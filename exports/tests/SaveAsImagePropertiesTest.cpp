#include "exports/src/QSaveAsImageProperties.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using nquarex::exports::QSaveAsImageProperties;

namespace {

struct Form {
    explicit Form(QSaveAsImageProperties& dialog)
        : width(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("m_width")))
        , height(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("m_height")))
        , windowSize(dialog.findChild<QPushButton*>(QStringLiteral("m_setToWindowSize")))
        , ok(dialog.findChild<QPushButton*>(QStringLiteral("okButton")))
        , total(dialog.findChild<QLabel*>(QStringLiteral("m_pixelSize")))
        , warning(dialog.findChild<QWidget*>(QStringLiteral("m_sizeWarningMessage")))
    {
    }
    QDoubleSpinBox* width;
    QDoubleSpinBox* height;
    QPushButton* windowSize;
    QPushButton* ok;
    QLabel* total;
    QWidget* warning;
};

} // namespace

TEST(SaveAsImageProperties, ANewDialogShowsTheWindowSizeInPixelsAt90Dpi)
{
    QSaveAsImageProperties dialog(QSize(800, 600), false);
    Form form(dialog);
    EXPECT_EQ(dialog.getDpi(), 90);
    EXPECT_EQ(dialog.getUnits(), QSaveAsImageProperties::ePixels);
    EXPECT_DOUBLE_EQ(form.width->value(), 800);
    EXPECT_DOUBLE_EQ(form.height->value(), 600);
    EXPECT_FALSE(form.windowSize->isEnabled());
    EXPECT_EQ(dialog.getFormat(), "");
    EXPECT_EQ(form.total->text(), QStringLiteral("Total size: 800 x 600 pixels"));
    EXPECT_DOUBLE_EQ(dialog.getScale(), 1.0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save View As Image Properties"));

    QSaveAsImageProperties withFormat(QSize(800, 600), true);
    EXPECT_EQ(withFormat.getFormat(), "png");
    withFormat.formatChanged(3);
    EXPECT_EQ(withFormat.getFormat(), "bmp");
    withFormat.formatChanged(7);
    EXPECT_EQ(withFormat.getFormat(), "bmp");
}

TEST(SaveAsImageProperties, UnitConversionsFollowTheResolution)
{
    QSaveAsImageProperties dialog(QSize(800, 600), false);
    Form form(dialog);
    dialog.setUnits(QSaveAsImageProperties::eCentimetres);
    EXPECT_DOUBLE_EQ(form.width->value(), 22.59);
    EXPECT_DOUBLE_EQ(form.height->value(), 16.94);
    EXPECT_EQ(dialog.getPixelSize(), QSize(800, 600));

    dialog.setUnits(QSaveAsImageProperties::eInches);
    EXPECT_DOUBLE_EQ(form.width->value(), 8.90);
    EXPECT_DOUBLE_EQ(form.height->value(), 6.68);
    EXPECT_EQ(dialog.getPixelSize(), QSize(801, 601));
    EXPECT_TRUE(form.windowSize->isEnabled());
    form.windowSize->click();
    EXPECT_DOUBLE_EQ(form.width->value(), 8.90);
    EXPECT_EQ(dialog.getPixelSize(), QSize(801, 601));

    dialog.setUnits(QSaveAsImageProperties::ePixels);
    dialog.setPixelSize(QSize(799, 599));
    dialog.setUnits(QSaveAsImageProperties::ePercent);
    EXPECT_DOUBLE_EQ(form.width->value(), 99);
    EXPECT_DOUBLE_EQ(form.height->value(), 99);
    EXPECT_EQ(dialog.getPixelSize(), QSize(792, 594));
}

TEST(SaveAsImageProperties, ImagesTooLargeForMemoryDisableOk)
{
    QSaveAsImageProperties dialog(QSize(800, 600), false);
    Form form(dialog);
    dialog.setPixelSize(QSize(30000, 20000));
    EXPECT_FALSE(form.ok->isEnabled());
    EXPECT_FALSE(form.warning->isHidden());
    dialog.setPixelSize(QSize(30000, 17895));
    EXPECT_TRUE(form.ok->isEnabled());
    EXPECT_TRUE(form.warning->isHidden());
    // The larger of the two stretches.
    EXPECT_DOUBLE_EQ(dialog.getScale(), 30000.0 / 800.0);
}

TEST(SaveAsImageProperties, CombinedImagesShowTheirTotalButAreCheckedOneByOne)
{
    QSaveAsImageProperties dialog(QSize(800, 1000), false);
    Form form(dialog);
    dialog.setCombinedImageMode(true, 10, QStringLiteral("Frames"));
    EXPECT_EQ(form.total->text(), QStringLiteral("Total size: 800 x 10000 pixels"));
    EXPECT_TRUE(form.ok->isEnabled());
    dialog.setCombinedImageMode(true, 1500, QStringLiteral("Frames"));
    EXPECT_EQ(form.total->text(), QStringLiteral("Total size: 800 x 1.5e+06 pixels"));
}
