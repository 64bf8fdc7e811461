#include "base/qt/QNoScrollGraphicsView.h"

void QNoScrollGraphicsView::scrollContentsBy(int, int)
{
}
