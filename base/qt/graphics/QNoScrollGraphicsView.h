#pragma once

#include <QGraphicsView>

// A graphics view whose contents never scroll: scroll bars and scrolling calls
// leave the picture where it is. Small fixed displays (the angle dial) use it so
// that a wheel turn or a drag cannot push their item out of sight.
class QNoScrollGraphicsView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void scrollContentsBy(int dx, int dy) override;
};
