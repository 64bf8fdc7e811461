// The projection-parameter rows of the coordinate-system selector: shaping
// them after a projection's descriptors, filling them from a displayed system,
// reading them back into the projection setters, and the datum, state-plane
// and standard-projection controls of a displayed system.

#include "base/qt/coordinates/QCoordinatesSelectorImpl.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <functional>
#include <map>

namespace rkBase {

namespace {

constexpr int parameterRows = 7;

const QString noneItem = QStringLiteral("None");
const QString otherProjectionName = QStringLiteral("Other");

} // namespace

void QCoordinatesSelectorImpl::initialise_parameter_gui_lists()
{
    m_parameter_labels = {m_parameter_label_0, m_parameter_label_1, m_parameter_label_2, m_parameter_label_3,
        m_parameter_label_4, m_parameter_label_5, m_parameter_label_6};
    m_true_radios = {m_true_radio_0, m_true_radio_1, m_true_radio_2, m_true_radio_3, m_true_radio_4,
        m_true_radio_5, m_true_radio_6};
    m_false_radios = {m_false_radio_0, m_false_radio_1, m_false_radio_2, m_false_radio_3, m_false_radio_4,
        m_false_radio_5, m_false_radio_6};
    m_parameter_edits = {m_unitLineEdit0, m_unitLineEdit1, m_unitLineEdit2, m_unitLineEdit3, m_unitLineEdit4,
        m_unitLineEdit5, m_unitLineEdit6};
    m_parameter_spins = {m_parameter_spin_0, m_parameter_spin_1, m_parameter_spin_2, m_parameter_spin_3,
        m_parameter_spin_4, m_parameter_spin_5, m_parameter_spin_6};

    // The second-choice buttons stay unconnected: their exclusive partner
    // reports every change of the pair.
    for (int row = 0; row < parameterRows; ++row) {
        connect(m_parameter_spins[row], QOverload<int>::of(&QSpinBox::valueChanged), this,
            &QCoordinatesSelectorImpl::coordinate_parameters_changed);
        connect(m_true_radios[row], &QRadioButton::toggled, this,
            &QCoordinatesSelectorImpl::coordinate_parameters_changed);
        connect(m_parameter_edits[row], &QUnitLineEdit::modelValueChanged, this,
            &QCoordinatesSelectorImpl::slot_edit_changed);
    }
}

void QCoordinatesSelectorImpl::set_parameter_visible(int row, bool visible)
{
    if (row < 0 || row >= m_parameter_labels.size())
        return;
    m_parameter_labels[row]->setVisible(visible);
    m_true_radios[row]->setVisible(visible);
    m_false_radios[row]->setVisible(visible);
    m_parameter_edits[row]->setVisible(visible);
    m_parameter_spins[row]->setVisible(visible);
}

void QCoordinatesSelectorImpl::set_projection_parameters(const QList<CoordinateSystemParameter>& descriptors)
{
    const int shaped = std::min(descriptors.size(), parameterRows);
    for (int row = 0; row < shaped; ++row) {
        set_parameter_visible(row, true);
        set_projection_parameter(descriptors[row], row);
    }
    for (int row = shaped; row < parameterRows; ++row)
        set_parameter_visible(row, false);
}

void QCoordinatesSelectorImpl::set_projection_parameter(const CoordinateSystemParameter& descriptor, int row)
{
    if (row < 0 || row >= m_parameter_labels.size())
        return;
    m_parameter_labels[row]->setText(descriptor.m_name);
    m_parameter_edits[row]->hide();
    m_parameter_spins[row]->hide();
    m_true_radios[row]->hide();
    m_false_radios[row]->hide();

    switch (descriptor.m_kind) {
    case PK_CHOICE:
        m_true_radios[row]->show();
        m_false_radios[row]->show();
        if (descriptor.m_firstChoiceByDefault)
            m_true_radios[row]->setChecked(true);
        else
            m_false_radios[row]->setChecked(true);
        m_true_radios[row]->setText(descriptor.m_firstChoice);
        m_false_radios[row]->setText(descriptor.m_secondChoice);
        break;
    case PK_INTEGER: {
        QSpinBox* spin = m_parameter_spins[row];
        spin->show();
        // A value the user already set survives a change of projection.
        spin->setMaximum(descriptor.m_maximumInteger);
        spin->setMinimum(descriptor.m_minimumInteger);
        if (spin->value() == 0)
            spin->setValue(descriptor.m_defaultInteger);
        break;
    }
    case PK_LENGTH:
    case PK_ANGLE:
    case PK_FRACTION: {
        QUnitLineEdit* edit = m_parameter_edits[row];
        edit->show();
        if (m_registry) {
            std::shared_ptr<UnitManager> manager;
            if (descriptor.m_kind == PK_LENGTH)
                manager = m_registry->getXyUnitManager();
            else if (descriptor.m_kind == PK_ANGLE)
                manager = m_registry->getOrientationUnitManager();
            else
                manager = m_registry->getFractionUnitManager();
            edit->unitManager(manager, m_registry, "");
        }
        edit->setModelValue(descriptor.m_defaultValue, false);
        break;
    }
    default:
        break;
    }
}

void QCoordinatesSelectorImpl::setProjectionParametersInUi()
{
    const QString name = RKCoordinateSystem::projection_name(m_coordinate_system.projection_type());
    if (name != otherProjectionName) {
        const QList<CoordinateSystemParameter> descriptors = RKCoordinateSystem::projection_parameters(name);
        const int index = m_projection_combo->findText(name);
        if (index >= 0)
            m_projection_combo->setCurrentIndex(index);
        slot_projection_combo_changed(name);

        m_build_from_form = true;
        m_projection_frame->show();
        m_projection_parameters_frame->show();

        const QList<QVariant> values = m_coordinate_system.projection_parameters();
        const int filled = std::min({values.size(), descriptors.size(), parameterRows});
        for (int row = 0; row < filled; ++row) {
            const QVariant& value = values[row];
            switch (descriptors[row].m_kind) {
            case PK_CHOICE:
                if (value.toBool()) {
                    m_true_radios[row]->setEnabled(true);
                    m_true_radios[row]->setChecked(true);
                    m_false_radios[row]->setEnabled(m_projected_editable);
                } else {
                    m_false_radios[row]->setEnabled(true);
                    m_false_radios[row]->setChecked(true);
                    m_true_radios[row]->setEnabled(m_projected_editable);
                }
                break;
            case PK_INTEGER: {
                bool ok = false;
                const int number = value.toInt(&ok);
                if (ok)
                    m_parameter_spins[row]->setValue(number);
                break;
            }
            case PK_LENGTH:
            case PK_ANGLE:
            case PK_FRACTION: {
                bool ok = false;
                const double number = value.toDouble(&ok);
                if (ok)
                    m_parameter_edits[row]->setModelValue(number, false);
                break;
            }
            default:
                break;
            }
        }
        m_other_projection_label->clear();
        return;
    }

    // A projection the catalogue does not list: the displayed system is kept
    // as it is, and its OGR name stands in the disabled list. Rows of an
    // earlier projection would not describe it, so they are hidden.
    m_build_from_form = false;
    const QString ogrName = QString::fromStdString(m_coordinate_system.projection_string());
    if (m_projection_combo->findText(ogrName) < 0)
        m_projection_combo->addItem(ogrName, QVariant());
    m_projection_combo->setCurrentIndex(m_projection_combo->findText(ogrName));
    m_projection_combo->setEnabled(false);
    m_projection_parameters_frame->hide();
}

void QCoordinatesSelectorImpl::set_no_projection()
{
    const int index = m_projection_combo->findText(noneItem);
    if (index >= 0)
        m_projection_combo->setCurrentIndex(index);
    m_projection_parameters_frame->hide();
}

void QCoordinatesSelectorImpl::set_utm_zone(int zone)
{
    {
        const QSignalBlocker blocker(m_parameter_spins[0]);
        m_parameter_spins[0]->setValue(zone);
    }
    setDatumParametersinUI(coordinate_system_from_ui());
}

void QCoordinatesSelectorImpl::setupStandardProjectionInUi(int index)
{
    {
        const QSignalBlocker blocker(m_standardProjectionRB);
        m_standardProjectionRB->setChecked(true);
    }
    {
        const QSignalBlocker blocker(m_standardProjectionCombo);
        m_standardProjectionCombo->setCurrentIndex(index);
    }
    showCorrectGroupBoxes();
}

void QCoordinatesSelectorImpl::setupStatePlaneInUi(const QString& state, const QString& zone, bool nad83)
{
    {
        const QSignalBlocker blocker(m_state_plane_rb);
        m_state_plane_rb->setChecked(true);
    }
    {
        // Both datum buttons are quiet: the partner that turns off would
        // otherwise rebuild and display the form's system in the middle of
        // this display.
        const QSignalBlocker blocker27(m_state_plane_nad_27rb);
        const QSignalBlocker blocker83(m_state_plane_nad_83rb);
        if (nad83)
            m_state_plane_nad_83rb->setChecked(true);
        else
            m_state_plane_nad_27rb->setChecked(true);
    }
    {
        // The state list is that of the displayed datum, so that its state
        // can be selected whichever datum the list was filled for before.
        const QSignalBlocker blocker(m_state_combo);
        m_state_combo->clear();
        m_state_combo->addItems(RKCoordinateSystem::states(nad83));
        const int index = m_state_combo->findText(state);
        if (index >= 0)
            m_state_combo->setCurrentIndex(index);
    }
    {
        const QSignalBlocker blocker(m_zone_combo);
        m_zone_combo->clear();
        m_zone_combo->addItems(RKCoordinateSystem::state_plane_zones(state, nad83));
        const int index = m_zone_combo->findText(zone);
        if (index >= 0)
            m_zone_combo->setCurrentIndex(index);
    }
    showCorrectGroupBoxes();
}

void QCoordinatesSelectorImpl::setDatumParametersinUI(const RKCoordinateSystem& system)
{
    if (system.coord_system_type() != RKCoordinateSystem::CS_UNDEFINED) {
        m_projection_combo->setEnabled(true);
        m_semi_major_edit->setModelValue(system.semi_major(), false);
        m_semi_minor_edit->setModelValue(system.semi_minor(), false);
        m_inverse_flattening_edit->setModelValue(system.inverse_flattening(), false);
        m_prime_meridian_edit->setModelValue(system.prime_meridian(), false);
    } else {
        m_semi_major_edit->clear();
        m_semi_minor_edit->clear();
        m_inverse_flattening_edit->clear();
        m_prime_meridian_edit->clear();
        disable_projection_settings();
    }
}

std::vector<double> QCoordinatesSelectorImpl::edit_values(int first, int count) const
{
    std::vector<double> values;
    values.reserve(count);
    for (int row = first; row < first + count; ++row)
        values.push_back(m_parameter_edits[row]->modelValue());
    return values;
}

// The readers. Each reads as many rows as its projection has descriptors, in
// descriptor order, which is also the order of its setter's arguments.

void QCoordinatesSelectorImpl::set_utm_projection_parameters(RKCoordinateSystem& system) const
{
    system.set_utm_projection(m_parameter_spins[0]->value(), m_true_radios[1]->isChecked());
}

void QCoordinatesSelectorImpl::set_albers_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 6);
    system.set_albers_projection(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void QCoordinatesSelectorImpl::set_azimuthal_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    system.set_azimuthal_equidistant_projection(v[0], v[1], v[2], v[3]);
}

void QCoordinatesSelectorImpl::set_transverse_mercator_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    system.set_transverse_mercator_projection(v[0], v[1], v[2], v[3], v[4]);
}

void QCoordinatesSelectorImpl::set_mercator_projection_parameters(RKCoordinateSystem& system) const
{
    set_Mercator_parameters(system);
}

bool QCoordinatesSelectorImpl::set_Mercator_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_mercator_projection(v[0], v[1], v[2], v[3], v[4]);
}

void QCoordinatesSelectorImpl::set_lambert_conformal_conic_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 6);
    system.set_lambert_conformal_conic_projection(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool QCoordinatesSelectorImpl::set_bonne_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_bonne_projection(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_cyclindrical_equal_area_projection_parameters(
    RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_cyclindrical_equal_area_projection(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_cassini_soldner_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_cassini_soldner_projection(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_equidistant_conic_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 6);
    return system.set_equidistant_conic_projection(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool QCoordinatesSelectorImpl::set_eckert_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(1, 3);
    return system.set_eckert_projection(m_parameter_spins[0]->value(), v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_equirectangular_projection_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_equirectangular_projection(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_equirectangular2_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_equirectangular2(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_GEOS_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_GEOS(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_GH_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 3);
    return system.set_GH(v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_GS_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 3);
    return system.set_GS(v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_GaussSchreiberTMercator_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_GaussSchreiberTMercator(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_HOMAC_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 7);
    return system.set_HOMAC(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

bool QCoordinatesSelectorImpl::set_HOM_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 7);
    return system.set_HOM(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

bool QCoordinatesSelectorImpl::set_Krovak_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 7);
    return system.set_Krovak(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

bool QCoordinatesSelectorImpl::set_LAEA_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_LAEA(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_LCC1SP_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_LCC1SP(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_LCCB_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 6);
    return system.set_LCCB(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool QCoordinatesSelectorImpl::set_MC_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_MC(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_Mollweide_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 3);
    return system.set_Mollweide(v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_NZMG_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_NZMG(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_OS_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_OS(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_Orthographic_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_Orthographic(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_Polyconic_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_Polyconic(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_PS_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_PS(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_Robinson_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 3);
    return system.set_Robinson(v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_Sinusoidal_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 3);
    return system.set_Sinusoidal(v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_Stereographic_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_Stereographic(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_SOC_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_SOC(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_TMG_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 4);
    return system.set_TMG(v[0], v[1], v[2], v[3]);
}

bool QCoordinatesSelectorImpl::set_TMSO_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 5);
    return system.set_TMSO(v[0], v[1], v[2], v[3], v[4]);
}

bool QCoordinatesSelectorImpl::set_TPED_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 6);
    return system.set_TPED(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool QCoordinatesSelectorImpl::set_VDG_parameters(RKCoordinateSystem& system) const
{
    const std::vector<double> v = edit_values(0, 3);
    return system.set_VDG(v[0], v[1], v[2]);
}

bool QCoordinatesSelectorImpl::set_StatePlane_parameters(RKCoordinateSystem& system) const
{
    return system.setStatePlane(
        m_state_combo->currentText(), m_zone_combo->currentText(), m_state_plane_nad_83rb->isChecked());
}

bool QCoordinatesSelectorImpl::apply_projection_reader(const QString& name, RKCoordinateSystem& system) const
{
    using Self = QCoordinatesSelectorImpl;
    using Reader = std::function<void(const Self&, RKCoordinateSystem&)>;
    // Names are matched exactly: an OGR projection name shown for a
    // projection without catalogue name matches none.
    static const std::map<QString, Reader> readers = {
        {QStringLiteral("UTM"), &Self::set_utm_projection_parameters},
        {QStringLiteral("Albers Conic Equal Area"), &Self::set_albers_projection_parameters},
        {QStringLiteral("Azimuthal Equidistant"), &Self::set_azimuthal_projection_parameters},
        {QStringLiteral("Transverse Mercator"), &Self::set_transverse_mercator_projection_parameters},
        {QStringLiteral("Mercator"), &Self::set_mercator_projection_parameters},
        {QStringLiteral("Lambert Conformal Conic"), &Self::set_lambert_conformal_conic_parameters},
        {QStringLiteral("Bonne"), &Self::set_bonne_projection_parameters},
        {QStringLiteral("Cylindrical Equal Area"), &Self::set_cyclindrical_equal_area_projection_parameters},
        {QStringLiteral("Cassini-Soldner"), &Self::set_cassini_soldner_projection_parameters},
        {QStringLiteral("Equidistant Conic"), &Self::set_equidistant_conic_projection_parameters},
        {QStringLiteral("Eckert I-VI"), &Self::set_eckert_projection_parameters},
        {QStringLiteral("Equirectangular"), &Self::set_equirectangular_projection_parameters},
        {QStringLiteral("Equirectangular generalized"), &Self::set_equirectangular2_parameters},
        {QStringLiteral("Geostationary Satellite"), &Self::set_GEOS_parameters},
        {QStringLiteral("Goode Homolosine"), &Self::set_GH_parameters},
        {QStringLiteral("Gall Stereograpic"), &Self::set_GS_parameters},
        {QStringLiteral("Gauss Schreiber Transverse Mercator"),
            &Self::set_GaussSchreiberTMercator_parameters},
        {QStringLiteral("Hotine Oblique Mercator Azimuth Center"), &Self::set_HOMAC_parameters},
        {QStringLiteral("Hotine Oblique Mercator"), &Self::set_HOM_parameters},
        {QStringLiteral("Krovak"), &Self::set_Krovak_parameters},
        {QStringLiteral("Lambert Azimuthal Equal-Area"), &Self::set_LAEA_parameters},
        {QStringLiteral("Lambert Conformal Conic 1SP"), &Self::set_LCC1SP_parameters},
        {QStringLiteral("Lambert Conformal Conic (Belgium)"), &Self::set_LCCB_parameters},
        {QStringLiteral("Miller Cylindrical"), &Self::set_MC_parameters},
        {QStringLiteral("Mollweide"), &Self::set_Mollweide_parameters},
        {QStringLiteral("New Zealand Map Grid"), &Self::set_NZMG_parameters},
        {QStringLiteral("Oblique Stereographic"), &Self::set_OS_parameters},
        {QStringLiteral("Orthographic"), &Self::set_Orthographic_parameters},
        {QStringLiteral("Polyconic"), &Self::set_Polyconic_parameters},
        {QStringLiteral("Polar Stereographic"), &Self::set_PS_parameters},
        {QStringLiteral("Robinson"), &Self::set_Robinson_parameters},
        {QStringLiteral("Sinusoidal"), &Self::set_Sinusoidal_parameters},
        {QStringLiteral("Stereographic"), &Self::set_Stereographic_parameters},
        {QStringLiteral("Swiss Oblique Cylindrical"), &Self::set_SOC_parameters},
        {QStringLiteral("Tunisia Mining Grid"), &Self::set_TMG_parameters},
        {QStringLiteral("Transverse Mercator (South Oriented)"), &Self::set_TMSO_parameters},
        {QStringLiteral("Two Point Equidistant"), &Self::set_TPED_parameters},
        {QStringLiteral("VanDerGrinten"), &Self::set_VDG_parameters},
    };
    const auto found = readers.find(name);
    if (found == readers.end())
        return false;
    found->second(*this, system);
    return true;
}

} // namespace rkBase
