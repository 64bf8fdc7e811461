#include "readers/gui/DxfImportOptionsWidget.h"

#include <QSignalBlocker>

namespace {

void turnOffQuietly(QCheckBox* box)
{
    const QSignalBlocker blocker(box);
    box->setChecked(false);
}

} // namespace

DxfImportOptionsWidget::DxfImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    m_2d_dxf_section->setChecked(false);
    connect(m_use_dime_import, &QCheckBox::toggled, this, &DxfImportOptionsWidget::useDimeImport);
    connect(m_sections_check, &QCheckBox::toggled, this, &DxfImportOptionsWidget::useSectionsImport);
    connect(m_file_groups_check, &QCheckBox::toggled, this, &DxfImportOptionsWidget::useFilesImport);
    connect(m_faults_check, &QCheckBox::toggled, this, &DxfImportOptionsWidget::useFaultsImport);
    m_insert_blocks_in_wc->hide();
}

DxfImportOptionsWidget::~DxfImportOptionsWidget() = default;

int DxfImportOptionsWidget::get_xy_units() const
{
    return m_units->gdf_getXYUnit();
}

int DxfImportOptionsWidget::get_z_units() const
{
    return m_units->gdf_getZUnit();
}

int DxfImportOptionsWidget::get_z_direction() const
{
    return m_units->gdf_getZDirection();
}

void DxfImportOptionsWidget::set_xy_units(int code)
{
    m_units->gdf_setXYUnit(code);
}

void DxfImportOptionsWidget::set_z_units(int code)
{
    m_units->gdf_setZUnit(code);
}

void DxfImportOptionsWidget::set_z_direction(int code)
{
    m_units->gdf_setZDirection(code);
}

bool DxfImportOptionsWidget::layer_group_separate() const
{
    return m_layer_groups_check->isChecked();
}

void DxfImportOptionsWidget::set_layer_group_separate(bool on)
{
    m_layer_groups_check->setChecked(on);
}

bool DxfImportOptionsWidget::pattern_group_separate() const
{
    return m_pattern_groups_check->isChecked();
}

void DxfImportOptionsWidget::set_pattern_group_separate(bool on)
{
    m_pattern_groups_check->setChecked(on);
}

bool DxfImportOptionsWidget::file_group_separate() const
{
    return m_file_groups_check->isChecked();
}

void DxfImportOptionsWidget::set_file_group_separate(bool on)
{
    m_file_groups_check->setChecked(on);
}

bool DxfImportOptionsWidget::section_separate() const
{
    return m_sections_check->isChecked();
}

void DxfImportOptionsWidget::set_section_separate(bool on)
{
    m_sections_check->setChecked(on);
}

bool DxfImportOptionsWidget::loadAsFaults() const
{
    return m_faults_check->isChecked();
}

void DxfImportOptionsWidget::setLoadAsFaults(bool on)
{
    m_faults_check->setChecked(on);
}

bool DxfImportOptionsWidget::useFileNames() const
{
    return m_use_filename_check->isChecked();
}

void DxfImportOptionsWidget::setUseFileNames(bool on)
{
    m_use_filename_check->setChecked(on);
}

bool DxfImportOptionsWidget::useTwoCharacterCodes() const
{
    return m_allow_two_character_codes->isChecked();
}

void DxfImportOptionsWidget::setUseTwoCharacterCodes(bool on)
{
    m_allow_two_character_codes->setChecked(on);
}

bool DxfImportOptionsWidget::insertBlocksInWC() const
{
    return m_insert_blocks_in_wc->isChecked();
}

void DxfImportOptionsWidget::setInsertBlocksInWC(bool on)
{
    m_insert_blocks_in_wc->setChecked(on);
}

bool DxfImportOptionsWidget::use_dime_import() const
{
    return m_use_dime_import->isChecked();
}

void DxfImportOptionsWidget::set_use_dime_import(bool on)
{
    m_use_dime_import->setChecked(on);
}

void DxfImportOptionsWidget::hide_dime_import_option()
{
    m_use_dime_import->hide();
}

void DxfImportOptionsWidget::useDimeImport(bool on)
{
    if (on)
        m_2d_dxf_section->setChecked(false);
    // The DIME import knows none of these; the pattern sets are Vulcan's.
    for (QCheckBox* box : {m_2d_dxf_section, m_layer_groups_check, m_file_groups_check, m_sections_check,
             m_faults_check, m_use_filename_check, m_allow_two_character_codes, m_insert_blocks_in_wc})
        box->setEnabled(!on);
}

void DxfImportOptionsWidget::useFilesImport(bool on)
{
    if (!on)
        return;
    turnOffQuietly(m_sections_check);
    turnOffQuietly(m_faults_check);
}

void DxfImportOptionsWidget::useSectionsImport(bool on)
{
    if (!on)
        return;
    turnOffQuietly(m_file_groups_check);
    turnOffQuietly(m_faults_check);
}

void DxfImportOptionsWidget::useFaultsImport(bool on)
{
    if (!on)
        return;
    turnOffQuietly(m_file_groups_check);
    turnOffQuietly(m_sections_check);
}

const impOptions& DxfImportOptionsWidget::get_options()
{
    m_options.xyUnits = get_xy_units();
    m_options.zUnits = get_z_units();
    m_options.zDirection = get_z_direction();
    m_options.createLayers = layer_group_separate();
    m_options.createPatterns = pattern_group_separate();
    m_options.createFiles = file_group_separate();
    m_options.createSectionSets = section_separate();
    m_options.loadAsFaults = loadAsFaults();
    m_options.useDime = use_dime_import();
    m_options.useFilenames = useFileNames();
    m_options.usingLatLong = insertBlocksInWC();
    m_options.useSegmentIds = useTwoCharacterCodes();
    m_options.useLocation = m_2d_dxf_section->isChecked();
    return m_options;
}

void DxfImportOptionsWidget::set_options(const impOptions& options)
{
    m_options = options;
    set_xy_units(m_options.xyUnits);
    set_z_units(m_options.zUnits);
    set_z_direction(m_options.zDirection);
    set_layer_group_separate(m_options.createLayers);
    set_file_group_separate(m_options.createFiles);
    set_pattern_group_separate(m_options.createPatterns);
    set_section_separate(m_options.createSectionSets);
    setLoadAsFaults(m_options.loadAsFaults);
    set_use_dime_import(m_options.useDime);
    setUseFileNames(m_options.useFilenames);
    setUseTwoCharacterCodes(m_options.useSegmentIds);
    setInsertBlocksInWC(m_options.usingLatLong);
    // Also when the DIME switch did not change above.
    useDimeImport(m_options.useDime);
}
