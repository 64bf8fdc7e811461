#include "base/qt/coordinates/QCoordinatesSelectorImpl.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "base/qt/product/rkProductInfo.h"

#include "base/qt/tests/QtPrinters.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"
#include "base/qt/tests/SelectorTestSupport.h"

#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using coordinate_test::fromEpsg;
using rkBase::QCoordinatesSelectorImpl;
using rkBase::RKCoordinateSystem;
using rkBase::UnitRegistry;
using selector_test::answerFileDialog;
using selector_test::answerMessageBox;
using selector_test::chooseItem;
using selector_test::click;
using selector_test::FileDialogSeen;
using selector_test::MessageSeen;
using selector_test::typeInto;

class CoordinateSelector : public selector_test::SelectorTest
{
protected:
    // The items of a combo box in list order.
    static QStringList items(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // A geographic system on a datum that neither a well-known name nor a
    // listed EPSG code describes.
    static RKCoordinateSystem customDatum()
    {
        return RKCoordinateSystem("GEOGCS[\"Custom\",DATUM[\"My_Datum\",SPHEROID[\"Bessel "
                                  "1841\",6377397.155,299.1528128]],PRIMEM[\"Greenwich\",0],"
                                  "UNIT[\"degree\",0.0174532925199433]]");
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // Loads a file through the load button; reports any message box.
    void load(const QString& path, MessageSeen* message, FileDialogSeen* dialog = nullptr)
    {
        selector().m_show_wkt_button->setChecked(true);
        const auto dialogTimer = answerFileDialog(path, dialog);
        const auto boxTimer = answerMessageBox(message);
        click(selector().m_load_button);
    }

    void save(const QString& path, MessageSeen* message, FileDialogSeen* dialog = nullptr)
    {
        selector().m_show_wkt_button->setChecked(true);
        const auto dialogTimer = answerFileDialog(path, dialog);
        const auto boxTimer = answerMessageBox(message);
        click(selector().m_save_button);
    }
};

TEST_F(CoordinateSelector, StartsWithoutASystem)
{
    QCoordinatesSelectorImpl& s = selector();
    EXPECT_EQ(s.coordinate_system_from_ui().wkt(), "Undefined");
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_UNDEFINED);
    EXPECT_FALSE(s.m_save_button->isEnabled());
    EXPECT_TRUE(s.m_datum_and_proojection_rb->isChecked());
    EXPECT_EQ(s.m_geo_combo->currentText(), "None");
    EXPECT_EQ(s.m_projection_combo->currentText(), "None");
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
    EXPECT_FALSE(shown(s.m_projection_parameters_frame));
    EXPECT_FALSE(shown(s.m_geog_parameters_frame));
    EXPECT_EQ(s.m_epsg_spin->value(), 4326);
    EXPECT_FALSE(shown(s.m_wktGroup));
    EXPECT_FALSE(shown(s.m_load_button));
    EXPECT_FALSE(shown(s.m_save_button));
    EXPECT_FALSE(shown(s.m_invalidParametersLabel));
    EXPECT_FALSE(shown(s.m_project_check));
    EXPECT_TRUE(s.m_other_projection_label->text().isEmpty());
    EXPECT_TRUE(shown(s.m_geom_and_proj_widget));
    EXPECT_FALSE(shown(s.m_state_plane_group));
    EXPECT_FALSE(shown(s.m_standardProjectionsGroup));
}

TEST_F(CoordinateSelector, ListsItsChoices)
{
    QCoordinatesSelectorImpl& s = selector();
    EXPECT_EQ(items(s.m_geo_combo), QStringList({"None", "WGS84", "NAD27", "NAD83", "EPSG"}));
    EXPECT_EQ(items(s.m_projection_combo), QStringList("None") + RKCoordinateSystem::projection_names());
    EXPECT_EQ(items(s.m_standardProjectionCombo), RKCoordinateSystem::standardProjectionNames());
    s.initialise_projection_names();
    EXPECT_EQ(items(s.m_standardProjectionCombo), RKCoordinateSystem::standardProjectionNames());
    EXPECT_EQ(items(s.m_state_combo), RKCoordinateSystem::states(false));
    EXPECT_EQ(
        items(s.m_zone_combo), RKCoordinateSystem::state_plane_zones(s.m_state_combo->currentText(), false));

    // The datum names of the listed EPSG codes, sorted and each once.
    const QStringList names = items(s.m_geog_combo);
    EXPECT_GT(names.size(), 250);
    QStringList sorted = names;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(names, sorted);
    EXPECT_TRUE(names.contains("WGS_1984"));
    EXPECT_TRUE(names.contains("European_Datum_1950"));

    // A later selector shares the table the first one built.
    QCoordinatesSelectorImpl second;
    EXPECT_EQ(items(second.m_geog_combo), names);
}

TEST_F(CoordinateSelector, ShowsTheFormsFixedTexts)
{
    QCoordinatesSelectorImpl& s = selector();
    EXPECT_EQ(s.objectName(), "QCoordinatesSelector");
    EXPECT_EQ(s.m_heading_label->text(), "Select a coordinate system for new document");
    s.set_heading_text("Project coordinate system");
    EXPECT_EQ(s.m_heading_label->text(), "Project coordinate system");
    EXPECT_EQ(s.m_coordinate_label->text(), "Datum: ");
    EXPECT_EQ(s.m_projection_label->text(), "Projection Type:");
    EXPECT_TRUE(s.m_invalidParametersLabel->text().contains(
        "Warning: Projection parameters invalid - unable to create a tranformation between lat/long and "
        "projected coordinates."));
    EXPECT_TRUE(s.m_show_wkt_button->isCheckable());
    EXPECT_TRUE(s.m_load_button->toolTip().contains("Formats supported: "));
    EXPECT_EQ(s.m_epsg_spin->minimum(), 4001);
    EXPECT_EQ(s.m_epsg_spin->maximum(), 4905);
    EXPECT_TRUE(s.m_epsg_spin->toolTip().startsWith("For help on EPSG codes see "));
    EXPECT_EQ(s.qt_metacast("Ui::QCoordinatesSelector"), static_cast<Ui::QCoordinatesSelector*>(&s));
}

TEST_F(CoordinateSelector, ChoosingAWellKnownDatumGivesItsGeographicSystem)
{
    QCoordinatesSelectorImpl& s = selector();
    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    chooseItem(s.m_geo_combo, "WGS84");

    EXPECT_EQ(changed.count(), 1);
    const RKCoordinateSystem built = s.coordinate_system_from_ui();
    EXPECT_EQ(built.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_EQ(built, fromEpsg(4326));
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_TRUE(s.m_projection_combo->isEnabled());
    EXPECT_TRUE(s.m_save_button->isEnabled());
    EXPECT_TRUE(shown(s.m_geog_parameters_frame));
    EXPECT_FALSE(shown(s.m_other_epsg_frame));
    EXPECT_EQ(s.m_text_browser->toPlainText().toStdString(), built.wkt());

    // The ellipsoid in model units (metres, degrees), shown in display units.
    EXPECT_DOUBLE_EQ(s.m_semi_major_edit->modelValue(), 6378137.0);
    EXPECT_NEAR(s.m_semi_minor_edit->modelValue(), 6356752.314245, 1e-6);
    EXPECT_DOUBLE_EQ(s.m_inverse_flattening_edit->modelValue(), 298.257223563);
    EXPECT_DOUBLE_EQ(s.m_prime_meridian_edit->modelValue(), 0.0);
    EXPECT_EQ(s.m_semi_major_edit->text(), "6378137.0 m");
    registry().displayUnitManager()->setUnit(UnitRegistry::CATEGORY_XY, 1); // kilometre
    registry().displayUnitManager()->updateUnitManager(QString::fromStdString(UnitRegistry::CATEGORY_XY));
    EXPECT_EQ(s.m_semi_major_edit->text(), "6378.1 km");

    chooseItem(s.m_geo_combo, "NAD27");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4267));
    EXPECT_NEAR(s.m_semi_major_edit->modelValue(), 6378206.4, 1e-6);

    // Back to none: no system, no projection, nothing to save.
    chooseItem(s.m_geo_combo, "None");
    EXPECT_EQ(s.coordinate_system_from_ui().wkt(), "Undefined");
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
    EXPECT_FALSE(s.m_save_button->isEnabled());
    EXPECT_FALSE(shown(s.m_geog_parameters_frame));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(CoordinateSelector, ChoosingEpsgBuildsTheSystemOfTheCode)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseItem(s.m_geo_combo, "EPSG");
    EXPECT_TRUE(shown(s.m_other_epsg_frame));
    EXPECT_TRUE(shown(s.m_epsg_frame_2));
    EXPECT_TRUE(shown(s.m_geog_combo));
    EXPECT_EQ(s.m_epsg_spin->value(), 4326);
    EXPECT_EQ(s.m_geog_combo->currentText(), "WGS_1984");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4326));

    // A datum name selects the largest listed code of that datum.
    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    chooseItem(s.m_geog_combo, "Garoua"); // EPSG 4197 and 4234
    EXPECT_EQ(s.m_epsg_spin->value(), 4234);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4234));
    EXPECT_GE(changed.count(), 1);

    // A code selects its datum's name.
    typeInto(s.m_epsg_spin, "4230");
    EXPECT_EQ(s.m_geog_combo->currentText(), "European_Datum_1950");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4230));
    EXPECT_NEAR(s.m_semi_major_edit->modelValue(), 6378388.0, 1e-6); // International 1924
}

struct EpsgStep
{
    const char* name;
    int start;
    const char* typed; // null: one step up with the arrow key
    int expected;
};

class SelectorEpsgCodes : public CoordinateSelector, public ::testing::WithParamInterface<EpsgStep>
{
};

// Unlisted codes are skipped in the direction of the change, and a change
// that runs out of the listed range returns to the current code.
TEST_P(SelectorEpsgCodes, SkipUnlistedCodes)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseItem(s.m_geo_combo, "EPSG");
    if (GetParam().start != 4326)
        typeInto(s.m_epsg_spin, QString::number(GetParam().start));
    ASSERT_EQ(s.m_epsg_spin->value(), GetParam().start);

    if (GetParam().typed)
        typeInto(s.m_epsg_spin, GetParam().typed);
    else
        QTest::keyClick(s.m_epsg_spin, Qt::Key_Up);
    EXPECT_EQ(s.m_epsg_spin->value(), GetParam().expected);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Steps, SelectorEpsgCodes,
    ::testing::Values(EpsgStep {"UpOverAGap", 4016, nullptr, 4018},
        EpsgStep {"TypedIntoAGap", 4016, "4017", 4018},
        EpsgStep {"TypedGapStepsOnBySameDistance", 4326, "4323", 4317},
        EpsgStep {"TypedBelowTheList", 4326, "4100", 4326}, EpsgStep {"AboveTheList", 4326, "4905", 4326},
        EpsgStep {"UpAtTheTop", 4904, nullptr, 4904}),
    [](const ::testing::TestParamInfo<EpsgStep>& info) { return std::string(info.param.name); });

TEST_F(CoordinateSelector, DisplaysAWellKnownDatumByItsName)
{
    QCoordinatesSelectorImpl& s = selector();
    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    const RKCoordinateSystem utm = fromEpsg(32631);
    s.set_displayed_coordinate_system(utm);

    EXPECT_EQ(changed.count(), 1); // once, at the end
    EXPECT_EQ(s.m_geo_combo->currentText(), "WGS84");
    EXPECT_FALSE(shown(s.m_other_epsg_frame));
    EXPECT_EQ(s.coordinate_system_from_ui(), utm);
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_TRUE(s.m_save_button->isEnabled());
    EXPECT_EQ(s.m_text_browser->toPlainText().toStdString(), s.coordinate_system_from_ui().wkt());
}

TEST_F(CoordinateSelector, DisplaysAListedDatumByItsCode)
{
    QCoordinatesSelectorImpl& s = selector();
    s.set_displayed_coordinate_system(fromEpsg(4230));
    EXPECT_EQ(s.m_geo_combo->currentText(), "EPSG");
    EXPECT_TRUE(shown(s.m_other_epsg_frame));
    EXPECT_TRUE(shown(s.m_epsg_frame_2));
    EXPECT_EQ(s.m_geog_combo->currentText(), "European_Datum_1950");
    EXPECT_EQ(s.m_epsg_spin->value(), 4230);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4230));
    EXPECT_NEAR(s.m_semi_major_edit->modelValue(), 6378388.0, 1e-6);
}

TEST_F(CoordinateSelector, DisplaysAnUnnamedDatumAsOther)
{
    QCoordinatesSelectorImpl& s = selector();
    const RKCoordinateSystem custom = customDatum();
    ASSERT_EQ(custom.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    s.set_displayed_coordinate_system(custom);

    EXPECT_EQ(s.m_geo_combo->currentText(), "Other...");
    EXPECT_EQ(s.m_epsg_name_label->text(), "Name: My_Datum");
    EXPECT_TRUE(shown(s.m_other_epsg_frame));
    EXPECT_FALSE(shown(s.m_epsg_frame_2));
    EXPECT_FALSE(shown(s.m_geog_combo));
    EXPECT_NEAR(s.m_semi_major_edit->modelValue(), 6377397.155, 1e-6);
    // The datum is taken over as displayed.
    EXPECT_EQ(s.coordinate_system_from_ui(), custom);

    // Shown again, it keeps one "Other..." item.
    s.set_displayed_coordinate_system(custom);
    EXPECT_EQ(items(s.m_geo_combo).count("Other..."), 1);

    // A datum the user picks replaces it.
    chooseItem(s.m_geo_combo, "NAD83");
    EXPECT_EQ(items(s.m_geo_combo), QStringList({"None", "WGS84", "NAD27", "NAD83", "EPSG"}));
    EXPECT_EQ(s.m_epsg_name_label->text(), "Name:");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4269));
}

TEST_F(CoordinateSelector, DisplaysASpatialReference)
{
    QCoordinatesSelectorImpl& s = selector();
    const RKCoordinateSystem nad83 = fromEpsg(4269);
    s.set_displayed_coordinate_system(nad83.reference());
    EXPECT_EQ(s.m_geo_combo->currentText(), "NAD83");
    EXPECT_EQ(s.coordinate_system_from_ui(), nad83);

    s.set_displayed_coordinate_system(static_cast<const OGRSpatialReference*>(nullptr));
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC); // the datum choice stays
    EXPECT_TRUE(s.m_semi_major_edit->text().isEmpty());
}

TEST_F(CoordinateSelector, WarnsOfProjectionParametersThatAllowNoTransformation)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseItem(s.m_geo_combo, "WGS84");
    chooseItem(s.m_projection_combo, "Lambert Conformal Conic");
    ASSERT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);

    // Standard parallels symmetric about the equator give no cone.
    typeInto(s.m_unitLineEdit1, "-20");
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_INVALID_PROJECTION);
    EXPECT_TRUE(shown(s.m_invalidParametersLabel));
    EXPECT_EQ(s.m_text_browser->toPlainText(), "Invalid");
    EXPECT_FALSE(s.m_save_button->isEnabled());
    // Nothing is refused: the system is still handed out.
    EXPECT_EQ(s.coordinate_system_from_ui().coord_system_type(), RKCoordinateSystem::CS_INVALID_PROJECTION);

    typeInto(s.m_unitLineEdit1, "10");
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_FALSE(shown(s.m_invalidParametersLabel));
    EXPECT_TRUE(s.m_save_button->isEnabled());
}

TEST_F(CoordinateSelector, KeepsTheWarningOfADisplayedInvalidSystem)
{
    QCoordinatesSelectorImpl& s = selector();
    RKCoordinateSystem unusable;
    unusable.wkt(coordinate_test::unusableLambertWkt());
    ASSERT_EQ(unusable.coord_system_type(), RKCoordinateSystem::CS_INVALID_PROJECTION);
    s.set_displayed_coordinate_system(unusable);
    EXPECT_TRUE(shown(s.m_invalidParametersLabel));
    EXPECT_EQ(s.m_projection_combo->currentText(), "None");

    // Displaying a usable system takes the warning away.
    s.set_displayed_coordinate_system(fromEpsg(4326));
    EXPECT_FALSE(shown(s.m_invalidParametersLabel));
}

TEST_F(CoordinateSelector, SwitchesBetweenTheThreeKinds)
{
    QCoordinatesSelectorImpl& s = selector();
    click(s.m_standardProjectionRB);
    ASSERT_TRUE(s.m_standardProjectionRB->isChecked());
    EXPECT_FALSE(shown(s.m_geom_and_proj_widget));
    EXPECT_FALSE(shown(s.m_state_plane_group));
    EXPECT_TRUE(shown(s.m_standardProjectionsGroup));
    EXPECT_EQ(s.m_standardProjectionCombo->currentText(), "CH1903+ / LV95");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(2056));

    chooseItem(s.m_standardProjectionCombo, "UK National Grid");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(27700));
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_TRUE(s.m_standardProjectionRB->isChecked());

    click(s.m_state_plane_rb);
    EXPECT_FALSE(shown(s.m_standardProjectionsGroup));
    EXPECT_TRUE(shown(s.m_state_plane_group));
    RKCoordinateSystem expected;
    ASSERT_TRUE(expected.setStatePlane(s.m_state_combo->currentText(), s.m_zone_combo->currentText(), false));
    EXPECT_EQ(s.coordinate_system_from_ui(), expected);
    EXPECT_EQ(s.m_text_browser->toPlainText().toStdString(), expected.wkt());

    click(s.m_datum_and_proojection_rb);
    EXPECT_TRUE(shown(s.m_geom_and_proj_widget));
    EXPECT_FALSE(shown(s.m_state_plane_group));
    EXPECT_FALSE(shown(s.m_standardProjectionsGroup));
}

TEST_F(CoordinateSelector, ChoosesStatePlaneZonesByDatumStateAndZone)
{
    QCoordinatesSelectorImpl& s = selector();
    click(s.m_state_plane_rb);

    chooseItem(s.m_state_combo, "TEXAS");
    EXPECT_EQ(items(s.m_zone_combo), RKCoordinateSystem::state_plane_zones("TEXAS", false));
    const QString zone = items(s.m_zone_combo).value(2);
    chooseItem(s.m_zone_combo, zone);
    RKCoordinateSystem expected;
    ASSERT_TRUE(expected.setStatePlane("TEXAS", zone, false));
    EXPECT_EQ(s.coordinate_system_from_ui(), expected);

    // NAD83 keeps the state and the zone where both exist.
    click(s.m_state_plane_nad_83rb);
    EXPECT_EQ(items(s.m_state_combo), RKCoordinateSystem::states(true));
    EXPECT_EQ(s.m_state_combo->currentText(), "TEXAS");
    EXPECT_EQ(items(s.m_zone_combo), RKCoordinateSystem::state_plane_zones("TEXAS", true));
    QString state;
    QString shownZone;
    bool nad83 = false;
    ASSERT_TRUE(s.coordinate_system_from_ui().is_state_plane_projection(state, shownZone, nad83));
    EXPECT_EQ(state, "TEXAS");
    EXPECT_EQ(shownZone, s.m_zone_combo->currentText());
    EXPECT_TRUE(nad83);

    click(s.m_state_plane_nad_27rb);
    ASSERT_TRUE(s.coordinate_system_from_ui().is_state_plane_projection(state, shownZone, nad83));
    EXPECT_FALSE(nad83);
    EXPECT_EQ(items(s.m_state_combo), RKCoordinateSystem::states(false));
}

TEST_F(CoordinateSelector, ShowsAndHidesTheWktPanel)
{
    QCoordinatesSelectorImpl& s = selector();
    click(s.m_show_wkt_button);
    EXPECT_TRUE(shown(s.m_wktGroup));
    EXPECT_TRUE(shown(s.m_load_button));
    EXPECT_TRUE(shown(s.m_save_button));
    click(s.m_show_wkt_button);
    EXPECT_FALSE(shown(s.m_wktGroup));
    EXPECT_FALSE(shown(s.m_load_button));
    EXPECT_FALSE(shown(s.m_save_button));
}

TEST_F(CoordinateSelector, SwitchesEditability)
{
    QCoordinatesSelectorImpl& s = selector();
    s.set_displayed_coordinate_system(fromEpsg(4230));

    s.set_geographic_editable(false);
    EXPECT_FALSE(shown(s.m_geo_combo));
    EXPECT_TRUE(s.m_epsg_spin->isReadOnly());
    EXPECT_FALSE(s.m_datum_and_proojection_rb->isEnabled());
    EXPECT_FALSE(s.m_standardProjectionRB->isEnabled());
    EXPECT_FALSE(s.m_state_plane_rb->isEnabled());
    EXPECT_EQ(s.m_coordinate_label->text(), "Datum: European_Datum_1950");
    s.set_geographic_editable(true);
    EXPECT_TRUE(shown(s.m_geo_combo));
    EXPECT_FALSE(s.m_epsg_spin->isReadOnly());
    EXPECT_TRUE(s.m_state_plane_rb->isEnabled());
    EXPECT_EQ(s.m_coordinate_label->text(), "Datum: ");

    s.set_standard_editable(false);
    EXPECT_FALSE(s.m_standardProjectionsGroup->isEnabled());
    s.set_standard_editable(true);
    EXPECT_TRUE(s.m_standardProjectionsGroup->isEnabled());

    s.set_editable(true);
    EXPECT_TRUE(shown(s.m_wktGroup));
    EXPECT_TRUE(s.m_standardProjectionsGroup->isEnabled());
    s.set_editable(false);
    EXPECT_FALSE(shown(s.m_wktGroup));
    EXPECT_FALSE(s.m_standardProjectionsGroup->isEnabled());
    EXPECT_FALSE(shown(s.m_projection_combo));
    EXPECT_FALSE(shown(s.m_geo_combo));
}

TEST_F(CoordinateSelector, ShowsTheProjectCheckOnRequest)
{
    QCoordinatesSelectorImpl& s = selector();
    s.show_project_check(true);
    EXPECT_TRUE(shown(s.m_project_check));
    EXPECT_FALSE(s.projection_checked());
    click(s.m_project_check);
    EXPECT_TRUE(s.projection_checked());
    s.show_project_check(false);
    EXPECT_FALSE(shown(s.m_project_check));
}

TEST_F(CoordinateSelector, TurnsProjectionSettingsOffAndOn)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseItem(s.m_geo_combo, "WGS84");
    chooseItem(s.m_projection_combo, "Mollweide");
    s.disable_projection_settings();
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
    EXPECT_EQ(s.m_projection_combo->currentText(), "None");
    EXPECT_FALSE(shown(s.m_projection_parameters_frame));
    s.enable_projection_settings();
    EXPECT_TRUE(s.m_projection_combo->isEnabled());
}

// Loading and saving ".prj" files ------------------------------------------------

TEST_F(CoordinateSelector, LoadsEsriWktAfterConvertingIt)
{
    QCoordinatesSelectorImpl& s = selector();
    MessageSeen message;
    FileDialogSeen dialog;
    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    load(quarex_test::dataPath("utm31n_esri.prj"), &message, &dialog);

    EXPECT_FALSE(message.shown);
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.caption, "File location");
    EXPECT_EQ(dialog.directory, QDir(QDir::homePath()).absolutePath());
    EXPECT_EQ(dialog.filters, QStringList("*.prj"));

    const RKCoordinateSystem loaded = s.coordinate_system_from_ui();
    EXPECT_EQ(loaded, fromEpsg(32631));
    // OGR's WKT, not the file's ESRI text.
    EXPECT_EQ(loaded.wkt().find("GCS_WGS_1984"), std::string::npos);
    EXPECT_EQ(s.m_geo_combo->currentText(), "WGS84");
    EXPECT_EQ(s.m_projection_combo->currentText(), "UTM");
    EXPECT_EQ(s.m_parameter_spin_0->value(), 31);
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_GE(changed.count(), 1);
}

TEST_F(CoordinateSelector, LoadsProj4Text)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("nad83.prj");
    writeFile(path, "+proj=longlat +datum=NAD83 +no_defs");
    MessageSeen message;
    load(path, &message);
    EXPECT_FALSE(message.shown);
    EXPECT_EQ(selector().coordinate_system_from_ui(), fromEpsg(4269));
    EXPECT_EQ(selector().m_geo_combo->currentText(), "NAD83");
}

TEST_F(CoordinateSelector, RetriesALambertProjectionAsItsOneParallelForm)
{
    const QString path = quarex_test::dataPath("lambert_without_suffix.prj");
    ASSERT_EQ(RKCoordinateSystem(readFile(path).toStdString()).coord_system_type(),
        RKCoordinateSystem::CS_UNDEFINED);
    MessageSeen message;
    load(path, &message);
    EXPECT_FALSE(message.shown);

    const RKCoordinateSystem loaded = selector().coordinate_system_from_ui();
    EXPECT_EQ(loaded.projection_type(), RKCoordinateSystem::LambertConformalConic1SP);
    EXPECT_EQ(selector().m_projection_combo->currentText(), "Lambert Conformal Conic 1SP");
    const QList<QVariant> values = loaded.projection_parameters();
    ASSERT_EQ(values.size(), 5);
    EXPECT_NEAR(values[0].toDouble(), 30.0, 1e-9); // latitude of origin
    EXPECT_NEAR(values[1].toDouble(), 10.0, 1e-9); // central meridian
}

TEST_F(CoordinateSelector, KeepsTheSystemWhenAFileGivesNone)
{
    QCoordinatesSelectorImpl& s = selector();
    const RKCoordinateSystem utm = fromEpsg(32631);
    s.set_displayed_coordinate_system(utm);
    const QString shownText = s.m_text_browser->toPlainText();

    QTemporaryDir folder;
    const QString garbage = folder.filePath("garbage.prj");
    writeFile(garbage, "this is neither WKT nor proj4");
    const QString empty = folder.filePath("empty.prj");
    writeFile(empty, "");
    for (const QString& path : {garbage, empty}) {
        QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
        MessageSeen message;
        load(path, &message);
        EXPECT_TRUE(message.shown) << path.toStdString();
        EXPECT_EQ(message.text, "Loading coordinate system from file was unsuccessful");
        EXPECT_EQ(message.title.toStdString(), rkBase::rkProductInfo::instance().product_name());
        EXPECT_EQ(message.icon, QMessageBox::Warning);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(s.coordinate_system_from_ui(), utm);
        EXPECT_EQ(s.m_text_browser->toPlainText(), shownText);
        EXPECT_EQ(s.m_projection_combo->currentText(), "UTM");
    }
}

TEST_F(CoordinateSelector, NamesAFileThatCannotBeRead)
{
    QCoordinatesSelectorImpl& s = selector();
    const RKCoordinateSystem nad27 = fromEpsg(4267);
    s.set_displayed_coordinate_system(nad27);

    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.prj");
    const QString aFolder = folder.filePath("folder.prj");
    ASSERT_TRUE(QDir().mkpath(aFolder));
    for (const QString& path : {missing, aFolder}) {
        MessageSeen message;
        load(path, &message);
        EXPECT_TRUE(message.shown) << path.toStdString();
        EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(path))) << message.text.toStdString();
        EXPECT_EQ(s.coordinate_system_from_ui(), nad27);
    }
}

TEST_F(CoordinateSelector, CancellingTheLoadChangesNothing)
{
    QCoordinatesSelectorImpl& s = selector();
    s.set_displayed_coordinate_system(fromEpsg(4267));
    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    MessageSeen message;
    FileDialogSeen dialog;
    load(QString(), &message, &dialog);
    EXPECT_TRUE(dialog.shown);
    EXPECT_FALSE(message.shown);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4267));
}

TEST_F(CoordinateSelector, KeepsALoadedProjectionItCannotName)
{
    QCoordinatesSelectorImpl& s = selector();
    RKCoordinateSystem wagner = fromEpsg(4326);
    ASSERT_TRUE(wagner.set_Wagner(4, 0, 0, 0));
    QTemporaryDir folder;
    const QString path = folder.filePath("wagner.prj");
    writeFile(path, QByteArray::fromStdString(wagner.wkt()));

    MessageSeen message;
    load(path, &message);
    EXPECT_FALSE(message.shown);
    EXPECT_EQ(s.m_projection_combo->currentText(), "Wagner_IV");
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
    // The owner reads the loaded system, not its datum alone.
    EXPECT_EQ(s.coordinate_system_from_ui(), wagner);
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);
}

TEST_F(CoordinateSelector, SavesTheShownWktExactly)
{
    QCoordinatesSelectorImpl& s = selector();
    s.set_displayed_coordinate_system(fromEpsg(32631));
    const QByteArray shownText = s.m_text_browser->toPlainText().toUtf8();
    QTemporaryDir folder;

    // Without suffix the name gets ".prj"; the file holds the panel's text
    // without a line end.
    MessageSeen message;
    FileDialogSeen dialog;
    save(folder.filePath("utm"), &message, &dialog);
    EXPECT_FALSE(message.shown);
    EXPECT_EQ(dialog.caption, "File location");
    EXPECT_EQ(dialog.filters, QStringList("*.prj"));
    EXPECT_FALSE(QFile::exists(folder.filePath("utm")));
    EXPECT_EQ(readFile(folder.filePath("utm.prj")), shownText);

    // Any suffix is kept, and an existing file is replaced.
    const QString text = folder.filePath("utm.txt");
    writeFile(text, QByteArray(5000, 'x'));
    save(text, &message);
    EXPECT_FALSE(message.shown);
    EXPECT_EQ(readFile(text), shownText);

    // A saved file loads back to the same system.
    s.set_displayed_coordinate_system(fromEpsg(4267));
    load(folder.filePath("utm.prj"), &message);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(32631));
}

TEST_F(CoordinateSelector, SaysWhenItCannotSave)
{
    QCoordinatesSelectorImpl& s = selector();
    s.set_displayed_coordinate_system(fromEpsg(4326));
    QTemporaryDir folder;
    const QString path = folder.filePath("no such folder/system.prj");
    MessageSeen message;
    save(path, &message);
    EXPECT_TRUE(message.shown);
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(path))) << message.text.toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // A cancelled dialog writes nothing and says nothing.
    MessageSeen none;
    save(QString(), &none);
    EXPECT_FALSE(none.shown);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// GDAL's own error handler throws on failures; no failure may leave a slot.
class CoordinateSelectorUnderGdalHandler : public coordinate_test::ThrowingGdal
{
};

TEST_F(CoordinateSelectorUnderGdalHandler, LetsNoGdalErrorEscapeItsSlots)
{
    UnitRegistry registry;
    QCoordinatesSelectorImpl s(nullptr, &registry);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));

    EXPECT_NO_THROW(chooseItem(s.m_geo_combo, "EPSG"));
    EXPECT_NO_THROW(typeInto(s.m_epsg_spin, "4230"));
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4230));
    for (const QString& name : RKCoordinateSystem::projection_names())
        EXPECT_NO_THROW(chooseItem(s.m_projection_combo, name)) << name.toStdString();

    s.m_show_wkt_button->setChecked(true);
    QTemporaryDir folder;
    const QString path = folder.filePath("garbage.prj");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PROJCS[\"broken\",GEOGCS[");
    }
    const RKCoordinateSystem before = s.coordinate_system_from_ui();
    MessageSeen message;
    const auto dialogTimer = answerFileDialog(path);
    const auto boxTimer = answerMessageBox(&message);
    EXPECT_NO_THROW(click(s.m_load_button));
    EXPECT_TRUE(message.shown);
    EXPECT_EQ(s.coordinate_system_from_ui(), before);
}

} // namespace
