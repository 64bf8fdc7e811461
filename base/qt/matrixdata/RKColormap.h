#pragma once

#include <QColor>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

class QIODevice;
class QImage;
class QSize;
class QString;

// The value-to-colour map: ordered stops, each a value with the colour that
// ends the segment below it (first) and the colour that starts the segment
// above it (second). Between stops the colours are blended in hue, saturation
// and value (Continuous) or held per segment (Discrete). Views colour objects
// by an attribute through it, the colour bar draws and edits it, and the model
// stores it with every coloured attribute.
//
// A value type without locks: concurrent reads are safe, a map being changed
// must not be touched by another thread.
class RKColormap : public std::map<double, std::pair<QColor, QColor>>
{
public:
    using Base = std::map<double, std::pair<QColor, QColor>>;
    using ColourPair = std::pair<QColor, QColor>;

    enum Interpolation : std::int32_t
    {
        Continuous = 0,
        Discrete = 1
    };
    enum Scale : std::int32_t
    {
        Linear = 0,
        Logarithmic = 1
    };

    // While true, colour tables of 256 entries keep their last entry for a
    // transparent grey (red, green, blue 127, alpha 0).
    static bool m_bSupportTransparancy;

    RKColormap();
    RKColormap(const RKColormap& other);
    RKColormap(const_iterator first, const_iterator last);
    // Copies stops, interpolation and scale; the null-attribute transparency
    // of this map stays.
    RKColormap& operator=(const RKColormap& other);
    virtual ~RKColormap();
    // A new map made as by the copy constructor; the caller owns it.
    virtual RKColormap* clone() const;

    // Same scale, interpolation and stops (values exactly, colours by their
    // components); the null-attribute transparency is not compared.
    bool operator==(const RKColormap& other) const;
    bool operator!=(const RKColormap& other) const { return !(*this == other); }

    bool is_valid() const { return !empty(); }
    // A reversed rainbow of count stops over [min, max].
    void reset(double min, double max, int count);

    // Stops. A stop already at the value is left unchanged.
    using Base::insert;
    std::pair<iterator, bool> insert(double value, const ColourPair& colours);
    std::pair<iterator, bool> insert(double value, const QColor& below, const QColor& above);
    std::pair<iterator, bool> insert(double value, const QColor& colour);

    // The first and last stop values; 0 without stops.
    double min_value() const;
    double max_value() const;
    // Move the lower or upper end of the map to v: beyond the map an opaque
    // white stop is added; inside it the stops beyond v are cut off and a stop
    // at v takes the colours of the nearest removed one.
    void set_min_value(double v);
    void set_max_value(double v);
    // Maps the stops linearly onto [min, max]; an empty map gets a reversed
    // rainbow of 8 stops.
    void fitToRange(double min, double max);
    // Spaces the stops evenly between the first and the last value.
    void equalize();
    // Reverses the order of the colour pairs along the stops; false with fewer
    // than 2 stops.
    bool reverse();
    // Shifts the colour pairs by one stop, towards higher values when forward;
    // false with fewer than 2 stops.
    bool rotate(bool forward);
    // Makes the middle stop transparent; false with 2 stops or fewer.
    bool setTransparentCenter();
    // Replace every stop by a rainbow from magenta to blue (blue to magenta
    // when reversed): count stops spread over [min, max], or one stop every
    // step from min. A step form whose stop count cannot be formed (step 0,
    // non-finite input) leaves the map without stops.
    void fill_spectrum_color_list(double min, double max, int count, bool reversed);
    void fill_spectrum_color_list(double min, double max, double step, bool reversed);

    Interpolation interpolation() const { return m_interpolation; }
    void set_interpolation(Interpolation interpolation) { m_interpolation = interpolation; }
    // Stored, copied and compared; the look-ups do not use it.
    Scale scale() const { return m_scale; }
    void set_scale(Scale scale) { m_scale = scale; }
    // Whether values without data stay transparent when drawn with this map;
    // read by the drawing code.
    bool transparentNullAttributes() const { return m_transparentNullAttributes; }
    void setTransparentNullAttributes(bool on) { m_transparentNullAttributes = on; }

    // The colour for x; opaque black without stops. The second form also hands
    // out the first stop not below x (end when every stop lies below x).
    QColor value_to_color(double x) const;
    QColor value_to_color(double x, const_iterator& found) const;
    // The segment (1 to stops - 1) that holds x, with its colour. Segment k
    // holds (v[k-1], v[k]]; values at or below the first stop count as 1,
    // values above the last as stops - 1. Without stops: 0 and opaque black.
    int getColorMapID(double x, QColor& colour) const;
    // Colours `count` values at once into ARGB words as QColor::rgba gives them
    // (argb holds room for count words), for images and point clouds.
    // A continuous map of two or more stops goes through the 255 colours that
    // getColorTable(table, 256) samples evenly from the first to the last stop,
    // each value taking the nearest sample: at most half a sample step
    // ((last − first) / 508) from the exact blend, which for the rainbow of a
    // new map stays within a few levels of 255 in any channel. Values at or
    // below the first stop, at or above the last one, and NaN take exactly the
    // colours of value_to_color, and so does every value of a discrete map, of
    // a map of one stop and of an empty map.
    void values_to_colors(const double* values, std::size_t count, unsigned int* argb) const;
    // Whether the below colour of any stop is not fully opaque.
    bool hasTransparency() const;
    // Compares two maps after fitting the other one into this map's range;
    // the other map stays fitted.
    bool sameColourRange(RKColormap& other) const;

    // Colour tables of ARGB values as QColor::rgba gives them; each replaces
    // the table's content and returns true.
    bool getColorTable(QVector<unsigned int>& table, int count) const;
    bool getClippedColorTable(QVector<unsigned int>& table, int count, double min, double max) const;
    bool getClippedBlockedColorTable(
        QVector<unsigned int>& table, int count, int repeat, double min, double max) const;
    // Adds stops from a table spread over [min, max] (by default the map's own
    // range); stops already inside stay.
    void setFromColorTable(const QVector<unsigned int>& table, double min, double max);
    void setFromColorTable(const QVector<unsigned int>& table);

    // Append a three-colour ramp of count entries to the table. The colour form
    // runs from c3 through c2 to c1 and appends nothing when all three are equal.
    static void colorTable(int count, int r1, int g1, int b1, int r2, int g2, int b2, int r3, int g3, int b3,
        QVector<unsigned int>& table, bool transparent);
    static void colorTable(int count, const QColor& c1, const QColor& c2, const QColor& c3,
        QVector<unsigned int>& table, bool transparent);
    // Set the colour table of an 8-bit indexed image. The map form takes entry
    // i from the map's colour at the value i.
    static void setColourRange(QImage* image, int count, RKColormap& map);
    static void setColourRange(
        QImage* image, int count, const QColor& c1, const QColor& c2, const QColor& c3, bool transparent);
    static void setColourRange(QImage* image, int count, int r1, int g1, int b1, int r2, int g2, int b2,
        int r3, int g3, int b3, bool transparent);

    // Files. The palette format (suffix "cpt") keeps values and both colours of
    // every segment; the indexed format (suffix "cmap", read also as "clm")
    // keeps 256 indexed colours placed into the map's current range. The
    // name forms choose the format by the suffix and fail on any other.
    bool load(QIODevice& device, bool fit);
    bool load(const QString& path, bool fit);
    bool loadCMapFile(QIODevice& device);
    bool save(QIODevice& device) const;
    bool save(const QString& path) const;
    bool saveCMapFile(QIODevice& device) const;
    // Renders the map as a colour bar with value labels (horizontal when the
    // size is wider than high) and saves it in the named image format.
    bool saveImage(QIODevice& device, const char* format, const QSize& size) const;
    bool saveImage(const QString& path, const QSize& size) const;

private:
    Interpolation m_interpolation = Continuous;
    Scale m_scale = Linear;
    bool m_transparentNullAttributes = false;
};
