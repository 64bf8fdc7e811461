#pragma once

#include <QString>

class QAbstractButton;

namespace rkBase {
class QIntSpinBoxWithSlider;
}

// The rules by which every format option page turns its controls into reader
// options and back.
namespace ImportPageConventions {

// 1 with "Data Cloud" selected, otherwise 2 with "Lines" selected, otherwise
// 3 (meshes), also when no button is selected.
int objectType(const QAbstractButton* dataCloud, const QAbstractButton* lines);
// The sample ratio of a sampling density in percent.
double ratioOf(int percent);
// The percent shown for a sample ratio, truncated toward zero.
int percentOf(double ratio);
// A null value as text: the general format with 6 significant digits.
QString generalNumber(double value);
// The sampling slider of every page: 1 to 200 per cent, at 100, no ticks.
void setUpSamplingSlider(rkBase::QIntSpinBoxWithSlider* slider);

} // namespace ImportPageConventions
