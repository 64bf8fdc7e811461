#include "base/qt/coordinates/QCoordinatesSelectorImpl.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "base/qt/tests/QtPrinters.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"
#include "base/qt/tests/SelectorTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using coordinate_test::fromEpsg;
using rkBase::CoordinateSystemParameter;
using rkBase::QCoordinatesSelectorImpl;
using rkBase::QUnitLineEdit;
using rkBase::RKCoordinateSystem;
using rkBase::UnitRegistry;
using selector_test::chooseItem;
using selector_test::click;
using selector_test::typeInto;

class ProjectionParameterForms : public selector_test::SelectorTest
{
protected:
    // Picks a datum, which enables the projection list, then the projection.
    void chooseProjection(const QString& name, const QString& datum = QStringLiteral("WGS84"))
    {
        if (selector().m_geo_combo->currentText() != datum)
            chooseItem(selector().m_geo_combo, datum);
        chooseItem(selector().m_projection_combo, name);
    }

    // The rows whose label would be seen.
    int visibleRows()
    {
        int count = 0;
        for (QLabel* label : labels())
            count += shown(label) ? 1 : 0;
        return count;
    }

    QList<QLabel*> labels()
    {
        QCoordinatesSelectorImpl& s = selector();
        return {s.m_parameter_label_0, s.m_parameter_label_1, s.m_parameter_label_2, s.m_parameter_label_3,
            s.m_parameter_label_4, s.m_parameter_label_5, s.m_parameter_label_6};
    }

    QList<QUnitLineEdit*> edits()
    {
        QCoordinatesSelectorImpl& s = selector();
        return {s.m_unitLineEdit0, s.m_unitLineEdit1, s.m_unitLineEdit2, s.m_unitLineEdit3, s.m_unitLineEdit4,
            s.m_unitLineEdit5, s.m_unitLineEdit6};
    }
};

TEST_F(ProjectionParameterForms, ShapeUtmAsZoneAndHemisphere)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseProjection("UTM");
    EXPECT_TRUE(shown(s.m_projection_parameters_frame));
    EXPECT_EQ(visibleRows(), 2);

    EXPECT_EQ(s.m_parameter_label_0->text(), "Zone");
    EXPECT_TRUE(shown(s.m_parameter_spin_0));
    EXPECT_FALSE(shown(s.m_unitLineEdit0));
    EXPECT_FALSE(shown(s.m_true_radio_0));
    EXPECT_EQ(s.m_parameter_spin_0->minimum(), 0);
    EXPECT_EQ(s.m_parameter_spin_0->maximum(), 60);
    EXPECT_EQ(s.m_parameter_spin_0->value(), 30);

    EXPECT_EQ(s.m_parameter_label_1->text(), "Hemisphere");
    EXPECT_TRUE(shown(s.m_true_radio_1));
    EXPECT_TRUE(shown(s.m_false_radio_1));
    EXPECT_FALSE(shown(s.m_unitLineEdit1));
    EXPECT_FALSE(shown(s.m_parameter_spin_1));
    EXPECT_EQ(s.m_true_radio_1->text(), "North");
    EXPECT_EQ(s.m_false_radio_1->text(), "South");
    EXPECT_TRUE(s.m_true_radio_1->isChecked());

    RKCoordinateSystem expected = fromEpsg(4326);
    expected.set_utm_projection(30, true);
    EXPECT_EQ(s.coordinate_system_from_ui(), expected);

    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    typeInto(s.m_parameter_spin_0, "33");
    click(s.m_false_radio_1);
    EXPECT_GE(changed.count(), 2);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(32733));
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_EQ(RKCoordinateSystem(s.m_text_browser->toPlainText().toStdString()), fromEpsg(32733));
}

TEST_F(ProjectionParameterForms, ShowAsManyRowsAsTheProjectionHasParameters)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseProjection("Hotine Oblique Mercator");
    EXPECT_EQ(visibleRows(), 7);
    const QList<CoordinateSystemParameter> descriptors
        = RKCoordinateSystem::projection_parameters("Hotine Oblique Mercator");
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(labels()[row]->text(), descriptors[row].m_name);
        EXPECT_TRUE(shown(edits()[row])) << row;
    }

    chooseItem(s.m_projection_combo, "Robinson");
    EXPECT_EQ(visibleRows(), 3);
    for (int row = 3; row < 7; ++row) {
        EXPECT_FALSE(shown(labels()[row])) << row;
        EXPECT_FALSE(shown(edits()[row])) << row;
    }

    chooseItem(s.m_projection_combo, "None");
    EXPECT_FALSE(shown(s.m_projection_parameters_frame));
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(4326));
}

struct IntegerCarry
{
    const char* name;
    const char* utmZone; // typed before the change; null: Eckert chosen first
    int expected;
};

class KeepsAnInteger : public ProjectionParameterForms, public ::testing::WithParamInterface<IntegerCarry>
{
};

// A spin box keeps the value it holds when the next projection allows it;
// only 0 is replaced by the default.
TEST_P(KeepsAnInteger, AcrossAChangeOfProjection)
{
    QCoordinatesSelectorImpl& s = selector();
    if (GetParam().utmZone) {
        chooseProjection("UTM");
        typeInto(s.m_parameter_spin_0, GetParam().utmZone);
    }
    chooseProjection("Eckert I-VI");
    EXPECT_EQ(s.m_parameter_spin_0->minimum(), 1);
    EXPECT_EQ(s.m_parameter_spin_0->maximum(), 6);
    EXPECT_EQ(s.m_parameter_spin_0->value(), GetParam().expected);
    const QList<QVariant> values = s.coordinate_system_from_ui().projection_parameters();
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values[0].toInt(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Eckert, KeepsAnInteger,
    ::testing::Values(IntegerCarry {"FreshSpinTakesTheDefault", nullptr, 1},
        IntegerCarry {"ZoneInRangeIsKept", "4", 4}, IntegerCarry {"ZoneBeyondIsClamped", "33", 6}),
    [](const ::testing::TestParamInfo<IntegerCarry>& info) { return std::string(info.param.name); });

TEST_F(ProjectionParameterForms, ResetValuesToTheirDefaultsWhenChosenAgain)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseProjection("Transverse Mercator");
    typeInto(s.m_unitLineEdit3, "1234");
    ASSERT_DOUBLE_EQ(s.m_unitLineEdit3->modelValue(), 1234.0);
    EXPECT_DOUBLE_EQ(s.coordinate_system_from_ui().projection_false_easting(), 1234.0);

    chooseItem(s.m_projection_combo, "Mercator");
    chooseItem(s.m_projection_combo, "Transverse Mercator");
    EXPECT_DOUBLE_EQ(s.m_unitLineEdit3->modelValue(), 50000.0);
    EXPECT_DOUBLE_EQ(s.coordinate_system_from_ui().projection_false_easting(), 50000.0);
}

TEST_F(ProjectionParameterForms, ReadValuesInDisplayUnits)
{
    QCoordinatesSelectorImpl& s = selector();
    registry().displayUnitManager()->setUnit(UnitRegistry::CATEGORY_XY, 2); // foot
    registry().displayUnitManager()->updateUnitManager(QString::fromStdString(UnitRegistry::CATEGORY_XY));
    chooseProjection("Transverse Mercator");

    // Lengths travel in metres and show in feet; angles and fractions in
    // their own display units.
    EXPECT_TRUE(s.m_unitLineEdit3->text().endsWith(" ft")) << s.m_unitLineEdit3->text().toStdString();
    typeInto(s.m_unitLineEdit3, "1000");
    EXPECT_NEAR(s.m_unitLineEdit3->modelValue(), 304.8, 1e-9);
    typeInto(s.m_unitLineEdit1, "9");
    typeInto(s.m_unitLineEdit2, "0.9996");

    RKCoordinateSystem expected = fromEpsg(4326);
    ASSERT_TRUE(expected.set_transverse_mercator_projection(0, 9, 0.9996, 304.8, 20000));
    EXPECT_EQ(s.coordinate_system_from_ui(), expected);
    EXPECT_NEAR(s.coordinate_system_from_ui().projection_false_easting(), 304.8, 1e-9);
}

TEST_F(ProjectionParameterForms, WorkWithoutARegistry)
{
    QCoordinatesSelectorImpl s;
    chooseItem(s.m_geo_combo, "NAD83");
    chooseItem(s.m_projection_combo, "Mollweide");
    EXPECT_EQ(s.m_unitLineEdit0->unitManager(), nullptr);
    EXPECT_DOUBLE_EQ(s.m_unitLineEdit1->modelValue(), 50000.0);
    EXPECT_NEAR(s.m_semi_major_edit->modelValue(), 6378137.0, 1e-6);
    RKCoordinateSystem expected = fromEpsg(4269);
    ASSERT_TRUE(expected.set_Mollweide(0, 50000, 20000));
    EXPECT_EQ(s.coordinate_system_from_ui(), expected);
}

// Every catalogue projection is read back through its own setter, with its
// rows in descriptor order: each row gets a value of its own, and the built
// system gives the same values back.
TEST_F(ProjectionParameterForms, ReadEveryCatalogueProjectionInDescriptorOrder)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseItem(s.m_geo_combo, "WGS84");
    // Projections whose values PROJ constrains, or that OGR writes as another.
    const QMap<QString, std::vector<double>> special = {
        {"Geostationary Satellite", {10, 35785831, 51000, 22000}},
        // Mercator (one standard parallel) has its origin on the equator,
        // and Miller has no latitude of its own.
        {"Mercator", {0, 4, 0.99, 4000, 5000}},
        {"Miller Cylindrical", {0, 4, 3000, 4000}},
        {"Krovak", {49.5, 24.8333333333333, 30.2881397527778, 78.5, 0.9999, 51000, 22000}},
        {"New Zealand Map Grid", {-41, 173, 2510000, 6023150}},
        {"Polar Stereographic", {90, 20, 0.9, 51000, 22000}},
        {"Swiss Oblique Cylindrical", {46.95, 7.43, 600000, 200000}},
    };
    // Names that OGR's WKT gives back as another catalogue projection.
    const QMap<QString, QString> writtenAs
        = {{"Swiss Oblique Cylindrical", "Hotine Oblique Mercator Azimuth Center"}};
    // These two OGR accepts but PROJ cannot set up (see the projection set-up tests).
    const QStringList unusable = {"Transverse Mercator (South Oriented)", "Tunisia Mining Grid"};

    for (const QString& name : RKCoordinateSystem::projection_names()) {
        if (name == "UTM")
            continue;
        SCOPED_TRACE(name.toStdString());
        chooseItem(s.m_projection_combo, name);
        const QList<CoordinateSystemParameter> descriptors = RKCoordinateSystem::projection_parameters(name);
        std::vector<double> values = special.value(name);
        if (values.empty()) {
            for (int row = 0; row < descriptors.size(); ++row) {
                const CoordinateSystemParameter& d = descriptors[row];
                switch (d.m_kind) {
                case rkBase::PK_ANGLE:
                    values.push_back(d.m_defaultValue + 2.0 * (row + 1));
                    break;
                case rkBase::PK_FRACTION:
                    values.push_back(0.99 - 0.001 * row);
                    break;
                case rkBase::PK_INTEGER:
                    values.push_back(3);
                    break;
                default:
                    values.push_back(d.m_defaultValue + 1000.0 * (row + 1));
                    break;
                }
            }
        }
        ASSERT_EQ(static_cast<int>(values.size()), descriptors.size());
        for (int row = 0; row < descriptors.size(); ++row) {
            if (descriptors[row].m_kind == rkBase::PK_INTEGER)
                s.m_parameter_spin_0->setValue(static_cast<int>(values[row]));
            else
                edits()[row]->setModelValue(values[row], true);
        }

        const RKCoordinateSystem built = s.coordinate_system_from_ui();
        if (unusable.contains(name)) {
            EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_INVALID_PROJECTION);
            continue;
        }
        ASSERT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED) << built.wkt();
        EXPECT_EQ(RKCoordinateSystem::projection_name(built.projection_type()), writtenAs.value(name, name));
        if (writtenAs.contains(name))
            continue;
        const QList<QVariant> readBack = built.projection_parameters();
        ASSERT_EQ(readBack.size(), descriptors.size());
        for (int row = 0; row < readBack.size(); ++row)
            EXPECT_NEAR(readBack[row].toDouble(), values[row], 1e-9) << "row " << row;
    }
}

TEST_F(ProjectionParameterForms, DisplayAUtmZone)
{
    QCoordinatesSelectorImpl& s = selector();
    s.set_projected_editable(false);
    EXPECT_FALSE(s.m_true_radio_1->isEnabled());

    const RKCoordinateSystem utm = fromEpsg(32631);
    s.set_displayed_coordinate_system(utm);
    EXPECT_EQ(s.m_projection_combo->currentText(), "UTM");
    EXPECT_EQ(s.m_parameter_spin_0->value(), 31);
    EXPECT_TRUE(s.m_true_radio_1->isChecked());
    // A projection without state plane or standard name makes the rows editable.
    EXPECT_TRUE(s.m_true_radio_1->isEnabled());
    EXPECT_TRUE(s.m_false_radio_1->isEnabled());
    EXPECT_TRUE(s.m_datum_and_proojection_rb->isChecked());
    EXPECT_TRUE(shown(s.m_projection_parameters_frame));
    EXPECT_EQ(s.coordinate_system_from_ui(), utm);

    s.set_displayed_coordinate_system(fromEpsg(32701));
    EXPECT_EQ(s.m_parameter_spin_0->value(), 1);
    EXPECT_TRUE(s.m_false_radio_1->isChecked());
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(32701));
}

TEST_F(ProjectionParameterForms, DisplayTheValuesOfAProjection)
{
    QCoordinatesSelectorImpl& s = selector();
    RKCoordinateSystem albers = fromEpsg(4267);
    ASSERT_TRUE(albers.set_albers_projection(29.5, 45.5, 23, -96, 1000, 2000));
    s.set_displayed_coordinate_system(albers);

    EXPECT_EQ(s.m_geo_combo->currentText(), "NAD27");
    EXPECT_EQ(s.m_projection_combo->currentText(), "Albers Conic Equal Area");
    const std::vector<double> expected = {29.5, 45.5, 23, -96, 1000, 2000};
    for (int row = 0; row < 6; ++row)
        EXPECT_NEAR(edits()[row]->modelValue(), expected[row], 1e-9) << row;
    EXPECT_EQ(visibleRows(), 6);
    EXPECT_EQ(s.coordinate_system_from_ui(), albers);
    EXPECT_NEAR(s.m_semi_major_edit->modelValue(), 6378206.4, 1e-6);
}

TEST_F(ProjectionParameterForms, KeepAProjectionWithoutCatalogueNameAsDisplayed)
{
    QCoordinatesSelectorImpl& s = selector();
    RKCoordinateSystem wagner = fromEpsg(4326);
    ASSERT_TRUE(wagner.set_Wagner(4, 0, 0, 0));
    s.set_displayed_coordinate_system(wagner);

    EXPECT_EQ(s.m_projection_combo->currentText(), "Wagner_IV");
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
    EXPECT_FALSE(shown(s.m_projection_parameters_frame));
    EXPECT_EQ(s.coordinate_system_from_ui(), wagner);
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_PROJECTED);

    s.set_displayed_coordinate_system(wagner);
    int items = 0;
    for (int i = 0; i < s.m_projection_combo->count(); ++i)
        items += s.m_projection_combo->itemText(i) == "Wagner_IV" ? 1 : 0;
    EXPECT_EQ(items, 1);

    // A state-plane zone the user picks afterwards is built from the form.
    click(s.m_state_plane_rb);
    RKCoordinateSystem zone;
    ASSERT_TRUE(zone.setStatePlane(s.m_state_combo->currentText(), s.m_zone_combo->currentText(), false));
    EXPECT_EQ(s.coordinate_system_from_ui(), zone);

    // So is a catalogue projection displayed later.
    s.set_displayed_coordinate_system(fromEpsg(32631));
    EXPECT_TRUE(s.m_projection_combo->isEnabled());
    typeInto(s.m_parameter_spin_0, "32");
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(32632));
}

TEST_F(ProjectionParameterForms, DisplayStandardProjections)
{
    QCoordinatesSelectorImpl& s = selector();
    const RKCoordinateSystem grid = fromEpsg(27700);
    s.set_displayed_coordinate_system(grid);
    EXPECT_TRUE(s.m_standardProjectionRB->isChecked());
    EXPECT_EQ(s.m_standardProjectionCombo->currentText(), "UK National Grid");
    EXPECT_TRUE(shown(s.m_standardProjectionsGroup));
    EXPECT_FALSE(shown(s.m_geom_and_proj_widget));
    EXPECT_EQ(s.coordinate_system_from_ui(), grid);

    const RKCoordinateSystem webMercator = fromEpsg(3857);
    s.set_displayed_coordinate_system(webMercator);
    EXPECT_EQ(s.m_standardProjectionCombo->currentText(), "WGS84 Web Mercator");
    EXPECT_EQ(s.coordinate_system_from_ui(), webMercator);
}

TEST_F(ProjectionParameterForms, DisplayStatePlaneZones)
{
    QCoordinatesSelectorImpl& s = selector();
    const QString zone = RKCoordinateSystem::state_plane_zones("TEXAS", false).value(2);
    RKCoordinateSystem texas;
    ASSERT_TRUE(texas.setStatePlane("TEXAS", zone, false));

    s.set_displayed_coordinate_system(texas);
    EXPECT_TRUE(s.m_state_plane_rb->isChecked());
    EXPECT_TRUE(s.m_state_plane_nad_27rb->isChecked());
    EXPECT_EQ(s.m_state_combo->currentText(), "TEXAS");
    QStringList zones;
    for (int i = 0; i < s.m_zone_combo->count(); ++i)
        zones << s.m_zone_combo->itemText(i);
    EXPECT_EQ(zones, RKCoordinateSystem::state_plane_zones("TEXAS", false));
    EXPECT_EQ(s.m_zone_combo->currentText(), zone);
    EXPECT_TRUE(shown(s.m_state_plane_group));
    EXPECT_FALSE(shown(s.m_geom_and_proj_widget));
    EXPECT_EQ(s.coordinate_system_from_ui(), texas);
}

// Shown while NAD83 is checked, a NAD27 zone turns NAD83 off: that must not
// rebuild and display the form's own system halfway through.
TEST_F(ProjectionParameterForms, DisplayANad27ZoneWhileNad83IsChecked)
{
    QCoordinatesSelectorImpl& s = selector();
    click(s.m_state_plane_rb);
    click(s.m_state_plane_nad_83rb);
    ASSERT_TRUE(s.m_state_plane_nad_83rb->isChecked());

    // A state that only the NAD27 list holds.
    const QString state = "AMERICAN SAMOA";
    ASSERT_TRUE(RKCoordinateSystem::states(false).contains(state));
    ASSERT_FALSE(RKCoordinateSystem::states(true).contains(state));
    const QString zone = RKCoordinateSystem::state_plane_zones(state, false).value(0);
    RKCoordinateSystem samoa;
    ASSERT_TRUE(samoa.setStatePlane(state, zone, false));

    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    s.set_displayed_coordinate_system(samoa);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(s.m_state_plane_nad_27rb->isChecked());
    EXPECT_EQ(s.m_state_combo->currentText(), state);
    EXPECT_EQ(s.coordinate_system_from_ui(), samoa);
    EXPECT_EQ(s.m_text_browser->toPlainText().toStdString(), samoa.wkt());

    // The projection rows behind the state-plane panel describe that zone.
    EXPECT_EQ(
        s.m_projection_combo->currentText(), RKCoordinateSystem::projection_name(samoa.projection_type()));
    const QList<QVariant> values = samoa.projection_parameters();
    ASSERT_GE(values.size(), 2);
    for (int row = 0; row < values.size(); ++row)
        EXPECT_NEAR(edits()[row]->modelValue(), values[row].toDouble(), 1e-9) << row;
}

TEST_F(ProjectionParameterForms, SetTheUtmZoneQuietly)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseProjection("UTM");
    QSignalSpy changed(&s, &QCoordinatesSelectorImpl::parameters_changed);
    s.set_utm_zone(12);
    EXPECT_EQ(s.m_parameter_spin_0->value(), 12);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(s.coordinate_system_from_ui(), fromEpsg(32612));
    EXPECT_DOUBLE_EQ(s.m_semi_major_edit->modelValue(), 6378137.0);
}

TEST_F(ProjectionParameterForms, NameTheProjectionWhenNotEditable)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseProjection("UTM");
    s.set_projected_editable(false);
    EXPECT_EQ(s.m_projection_label->text(), "Projection Type:UTM");
    EXPECT_FALSE(shown(s.m_projection_combo));
    EXPECT_FALSE(s.m_parameter_spin_0->isEnabled());
    EXPECT_FALSE(s.m_true_radio_1->isEnabled());
    EXPECT_FALSE(s.m_unitLineEdit3->isEnabled());
    // Asked again, the label keeps its text.
    s.set_projected_editable(false);
    EXPECT_EQ(s.m_projection_label->text(), "Projection Type:UTM");

    s.set_projected_editable(true);
    EXPECT_EQ(s.m_projection_label->text(), "Projection Type:");
    EXPECT_TRUE(shown(s.m_projection_combo));
    EXPECT_TRUE(s.m_parameter_spin_0->isEnabled());
}

TEST_F(ProjectionParameterForms, ClearTheDatumFieldsOfAnUndefinedSystem)
{
    QCoordinatesSelectorImpl& s = selector();
    chooseProjection("Robinson");
    ASSERT_FALSE(s.m_semi_major_edit->text().isEmpty());
    s.set_no_projection();
    EXPECT_EQ(s.m_projection_combo->currentText(), "None");
    EXPECT_TRUE(s.m_projection_combo->isEnabled());
    EXPECT_FALSE(shown(s.m_projection_parameters_frame));

    s.set_displayed_coordinate_system(RKCoordinateSystem());
    for (QLineEdit* field :
        {s.m_semi_major_edit, s.m_semi_minor_edit, s.m_inverse_flattening_edit, s.m_prime_meridian_edit})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
}

} // namespace
