#pragma once

#include "base/qt/coordinates/CoordinateSystemParameter.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/ui_QCoordinatesSelector.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <string>
#include <vector>

class OGRSpatialReference;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace rkBase {

class QUnitLineEdit;
class UnitRegistry;

// The widget with which a user chooses or edits a coordinate system: a datum
// (well-known name or EPSG code) with an optional catalogue projection and its
// parameters, one of the standard projections, or a US state-plane zone. It
// shows the resulting WKT and the ellipsoid of the datum in the user's display
// units, warns when the projection parameters allow no transformation to
// latitude/longitude, and loads and saves ".prj" files.
//
// An owner shows a system with set_displayed_coordinate_system, reads the
// user's choice with coordinate_system_from_ui and is told of every change by
// parameters_changed. Everything runs on the GUI thread. The unit registry is
// not owned; without one the value fields show plain numbers.
//
// The datum-name table is built by the first selector of the process (it
// imports every listed EPSG geographic system once) and shared by all later
// ones. Widget slots never let a GDAL error escape: a setter that GDAL refuses
// leaves the built system without that part.
class QCoordinatesSelectorImpl : public QWidget, public Ui::QCoordinatesSelector
{
    Q_OBJECT

public:
    explicit QCoordinatesSelectorImpl(QWidget* parent = nullptr, UnitRegistry* registry = nullptr);
    ~QCoordinatesSelectorImpl() override;

    // The system the controls describe; a copy of the displayed system while
    // it has a projection the form cannot name.
    RKCoordinateSystem coordinate_system_from_ui() const;
    // The kind found by the last recomputation.
    RKCoordinateSystem::CoordSysType coordinate_system_type() const;
    std::string wkt() const;

    // Shows the system in the controls and keeps it as the displayed system;
    // emits parameters_changed once, at the end.
    void set_displayed_coordinate_system(const RKCoordinateSystem& system);
    void set_displayed_coordinate_system(const OGRSpatialReference* reference);

    // Binds the datum fields to the registry's unit managers; null leaves
    // them as they are.
    void registry(UnitRegistry* registry);
    void set_heading_text(const QString& text);

    void set_editable(bool editable);
    void set_geographic_editable(bool editable);
    void set_projected_editable(bool editable);
    void set_standard_editable(bool editable);

    void disable_projection_settings();
    void enable_projection_settings();
    void initialise_projection_names();

    void show_project_check(bool show);
    bool projection_checked() const;

    // Selects no projection and hides the parameter rows; the projection list
    // stays enabled.
    void set_no_projection();
    // Sets the UTM zone field without a recomputation or a change signal.
    void set_utm_zone(int zone);

signals:
    void parameters_changed();

public slots:
    void slot_geo_combo_changed(const QString& text);
    void slot_projection_combo_changed(const QString& name);
    void slot_epsg_value_changed(int value);
    void slot_geog_combo_changed(const QString& name);
    void slot_load();
    void slot_save();
    void slot_edit_changed();
    void slot_show_wkt_toggled(bool on);
    // The recomputation after every change: rebuilds the system, updates the
    // warning, the save button and the WKT panel, emits parameters_changed.
    void coordinate_parameters_changed();
    void slot_state_plane_cb_changed(bool checked);
    void onStandardProjectionRBchanged(bool checked);
    void onStandardProjectionsComboChanged(const QString& name);
    void slot_state_plane_datum_changed(bool checked);
    void slot_state_plane_state_changed(const QString& state);
    void slot_state_plane_zone_changed(const QString& zone);

private:
    // How the geographic part of the built system is made.
    enum GeographicSource
    {
        NoGeographicSource = 0,
        WellKnownSource = 1,
        EpsgSource = 2,
        DisplayedSource = 3
    };

    // Form set-up.
    void connect_signals_and_slots();
    static void initialise_valid_epsg_vals();
    static void initialise_geog_systems();
    void initialise_geog_edit();
    void initialise_state_plane_names();
    void tidy_up_appearance();
    int standard_geog_cs_index(const RKCoordinateSystem& system);
    void showCorrectGroupBoxes();
    // Builds the system from the controls and shows its datum.
    void set_values_from_ui();
    // Selects the datum name of m_current_epsg in the name list.
    void select_datum_name_of_current_code();
    // The current text of the projection list.
    QString projection_type() const;

    // The seven projection-parameter rows.
    void initialise_parameter_gui_lists();
    void set_parameter_visible(int row, bool visible);
    void set_projection_parameter(const CoordinateSystemParameter& descriptor, int row);
    void set_projection_parameters(const QList<CoordinateSystemParameter>& descriptors);
    void setProjectionParametersInUi();
    void setupStandardProjectionInUi(int index);
    void setupStatePlaneInUi(const QString& state, const QString& zone, bool nad83);
    void setDatumParametersinUI(const RKCoordinateSystem& system);
    // Model values of the line edits of rows first .. first + count - 1.
    std::vector<double> edit_values(int first, int count) const;

    // One reader per catalogue projection: reads the rows in descriptor order
    // and calls the projection's setter on the system.
    void set_albers_projection_parameters(RKCoordinateSystem& system) const;
    void set_azimuthal_projection_parameters(RKCoordinateSystem& system) const;
    void set_transverse_mercator_projection_parameters(RKCoordinateSystem& system) const;
    void set_mercator_projection_parameters(RKCoordinateSystem& system) const;
    void set_lambert_conformal_conic_parameters(RKCoordinateSystem& system) const;
    void set_utm_projection_parameters(RKCoordinateSystem& system) const;
    bool set_Mercator_parameters(RKCoordinateSystem& system) const;
    bool set_bonne_projection_parameters(RKCoordinateSystem& system) const;
    bool set_cyclindrical_equal_area_projection_parameters(RKCoordinateSystem& system) const;
    bool set_cassini_soldner_projection_parameters(RKCoordinateSystem& system) const;
    bool set_equidistant_conic_projection_parameters(RKCoordinateSystem& system) const;
    bool set_eckert_projection_parameters(RKCoordinateSystem& system) const;
    bool set_equirectangular_projection_parameters(RKCoordinateSystem& system) const;
    bool set_equirectangular2_parameters(RKCoordinateSystem& system) const;
    bool set_GEOS_parameters(RKCoordinateSystem& system) const;
    bool set_GH_parameters(RKCoordinateSystem& system) const;
    bool set_GS_parameters(RKCoordinateSystem& system) const;
    bool set_GaussSchreiberTMercator_parameters(RKCoordinateSystem& system) const;
    bool set_HOMAC_parameters(RKCoordinateSystem& system) const;
    bool set_HOM_parameters(RKCoordinateSystem& system) const;
    bool set_Krovak_parameters(RKCoordinateSystem& system) const;
    bool set_LAEA_parameters(RKCoordinateSystem& system) const;
    bool set_LCC1SP_parameters(RKCoordinateSystem& system) const;
    bool set_LCCB_parameters(RKCoordinateSystem& system) const;
    bool set_MC_parameters(RKCoordinateSystem& system) const;
    bool set_Mollweide_parameters(RKCoordinateSystem& system) const;
    bool set_NZMG_parameters(RKCoordinateSystem& system) const;
    bool set_OS_parameters(RKCoordinateSystem& system) const;
    bool set_Orthographic_parameters(RKCoordinateSystem& system) const;
    bool set_Polyconic_parameters(RKCoordinateSystem& system) const;
    bool set_PS_parameters(RKCoordinateSystem& system) const;
    bool set_Robinson_parameters(RKCoordinateSystem& system) const;
    bool set_Sinusoidal_parameters(RKCoordinateSystem& system) const;
    bool set_Stereographic_parameters(RKCoordinateSystem& system) const;
    bool set_SOC_parameters(RKCoordinateSystem& system) const;
    bool set_TMG_parameters(RKCoordinateSystem& system) const;
    bool set_TMSO_parameters(RKCoordinateSystem& system) const;
    bool set_TPED_parameters(RKCoordinateSystem& system) const;
    bool set_VDG_parameters(RKCoordinateSystem& system) const;
    bool set_StatePlane_parameters(RKCoordinateSystem& system) const;
    // Calls the reader named by the projection list's text; false when no
    // reader has that name.
    bool apply_projection_reader(const QString& name, RKCoordinateSystem& system) const;

    // Shown for a file that cannot be read or written, and for a text that
    // gives no usable system.
    void warn(const QString& text);

    RKCoordinateSystem m_coordinate_system;
    QString m_projection_type_text;
    bool m_build_from_form = true;
    int m_current_epsg = 0;
    bool m_geographic_editable = false;
    bool m_projected_editable = false;
    QList<QLabel*> m_parameter_labels;
    QList<QRadioButton*> m_true_radios;
    QList<QRadioButton*> m_false_radios;
    QList<QUnitLineEdit*> m_parameter_edits;
    QList<QSpinBox*> m_parameter_spins;
    QPointer<UnitRegistry> m_registry;
    RKCoordinateSystem::CoordSysType m_system_type = RKCoordinateSystem::CS_UNDEFINED;
    bool m_invalid_displayed = false;
    int m_geographic_source = NoGeographicSource;
    QString m_epsg_item;
    QString m_other_item;

    // Filled by the first selector of the process and only read afterwards.
    static QVector<int> m_s_valid_epsg_vals;
    static QMap<QString, int> m_s_geo_systems;
    static bool m_s_geog_sys_initialised;
};

} // namespace rkBase
