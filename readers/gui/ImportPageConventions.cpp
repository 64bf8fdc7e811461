#include "readers/gui/ImportPageConventions.h"

#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"

#include <QAbstractButton>

namespace ImportPageConventions {

int objectType(const QAbstractButton* dataCloud, const QAbstractButton* lines)
{
    if (dataCloud && dataCloud->isChecked())
        return 1;
    if (lines && lines->isChecked())
        return 2;
    return 3;
}

double ratioOf(int percent)
{
    return double(percent) / 100.0;
}

int percentOf(double ratio)
{
    return int(ratio * 100.0);
}

QString generalNumber(double value)
{
    return QString::number(value, 'g', 6);
}

void setUpSamplingSlider(rkBase::QIntSpinBoxWithSlider* slider)
{
    slider->setProperty("minValue", 1);
    slider->setProperty("maxValue", 200);
    slider->setValue(100);
    slider->setTickPosition(QSlider::NoTicks);
}

} // namespace ImportPageConventions
