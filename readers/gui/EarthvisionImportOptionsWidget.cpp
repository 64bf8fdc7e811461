#include "readers/gui/EarthvisionImportOptionsWidget.h"

#include "readers/gui/ImportPageConventions.h"

#include <array>

namespace {

// The unit code of each item, by position.
constexpr std::array<int, 5> xyCodes {1, 5, 0, 2, 3};
constexpr std::array<int, 7> zCodes {1, 5, 0, 2, 3, 6, 7};
constexpr int depthCode = 128;
constexpr int elevationCode = 64;

template<std::size_t N>
int codeAt(const std::array<int, N>& codes, int index)
{
    if (index < 0 || index >= int(N))
        return codes[0];
    return codes[std::size_t(index)];
}

// The item of a code; "Metres" (the first item) for a code with none.
template<std::size_t N>
int indexOf(const std::array<int, N>& codes, int code)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (codes[i] == code)
            return int(i);
    }
    return 0;
}

} // namespace

EarthvisionImportOptionsWidget::EarthvisionImportOptionsWidget()
    : QWidget()
{
    setUp();
}

EarthvisionImportOptionsWidget::EarthvisionImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setUp();
}

EarthvisionImportOptionsWidget::~EarthvisionImportOptionsWidget() = default;

void EarthvisionImportOptionsWidget::setUp()
{
    setupUi(this);
    ImportPageConventions::setUpSamplingSlider(m_sample_slider);
    m_sample_slider->setSpinBoxWidth(58);
    m_sample_slider->setSingleStep(20);
}

int EarthvisionImportOptionsWidget::getXY() const
{
    return codeAt(xyCodes, m_xy_units_combo->currentIndex());
}

int EarthvisionImportOptionsWidget::getZ() const
{
    return codeAt(zCodes, m_z_units_combo->currentIndex());
}

void EarthvisionImportOptionsWidget::setXY(int code)
{
    m_xy_units_combo->setCurrentIndex(indexOf(xyCodes, code));
}

void EarthvisionImportOptionsWidget::setZ(int code)
{
    m_z_units_combo->setCurrentIndex(indexOf(zCodes, code));
}

int EarthvisionImportOptionsWidget::getZDirection() const
{
    return m_z_direction_combo->currentIndex() == 1 ? elevationCode : depthCode;
}

void EarthvisionImportOptionsWidget::setZDirection(int value)
{
    m_z_direction_combo->setCurrentIndex(value == 1 ? 1 : 0);
}

bool EarthvisionImportOptionsWidget::isSampleDensity() const
{
    return m_sample_group->isChecked();
}

int EarthvisionImportOptionsWidget::getSampleDensity() const
{
    return m_sample_group->isChecked() ? m_sample_slider->getValue() : 100;
}

void EarthvisionImportOptionsWidget::setSampleDensity(bool on, int percent)
{
    m_sample_group->setChecked(on);
    m_sample_slider->setValue(on ? percent : 100);
}
