#include "readers/gui/QImportSampleSelector.h"

#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"

#include <QHBoxLayout>

QImportSampleSelector::QImportSampleSelector(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("QImportSampleSelector"));
    setTitle(QStringLiteral("Sample Density (%)"));
    setCheckable(true);
    setChecked(true);
    auto* layout = new QHBoxLayout(this);
    m_slider = new rkBase::QIntSpinBoxWithSlider(this);
    m_slider->setObjectName(QStringLiteral("m_slider"));
    layout->addWidget(m_slider);
    connect(
        m_slider, &rkBase::QIntSpinBoxWithSlider::valueChanged, this, &QImportSampleSelector::valueChanged);
}

int QImportSampleSelector::getValue() const
{
    return m_slider->getValue();
}

void QImportSampleSelector::setValue(int value)
{
    m_slider->setValue(value);
}

bool QImportSampleSelector::hasTracking() const
{
    // The flag that setTracking sets and that decides whether a drag reports
    // every step; the spin box's hasTracking answers for its QSlider, which
    // setTracking leaves alone.
    return m_slider->tracking();
}

void QImportSampleSelector::setTracking(bool on)
{
    m_slider->setTracking(on);
}
