#include "readers/gui/CPS3ImportOptionsWidget.h"

#include "readers/gui/ImportPageConventions.h"

#include <cmath>

namespace {

// The per cent shown for a sample ratio, truncated toward zero. Ratios far
// beyond any slider range, and ratios that are not numbers, are bounded before
// the conversion, which would otherwise be undefined; the slider then clamps.
int percentShown(double ratio)
{
    const double percent = ratio * 100.0;
    if (std::isnan(percent))
        return 0;
    constexpr double bound = 1.0e9;
    return int(std::fmax(-bound, std::fmin(bound, percent)));
}

} // namespace

CPS3ImportOptionsWidget::CPS3ImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    ImportPageConventions::setUpSamplingSlider(m_sampling_slider);
}

CPS3ImportOptionsWidget::~CPS3ImportOptionsWidget() = default;

const impOptions& CPS3ImportOptionsWidget::get_options()
{
    m_options.xyUnits = m_units->gdf_getXYUnit();
    m_options.zUnits = m_units->gdf_getZUnit();
    m_options.zDirection = m_units->gdf_getZDirection();
    m_options.sampling = m_sampling_group->isChecked();
    m_options.sampleRatio = ImportPageConventions::ratioOf(m_sampling_slider->getValue());
    return m_options;
}

void CPS3ImportOptionsWidget::set_options(const impOptions& options)
{
    m_options = options;
    m_units->gdf_setXYUnit(options.xyUnits);
    m_units->gdf_setZUnit(options.zUnits);
    m_units->gdf_setZDirection(options.zDirection);
    m_sampling_group->setChecked(options.sampling);
    m_sampling_slider->setValue(percentShown(options.sampleRatio));
}

int CPS3ImportOptionsWidget::get_xy_units() const
{
    return m_units->gdf_getXYUnit();
}

int CPS3ImportOptionsWidget::get_z_units() const
{
    return m_units->gdf_getZUnit();
}

int CPS3ImportOptionsWidget::get_z_direction() const
{
    return m_units->gdf_getZDirection();
}

void CPS3ImportOptionsWidget::set_xy_units(int code)
{
    m_units->gdf_setXYUnit(code);
}

void CPS3ImportOptionsWidget::set_z_units(int code)
{
    m_units->gdf_setZUnit(code);
}

void CPS3ImportOptionsWidget::set_z_direction(int code)
{
    m_units->gdf_setZDirection(code);
}

bool CPS3ImportOptionsWidget::is_sampling() const
{
    return m_sampling_group->isChecked();
}

int CPS3ImportOptionsWidget::sampling() const
{
    return m_sampling_slider->getValue();
}

void CPS3ImportOptionsWidget::set_sampling(bool on, int percent)
{
    m_sampling_group->setChecked(on);
    m_sampling_slider->setValue(percent);
}

bool CPS3ImportOptionsWidget::project_polygons() const
{
    return m_project_check->isChecked();
}

void CPS3ImportOptionsWidget::set_project_polygons(bool on)
{
    m_project_check->setChecked(on);
}

void CPS3ImportOptionsWidget::hide_project_polygons()
{
    m_project_check->hide();
}

void CPS3ImportOptionsWidget::disable_sampling()
{
    m_sampling_group->hide();
}
