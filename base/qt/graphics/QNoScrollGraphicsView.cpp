#include "base/qt/graphics/QNoScrollGraphicsView.h"

void QNoScrollGraphicsView::scrollContentsBy(int, int)
{
}
