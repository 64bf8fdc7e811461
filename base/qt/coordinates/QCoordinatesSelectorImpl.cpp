#include "base/qt/coordinates/QCoordinatesSelectorImpl.h"

#include "base/core/GDALException.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "base/qt/product/rkProductInfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTextStream>

#include <cpl_error.h>

namespace rkBase {

QVector<int> QCoordinatesSelectorImpl::m_s_valid_epsg_vals;
QMap<QString, int> QCoordinatesSelectorImpl::m_s_geo_systems;
bool QCoordinatesSelectorImpl::m_s_geog_sys_initialised = false;

namespace {

// The EPSG geographic systems the code spin box accepts, as inclusive ranges.
struct EpsgRange
{
    int first;
    int last;
};

constexpr EpsgRange validEpsgRanges[]
    = {{4001, 4016}, {4018, 4022}, {4024, 4025}, {4027, 4036}, {4041, 4045}, {4047, 4047}, {4120, 4176},
        {4178, 4185}, {4188, 4216}, {4218, 4289}, {4291, 4304}, {4306, 4319}, {4322, 4322}, {4324, 4324},
        {4326, 4326}, {4600, 4646}, {4657, 4671}, {4801, 4811}, {4813, 4821}, {4901, 4904}};

// The code spin box's codes lie inside these bounds; leaving them returns to
// the current code.
constexpr int lowestEpsgCode = 4001;
constexpr int highestEpsgCode = 4904;

// A ".prj" file holds one WKT text of a few kilobytes; anything much larger is
// not a projection file and is not read into memory.
constexpr qint64 largestProjectionFile = 1024 * 1024;

const QString noneItem = QStringLiteral("None");
const QString utmName = QStringLiteral("UTM");
// The catalogue's display name of a projection it does not list.
const QString otherProjectionName = QStringLiteral("Other");
const QString projectionTypeText = QStringLiteral("Projection Type:");
const QString fileCaption = QStringLiteral("File location");
const QString projectionFileFilter = QStringLiteral("*.prj");
const QString loadFailedText = QStringLiteral("Loading coordinate system from file was unsuccessful");

// Selects the item of the text, when the combo box has one, without
// reporting a choice (combo boxes report only the user's choices).
void selectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// The text of a file, or an empty text with the reason when it cannot be read.
bool readProjectionFile(const QString& path, QString& text, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reason = file.errorString();
        return false;
    }
    if (file.size() > largestProjectionFile) {
        reason = QStringLiteral("the file is too large for a coordinate system");
        return false;
    }
    QTextStream stream(&file);
    text = stream.readAll();
    return true;
}

// The system of a ".prj" text: OGC WKT, ESRI WKT (converted by OGR's ESRI
// morphing) or proj4. Undefined when the text gives no usable system, also
// when GDAL's error handler reports the failure by throwing.
RKCoordinateSystem systemFromProjectionText(const QString& text)
{
    try {
        RKCoordinateSystem system(text.toStdString());
        const RKCoordinateSystem::CoordSysType type = system.coord_system_type();
        system.morphFromESRI();
        if (type != RKCoordinateSystem::CS_UNDEFINED)
            return system;
        // Older files name the one-parallel Lambert projection without its suffix.
        QString rewritten = text;
        rewritten.replace(
            QStringLiteral("Lambert_Conformal_Conic"), QStringLiteral("Lambert_Conformal_Conic_1SP"));
        return RKCoordinateSystem(rewritten.toStdString());
    } catch (const rkx::rkUtils::GDALException&) {
        return RKCoordinateSystem();
    }
}

} // namespace

QCoordinatesSelectorImpl::QCoordinatesSelectorImpl(QWidget* parent, UnitRegistry* registry)
    : QWidget(parent)
    , m_projection_type_text(projectionTypeText)
    , m_epsg_item(QStringLiteral("EPSG"))
    , m_other_item(QStringLiteral("Other..."))
{
    setupUi(this);

    this->registry(registry);
    initialise_parameter_gui_lists();
    tidy_up_appearance();

    m_geog_parameters_frame->hide();
    disable_projection_settings();
    connect_signals_and_slots();
    initialise_projection_names();

    // The spin box's minimum turns 0 into its lowest code without a change signal.
    m_epsg_spin->setValue(m_current_epsg);
    m_other_epsg_frame->hide();
    m_project_check->hide();
    m_other_projection_label->clear();

    if (!m_s_geog_sys_initialised) {
        initialise_geog_systems();
        m_s_geog_sys_initialised = true;
    }

    // The spin box's change signal makes 4326 the current code.
    m_current_epsg = 4325;
    m_epsg_spin->setValue(4326);
    slot_epsg_value_changed(4326);

    initialise_geog_edit();
    // The code's slot ran before the name list was filled; the list starts
    // at the name of the current code rather than at its first name.
    select_datum_name_of_current_code();

    m_wktGroup->hide();
    m_load_button->hide();
    m_save_button->hide();

    slot_geo_combo_changed(m_geo_combo->currentText());

    const bool statePlane = m_state_plane_rb->isChecked();
    showCorrectGroupBoxes();
    if (statePlane)
        slot_state_plane_state_changed(m_state_combo->currentText());
}

QCoordinatesSelectorImpl::~QCoordinatesSelectorImpl() = default;

void QCoordinatesSelectorImpl::connect_signals_and_slots()
{
    using Self = QCoordinatesSelectorImpl;
    connect(m_geo_combo, &QComboBox::textActivated, this, &Self::slot_geo_combo_changed);
    connect(m_projection_combo, &QComboBox::textActivated, this, &Self::slot_projection_combo_changed);
    connect(m_epsg_spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &Self::slot_epsg_value_changed);
    connect(m_geog_combo, &QComboBox::textActivated, this, &Self::slot_geog_combo_changed);
    connect(m_load_button, &QPushButton::clicked, this, &Self::slot_load);
    connect(m_save_button, &QPushButton::clicked, this, &Self::slot_save);
    connect(m_show_wkt_button, &QPushButton::toggled, this, &Self::slot_show_wkt_toggled);
    connect(m_state_plane_rb, &QRadioButton::toggled, this, &Self::slot_state_plane_cb_changed);
    connect(m_standardProjectionRB, &QRadioButton::toggled, this, &Self::onStandardProjectionRBchanged);
    connect(
        m_standardProjectionCombo, &QComboBox::textActivated, this, &Self::onStandardProjectionsComboChanged);
    connect(m_state_combo, &QComboBox::textActivated, this, &Self::slot_state_plane_state_changed);
    connect(m_zone_combo, &QComboBox::textActivated, this, &Self::slot_state_plane_zone_changed);
    connect(m_state_plane_nad_83rb, &QRadioButton::toggled, this, &Self::slot_state_plane_datum_changed);
}

void QCoordinatesSelectorImpl::initialise_valid_epsg_vals()
{
    m_s_valid_epsg_vals.clear();
    for (const EpsgRange& range : validEpsgRanges)
        for (int code = range.first; code <= range.last; ++code)
            m_s_valid_epsg_vals.append(code);
}

void QCoordinatesSelectorImpl::initialise_geog_systems()
{
    initialise_valid_epsg_vals();
    // A code that GDAL cannot import is entered under the name of an
    // undefined system; the quiet handler keeps GDAL's error handler from
    // turning that into an exception during construction.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    for (const int code : qAsConst(m_s_valid_epsg_vals)) {
        RKCoordinateSystem system;
        system.set_epsg_geographic_system(code);
        // Later codes of the same datum name replace earlier ones.
        m_s_geo_systems.insert(QString::fromStdString(system.geographic_system_name()), code);
    }
}

void QCoordinatesSelectorImpl::initialise_geog_edit()
{
    m_geog_combo->clear();
    m_geog_combo->addItems(m_s_geo_systems.keys());

    m_geo_combo->clear();
    m_geo_combo->addItems(
        {noneItem, QStringLiteral("WGS84"), QStringLiteral("NAD27"), QStringLiteral("NAD83"), m_epsg_item});
}

void QCoordinatesSelectorImpl::initialise_projection_names()
{
    const QSignalBlocker blocker(this);
    m_projection_combo->clear();
    m_projection_combo->addItem(noneItem, QVariant());
    m_projection_combo->addItems(RKCoordinateSystem::projection_names());
    initialise_state_plane_names();
    // Appended to what the list holds, each name once, so that a repeated
    // initialisation does not list a projection twice.
    for (const QString& name : RKCoordinateSystem::standardProjectionNames()) {
        if (m_standardProjectionCombo->findText(name) < 0)
            m_standardProjectionCombo->addItem(name);
    }
}

void QCoordinatesSelectorImpl::initialise_state_plane_names()
{
    const QSignalBlocker blocker(this);
    const QString state = m_state_combo->currentText();
    const QString zone = m_zone_combo->currentText();
    const bool nad83 = m_state_plane_nad_83rb->isChecked();

    m_state_combo->clear();
    m_state_combo->addItems(RKCoordinateSystem::states(nad83));
    if (!state.isEmpty())
        selectText(m_state_combo, state);

    m_zone_combo->clear();
    m_zone_combo->addItems(RKCoordinateSystem::state_plane_zones(m_state_combo->currentText(), nad83));
    if (!zone.isEmpty())
        selectText(m_zone_combo, zone);
}

void QCoordinatesSelectorImpl::tidy_up_appearance()
{
    QSize hint = m_geo_combo->sizeHint();
    hint.setWidth(static_cast<int>(hint.width() * 1.5));
    m_geo_combo->setMinimumSize(hint);
    m_geographic_group->setMinimumSize(m_geographic_group->sizeHint());
}

void QCoordinatesSelectorImpl::registry(UnitRegistry* registry)
{
    m_registry = registry;
    if (registry == nullptr)
        return;
    m_semi_major_edit->unitManager(registry->getXyUnitManager(), registry, "");
    m_semi_minor_edit->unitManager(registry->getXyUnitManager(), registry, "");
    m_inverse_flattening_edit->unitManager(registry->getFractionUnitManager(), registry, "");
    m_prime_meridian_edit->unitManager(registry->getOrientationUnitManager(), registry, "");
}

void QCoordinatesSelectorImpl::set_heading_text(const QString& text)
{
    m_heading_label->setText(text);
}

RKCoordinateSystem::CoordSysType QCoordinatesSelectorImpl::coordinate_system_type() const
{
    return m_system_type;
}

std::string QCoordinatesSelectorImpl::wkt() const
{
    return coordinate_system_from_ui().wkt();
}

QString QCoordinatesSelectorImpl::projection_type() const
{
    return m_projection_combo->currentText();
}

void QCoordinatesSelectorImpl::coordinate_parameters_changed()
{
    updateGeometry();
    const RKCoordinateSystem system = coordinate_system_from_ui();
    m_system_type = system.coord_system_type();
    m_invalidParametersLabel->setVisible(
        m_system_type == RKCoordinateSystem::CS_INVALID_PROJECTION || m_invalid_displayed);
    m_save_button->setEnabled(m_system_type == RKCoordinateSystem::CS_GEOGRAPHIC
        || m_system_type == RKCoordinateSystem::CS_PROJECTED);
    if (m_system_type == RKCoordinateSystem::CS_INVALID_PROJECTION)
        m_text_browser->setPlainText(QStringLiteral("Invalid"));
    else
        m_text_browser->setPlainText(QString::fromStdString(system.wkt()));
    emit parameters_changed();
}

void QCoordinatesSelectorImpl::slot_edit_changed()
{
    coordinate_parameters_changed();
}

RKCoordinateSystem QCoordinatesSelectorImpl::coordinate_system_from_ui() const
{
    if (!m_build_from_form)
        return m_coordinate_system;

    RKCoordinateSystem system;
    // A part that GDAL refuses by throwing is left out, as a refusal by
    // result would be: the system stays as it was before that part.
    const auto guarded = [&system](const auto& step) {
        const RKCoordinateSystem before = system;
        try {
            step();
        } catch (const rkx::rkUtils::GDALException&) {
            system = before;
        }
    };

    switch (m_geographic_source) {
    case WellKnownSource:
        guarded([&] { system.set_well_known_geographic_system(m_geo_combo->currentText().toStdString()); });
        break;
    case EpsgSource:
        guarded([&] { system.set_epsg_geographic_system(m_current_epsg); });
        break;
    case DisplayedSource:
        guarded([&] { system.copy_geographic_system(m_coordinate_system); });
        break;
    default:
        break;
    }

    if (m_datum_and_proojection_rb->isChecked()) {
        const QString name = projection_type();
        if (name == utmName)
            guarded([&] { set_utm_projection_parameters(system); });
        else if (name != noneItem)
            guarded([&] { apply_projection_reader(name, system); });
    } else if (m_state_plane_rb->isChecked()) {
        guarded([&] { set_StatePlane_parameters(system); });
    } else if (m_standardProjectionRB->isChecked()) {
        guarded([&] { system.setStandardProjection(m_standardProjectionCombo->currentText()); });
    }

    m_text_browser->setPlainText(QString::fromStdString(system.wkt()));
    return system;
}

void QCoordinatesSelectorImpl::set_values_from_ui()
{
    setDatumParametersinUI(coordinate_system_from_ui());
}

void QCoordinatesSelectorImpl::set_displayed_coordinate_system(const OGRSpatialReference* reference)
{
    RKCoordinateSystem system;
    system.set_from_spatial_reference(reference);
    set_displayed_coordinate_system(system);
}

void QCoordinatesSelectorImpl::set_displayed_coordinate_system(const RKCoordinateSystem& system)
{
    // A copy first: the system may be the displayed one itself.
    const RKCoordinateSystem shown = system;
    // Restored rather than cleared at the end, so that a display nested in
    // another one does not announce the half-shown state.
    const bool wasBlocked = blockSignals(true);

    m_epsg_name_label->setText(QStringLiteral("Name:"));
    m_geog_combo->show();

    m_coordinate_system = shown;
    m_text_browser->setPlainText(QString::fromStdString(m_coordinate_system.wkt()));

    const RKCoordinateSystem::CoordSysType type = m_coordinate_system.coord_system_type();
    m_invalid_displayed = type == RKCoordinateSystem::CS_INVALID_PROJECTION;
    m_invalidParametersLabel->setVisible(m_invalid_displayed);

    if (type != RKCoordinateSystem::CS_UNDEFINED) {
        m_geog_parameters_frame->show();
        m_projection_combo->setEnabled(true);
        m_projection_frame->show();

        m_geo_combo->setCurrentIndex(standard_geog_cs_index(m_coordinate_system));
        const QString datumItem = m_geo_combo->currentText();
        const QString datumName = QString::fromStdString(m_coordinate_system.geographic_system_name());
        if (datumItem == m_other_item) {
            m_geographic_source = DisplayedSource;
            m_other_epsg_frame->show();
            m_epsg_frame_2->hide();
            m_geog_combo->hide();
            m_epsg_name_label->setText(QStringLiteral("Name: %1").arg(datumName));
            selectText(m_geo_combo, m_other_item);
        } else if (datumItem == m_epsg_item) {
            m_other_epsg_frame->show();
            m_geog_combo->setEnabled(true);
            m_epsg_frame_2->show();
            selectText(m_geog_combo, datumName);
            const auto found = m_s_geo_systems.constFind(datumName);
            if (found != m_s_geo_systems.constEnd())
                m_epsg_spin->setValue(found.value());
            m_geographic_source = EpsgSource;
        } else {
            m_geographic_source = WellKnownSource;
            m_other_epsg_frame->hide();
            m_epsg_frame_2->hide();
        }
    }

    setDatumParametersinUI(m_coordinate_system);

    if (type == RKCoordinateSystem::CS_PROJECTED) {
        QString state;
        QString zone;
        bool nad83 = false;
        QString standardName;
        int standardIndex = 0;
        if (m_coordinate_system.is_state_plane_projection(state, zone, nad83)) {
            setupStatePlaneInUi(state, zone, nad83);
        } else if (m_coordinate_system.isStandardProjection(standardName, standardIndex)) {
            setupStandardProjectionInUi(standardIndex);
        } else {
            {
                const QSignalBlocker blocker(m_state_plane_rb);
                m_datum_and_proojection_rb->setChecked(true);
            }
            showCorrectGroupBoxes();
            m_projected_editable = true;
        }
        setProjectionParametersInUi();
    } else {
        set_no_projection();
    }

    blockSignals(wasBlocked);
    coordinate_parameters_changed();
}

int QCoordinatesSelectorImpl::standard_geog_cs_index(const RKCoordinateSystem& system)
{
    for (int i = 1; i < m_geo_combo->count(); ++i) {
        if (system.has_same_geo_system_as_well_known(m_geo_combo->itemText(i).toStdString()))
            return i;
    }
    for (const int code : qAsConst(m_s_valid_epsg_vals)) {
        if (system.has_same_geo_system_as_epsg(code))
            return m_geo_combo->findText(m_epsg_item);
    }
    // One "Other..." item at most: it stands for whichever datum is displayed.
    if (m_geo_combo->findText(m_other_item) < 0)
        m_geo_combo->addItem(m_other_item, QVariant());
    return m_geo_combo->findText(m_other_item);
}

void QCoordinatesSelectorImpl::slot_geo_combo_changed(const QString& text)
{
    if (text == m_other_item)
        return;

    m_epsg_name_label->setText(QStringLiteral("Name:"));
    m_geog_combo->show();
    const int other = m_geo_combo->findText(m_other_item);
    if (other >= 0)
        m_geo_combo->removeItem(other);

    if (text == noneItem) {
        m_geographic_source = NoGeographicSource;
        m_other_epsg_frame->hide();
        m_geog_parameters_frame->hide();
        disable_projection_settings();
    } else {
        if (text == m_epsg_item) {
            m_geographic_source = EpsgSource;
            m_other_epsg_frame->show();
            m_epsg_frame_2->show();
        } else {
            m_geographic_source = WellKnownSource;
            m_other_epsg_frame->hide();
        }
        m_geog_parameters_frame->show();
        set_values_from_ui();
        m_projection_combo->setEnabled(true);
    }
    coordinate_parameters_changed();
}

void QCoordinatesSelectorImpl::slot_epsg_value_changed(int)
{
    const int value = m_epsg_spin->value();
    if (value != m_current_epsg) {
        const int step = value - m_current_epsg;
        int candidate = value;
        for (;;) {
            if (m_s_valid_epsg_vals.contains(candidate)) {
                if (candidate >= lowestEpsgCode && candidate <= highestEpsgCode) {
                    m_epsg_spin->setValue(candidate);
                    m_current_epsg = candidate;
                } else {
                    m_epsg_spin->setValue(m_current_epsg);
                }
                break;
            }
            if (candidate > highestEpsgCode || candidate < lowestEpsgCode) {
                m_epsg_spin->setValue(m_current_epsg);
                break;
            }
            candidate += step;
        }
    }

    select_datum_name_of_current_code();
    set_values_from_ui();
    coordinate_parameters_changed();
}

void QCoordinatesSelectorImpl::select_datum_name_of_current_code()
{
    // Of several names of one code, the last in name order stays selected.
    for (auto it = m_s_geo_systems.constBegin(); it != m_s_geo_systems.constEnd(); ++it) {
        if (it.value() == m_current_epsg)
            selectText(m_geog_combo, it.key());
    }
}

void QCoordinatesSelectorImpl::slot_geog_combo_changed(const QString& name)
{
    const auto found = m_s_geo_systems.constFind(name);
    if (found != m_s_geo_systems.constEnd()) {
        m_current_epsg = found.value();
        m_epsg_spin->setValue(m_current_epsg);
    } else {
        m_epsg_spin->setValue(m_current_epsg);
        select_datum_name_of_current_code();
    }
    coordinate_parameters_changed();
}

void QCoordinatesSelectorImpl::showCorrectGroupBoxes()
{
    m_geom_and_proj_widget->setVisible(m_datum_and_proojection_rb->isChecked());
    m_state_plane_group->setVisible(m_state_plane_rb->isChecked());
    m_standardProjectionsGroup->setVisible(m_standardProjectionRB->isChecked());
}

void QCoordinatesSelectorImpl::onStandardProjectionRBchanged(bool checked)
{
    if (checked)
        onStandardProjectionsComboChanged(m_standardProjectionCombo->currentText());
    showCorrectGroupBoxes();
}

void QCoordinatesSelectorImpl::onStandardProjectionsComboChanged(const QString&)
{
    m_build_from_form = true;
    coordinate_parameters_changed();
    set_displayed_coordinate_system(coordinate_system_from_ui());
}

void QCoordinatesSelectorImpl::slot_state_plane_cb_changed(bool checked)
{
    showCorrectGroupBoxes();
    if (checked)
        slot_state_plane_state_changed(m_state_combo->currentText());
}

// A zone is a complete system of its own, as a standard projection is: the
// user's choice of one is always built from the form, also after a displayed
// system with a projection the form cannot name.
void QCoordinatesSelectorImpl::slot_state_plane_datum_changed(bool)
{
    m_build_from_form = true;
    initialise_state_plane_names();
    coordinate_parameters_changed();
    set_displayed_coordinate_system(coordinate_system_from_ui());
}

void QCoordinatesSelectorImpl::slot_state_plane_state_changed(const QString& state)
{
    m_build_from_form = true;
    m_zone_combo->clear();
    m_zone_combo->addItems(RKCoordinateSystem::state_plane_zones(state, m_state_plane_nad_83rb->isChecked()));
    coordinate_parameters_changed();
    set_displayed_coordinate_system(coordinate_system_from_ui());
}

void QCoordinatesSelectorImpl::slot_state_plane_zone_changed(const QString&)
{
    m_build_from_form = true;
    coordinate_parameters_changed();
    set_displayed_coordinate_system(coordinate_system_from_ui());
}

void QCoordinatesSelectorImpl::slot_projection_combo_changed(const QString& name)
{
    m_build_from_form = true;
    if (name == noneItem) {
        m_projection_parameters_frame->hide();
    } else {
        m_projection_parameters_frame->show();
        set_projection_parameters(RKCoordinateSystem::projection_parameters(name));
        set_values_from_ui();
    }
    coordinate_parameters_changed();
}

void QCoordinatesSelectorImpl::slot_show_wkt_toggled(bool on)
{
    m_wktGroup->setVisible(on);
    m_load_button->setVisible(on);
    m_save_button->setVisible(on);
}

void QCoordinatesSelectorImpl::warn(const QString& text)
{
    QMessageBox::warning(
        this, QString::fromStdString(rkProductInfo::instance().product_name()), text, QMessageBox::Ok);
}

void QCoordinatesSelectorImpl::slot_load()
{
    const QString path
        = QFileDialog::getOpenFileName(this, fileCaption, QDir::homePath(), projectionFileFilter);
    if (path.isEmpty())
        return;

    QString text;
    QString reason;
    if (!readProjectionFile(path, text, reason)) {
        warn(QStringLiteral("Could not read the coordinate system from \"%1\": %2")
                 .arg(QDir::toNativeSeparators(path), reason));
        return;
    }

    const RKCoordinateSystem system = systemFromProjectionText(text);
    if (system.coord_system_type() == RKCoordinateSystem::CS_UNDEFINED) {
        warn(loadFailedText);
        return;
    }

    m_build_from_form = false;
    set_displayed_coordinate_system(system);
    // A projection without catalogue name cannot be rebuilt from the form:
    // the loaded system stays the result, as for any other display of it.
    const bool keepsDisplayed = system.coord_system_type() == RKCoordinateSystem::CS_PROJECTED
        && RKCoordinateSystem::projection_name(system.projection_type()) == otherProjectionName;
    if (!keepsDisplayed)
        m_build_from_form = true;
}

void QCoordinatesSelectorImpl::slot_save()
{
    QString path = QFileDialog::getSaveFileName(this, fileCaption, QDir::homePath(), projectionFileFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".prj");

    // Written aside and moved into place, so that a failed write keeps the
    // file that was there.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream stream(&file);
        stream << m_text_browser->toPlainText();
        stream.flush();
        if (stream.status() == QTextStream::Ok && file.commit())
            return;
    }
    warn(QStringLiteral("Could not save the coordinate system to \"%1\": %2")
             .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void QCoordinatesSelectorImpl::set_geographic_editable(bool editable)
{
    m_geo_combo->setVisible(editable);
    m_epsg_spin->setReadOnly(!editable);
    m_datum_and_proojection_rb->setEnabled(editable);
    m_standardProjectionRB->setEnabled(editable);
    m_state_plane_rb->setEnabled(editable);
    if (editable)
        m_coordinate_label->setText(QStringLiteral("Datum: "));
    else
        m_coordinate_label->setText(
            QStringLiteral("Datum: %1")
                .arg(QString::fromStdString(m_coordinate_system.geographic_system_name())));
    m_geographic_editable = editable;
}

void QCoordinatesSelectorImpl::set_projected_editable(bool editable)
{
    m_projection_combo->setVisible(editable);
    for (int row = 0; row < m_parameter_edits.size(); ++row) {
        m_parameter_edits[row]->setEnabled(editable);
        m_parameter_spins[row]->setEnabled(editable);
        m_true_radios[row]->setEnabled(editable);
        m_false_radios[row]->setEnabled(editable);
    }
    if (editable)
        m_projection_label->setText(m_projection_type_text);
    else if (m_projection_label->text() == projectionTypeText)
        m_projection_label->setText(QStringLiteral("Projection Type:%1").arg(projection_type()));
    m_projected_editable = editable;
}

void QCoordinatesSelectorImpl::set_standard_editable(bool editable)
{
    m_standardProjectionsGroup->setEnabled(editable);
}

void QCoordinatesSelectorImpl::set_editable(bool editable)
{
    set_geographic_editable(editable);
    set_projected_editable(editable);
    m_standardProjectionsGroup->setEnabled(editable);
    m_wktGroup->setVisible(editable);
}

void QCoordinatesSelectorImpl::disable_projection_settings()
{
    m_projection_combo->setEnabled(false);
    selectText(m_projection_combo, noneItem);
    m_projection_parameters_frame->hide();
}

void QCoordinatesSelectorImpl::enable_projection_settings()
{
    m_projection_combo->setEnabled(true);
}

void QCoordinatesSelectorImpl::show_project_check(bool show)
{
    m_project_check->setVisible(show);
}

bool QCoordinatesSelectorImpl::projection_checked() const
{
    return m_project_check->isChecked();
}

} // namespace rkBase
