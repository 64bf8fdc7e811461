#include "base/qt/progress/AbstractProgress.h"

#include <QCoreApplication>

namespace rkBase {

void AbstractProgress::processEvents(int index, int every)
{
    if (every != 0 && index >= every && index % every == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace rkBase
