#pragma once

#include "base/qt/matrixdata/RKColormap.h"

#include <QColor>
#include <QImage>

#include <cstdint>

namespace nquarex::utilities {

// The colour map as the model uses it: a value-to-colour map with the
// colours of values below and above its range, the mesh element that the
// colours belong to and a flag that shows the colour bar upside down. It
// renders itself into a one-pixel-high image whose pixels line up with
// normalizeValue(), so that renderers can colour through a texture.
//
// A value type without locks, like RKColormap.
class Colormap : public RKColormap
{
public:
    // The mesh element of the colours: 0 vertex, 1 edge, 2 face, 3 cell, 6 a
    // per-vertex colouring drawn through a texture.
    enum Attachment : std::int32_t
    {
        Vertex = 0,
        Edge = 1,
        Face = 2,
        Cell = 3,
        VertexTexture = 6
    };

    // The width of generateImage().
    static constexpr int imageWidth = 2048;

    Colormap();
    Colormap(const_iterator first, const_iterator last);
    Colormap(const Colormap& other);
    Colormap& operator=(const Colormap& other);
    ~Colormap() override;

    // Equal attachments and equal maps; the overflow colours and the
    // reversed flag are not compared.
    bool operator==(const Colormap& other) const;
    bool operator!=(const Colormap& other) const { return !(*this == other); }

    // A new Colormap equal in every field; the caller owns it.
    RKColormap* clone() const override;

    // Invalid colours mean "not set".
    QColor minOverflowColor() const { return m_minOverflowColor; }
    void minOverflowColor(const QColor& colour) { m_minOverflowColor = colour; }
    QColor maxOverflowColor() const { return m_maxOverflowColor; }
    void maxOverflowColor(const QColor& colour) { m_maxOverflowColor = colour; }

    Attachment attachment() const { return m_attachment; }
    void attachment(Attachment attachment) { m_attachment = attachment; }

    bool reversedVerticalDisplay() const { return m_reversedVerticalDisplay; }
    void setReversedVerticalDisplay(bool reversed) { m_reversedVerticalDisplay = reversed; }
    void reverseVerticalDisplay() { m_reversedVerticalDisplay = !m_reversedVerticalDisplay; }

    // The position of value in generateImage(), from 0 to 1: 0 below the
    // map's range, 1 above it. Each set overflow colour takes a margin of a
    // thousandth at its end. A map whose range is a single value puts that
    // value at the start of its gradient.
    float normalizeValue(double value) const;

    // A 2048 by 1 ARGB32 image: two pixels of the min overflow colour when it
    // is set, the map's colours from its minimum upwards, two pixels of the
    // max overflow colour when it is set. Each pixel is stored as blue,
    // green, red, alpha bytes.
    QImage generateImage() const;

private:
    QColor m_minOverflowColor;
    QColor m_maxOverflowColor;
    Attachment m_attachment = Vertex;
    bool m_reversedVerticalDisplay = false;
};

} // namespace nquarex::utilities
