#include "base/qt/widgets/QRKIndicator.h"

namespace rkBase {

QRKIndicator::QRKIndicator(QWidget* parent)
    : QProgressIndicatorSpinning(parent, 14)
{
}

void QRKIndicator::start()
{
    show();
    animate(true);
}

void QRKIndicator::stop()
{
    hide();
    animate(false);
}

} // namespace rkBase
