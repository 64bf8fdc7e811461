#include "utilities/Colormap.h"

namespace nquarex::utilities {

namespace {

constexpr int overflowPixels = 2;

void setPixel(uchar* pixel, const QColor& colour)
{
    pixel[0] = static_cast<uchar>(colour.blue());
    pixel[1] = static_cast<uchar>(colour.green());
    pixel[2] = static_cast<uchar>(colour.red());
    pixel[3] = static_cast<uchar>(colour.alpha());
}

} // namespace

Colormap::Colormap() = default;

Colormap::Colormap(const_iterator first, const_iterator last)
    : RKColormap(first, last)
{
}

Colormap::Colormap(const Colormap& other) = default;

Colormap& Colormap::operator=(const Colormap& other)
{
    if (this != &other) {
        RKColormap::operator=(other);
        m_minOverflowColor = other.m_minOverflowColor;
        m_maxOverflowColor = other.m_maxOverflowColor;
        m_attachment = other.m_attachment;
        m_reversedVerticalDisplay = other.m_reversedVerticalDisplay;
    }
    return *this;
}

Colormap::~Colormap() = default;

bool Colormap::operator==(const Colormap& other) const
{
    return m_attachment == other.m_attachment && RKColormap::operator==(other);
}

RKColormap* Colormap::clone() const
{
    return new Colormap(*this);
}

float Colormap::normalizeValue(double value) const
{
    const double minimum = min_value();
    const double maximum = max_value();
    if (value < minimum)
        return 0.0f;
    if (value > maximum)
        return 1.0f;
    // A single-valued range has no width to divide by.
    float f = maximum > minimum ? static_cast<float>((value - minimum) / (maximum - minimum)) : 0.0f;
    float offset = 0.0f;
    if (m_minOverflowColor.isValid()) {
        offset = 0.001f;
        f *= 0.999f;
    }
    if (m_maxOverflowColor.isValid())
        f *= 0.999f;
    return f + offset;
}

QImage Colormap::generateImage() const
{
    QImage image(imageWidth, 1, QImage::Format_ARGB32);
    uchar* pixels = image.scanLine(0);
    const bool minOverflow = m_minOverflowColor.isValid();
    const bool maxOverflow = m_maxOverflowColor.isValid();

    int count = imageWidth;
    if (minOverflow)
        count -= overflowPixels;
    if (maxOverflow)
        count -= overflowPixels;

    int x = 0;
    if (minOverflow) {
        for (; x < overflowPixels; ++x)
            setPixel(pixels + 4 * x, m_minOverflowColor);
    }
    const double minimum = min_value();
    const double step = (max_value() - minimum) / static_cast<float>(count);
    for (int i = 0; i < count; ++i, ++x)
        setPixel(pixels + 4 * x, value_to_color(minimum + i * step));
    if (maxOverflow) {
        for (; x < imageWidth; ++x)
            setPixel(pixels + 4 * x, m_maxOverflowColor);
    }
    return image;
}

} // namespace nquarex::utilities
