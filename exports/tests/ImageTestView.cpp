#include "exports/tests/ImageTestView.h"

#include <QTimer>

namespace exports_test {

ImageTestView::ImageTestView(nquarex::docview::Document* document)
    : AbstractView(document, nullptr)
{
    resize(200, 100);
}

ImageTestView::~ImageTestView() = default;

QImage ImageTestView::rendered(float scale) const
{
    QImage picture(static_cast<int>(width() * scale), static_cast<int>(height() * scale), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

QImage* ImageTestView::image(float scale)
{
    lastScale = scale;
    return asynchronous ? nullptr : new QImage(rendered(scale));
}

void ImageTestView::requestImage(float scale)
{
    lastScale = scale;
    QTimer::singleShot(0, this, [this, scale] { emit imageReady(rendered(scale)); });
}

} // namespace exports_test
