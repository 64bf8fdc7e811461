#include "base/qt/matrixdata/RKColormap.h"

#include "base/qt/matrixdata/QColorHSVInterpolator.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

bool RKColormap::m_bSupportTransparancy = true;

namespace {

const QRgb transparentGrey = qRgba(127, 127, 127, 0);
const QRgb opaqueWhite = qRgba(255, 255, 255, 255);

// Colours compare by their 8-bit components, whatever colour model they were
// made in: a colour read as HSV and the same colour made as RGB are equal.
bool sameColour(const QColor& a, const QColor& b)
{
    return a.isValid() == b.isValid() && a.rgba() == b.rgba();
}

// The rainbow from magenta (0) over red, yellow, green and cyan to blue (1280).
QColor spectrumColour(int h)
{
    if (h <= 255)
        return QColor(255, 0, 255 - std::max(h, 0));
    if (h <= 511)
        return QColor(255, h - 256, 0);
    if (h <= 767)
        return QColor(767 - h, 255, 0);
    if (h <= 1023)
        return QColor(0, 255, h - 768);
    if (h <= 1278)
        return QColor(0, 1279 - h, 255);
    return QColor(0, 0, 255);
}

// Hue index of stop i of n (n >= 2), as the count and step forms share it.
int spectrumIndex(int i, int n, bool reversed)
{
    const int t = int(1280.0f / float(n - 1) * float(i) + 0.5f);
    return reversed ? 1280 - t : t;
}

QRgb blend(int r1, int g1, int b1, int r2, int g2, int b2, int i, int h)
{
    const double f = double(i) / double(h);
    return qRgba(int(r1 + (r2 - r1) * f), int(g1 + (g2 - g1) * f), int(b1 + (b2 - b1) * f), 255);
}

} // namespace

RKColormap::RKColormap() = default;

RKColormap::RKColormap(const RKColormap& other) = default;

RKColormap::RKColormap(const_iterator first, const_iterator last)
    : Base(first, last)
{
}

RKColormap& RKColormap::operator=(const RKColormap& other)
{
    if (this != &other) {
        Base::operator=(other);
        m_interpolation = other.m_interpolation;
        m_scale = other.m_scale;
    }
    return *this;
}

RKColormap::~RKColormap() = default;

RKColormap* RKColormap::clone() const
{
    return new RKColormap(*this);
}

bool RKColormap::operator==(const RKColormap& other) const
{
    if (m_scale != other.m_scale || m_interpolation != other.m_interpolation || size() != other.size())
        return false;
    for (auto a = begin(), b = other.begin(); a != end(); ++a, ++b) {
        if (a->first != b->first || !sameColour(a->second.first, b->second.first)
            || !sameColour(a->second.second, b->second.second))
            return false;
    }
    return true;
}

void RKColormap::reset(double min, double max, int count)
{
    fill_spectrum_color_list(min, max, count, true);
}

std::pair<RKColormap::iterator, bool> RKColormap::insert(double value, const ColourPair& colours)
{
    return Base::insert(value_type(value, colours));
}

std::pair<RKColormap::iterator, bool> RKColormap::insert(
    double value, const QColor& below, const QColor& above)
{
    return insert(value, ColourPair(below, above));
}

std::pair<RKColormap::iterator, bool> RKColormap::insert(double value, const QColor& colour)
{
    return insert(value, ColourPair(colour, colour));
}

double RKColormap::min_value() const
{
    return empty() ? 0.0 : begin()->first;
}

double RKColormap::max_value() const
{
    return empty() ? 0.0 : rbegin()->first;
}

void RKColormap::set_min_value(double v)
{
    if (empty() || v < begin()->first) {
        insert(v, QColor(Qt::white));
        return;
    }
    const auto exact = find(v);
    if (exact != end()) {
        erase(begin(), exact);
        return;
    }
    const auto firstKept = lower_bound(v);
    const ColourPair nearest = std::prev(firstKept)->second;
    erase(begin(), firstKept);
    insert(v, nearest);
}

void RKColormap::set_max_value(double v)
{
    if (empty() || v > rbegin()->first) {
        insert(v, QColor(Qt::white));
        return;
    }
    const auto exact = find(v);
    if (exact != end()) {
        erase(std::next(exact), end());
        return;
    }
    const auto firstRemoved = upper_bound(v);
    const ColourPair nearest = firstRemoved->second;
    erase(firstRemoved, end());
    insert(v, nearest);
}

void RKColormap::fitToRange(double min, double max)
{
    if (empty()) {
        fill_spectrum_color_list(min, max, 8, true);
        return;
    }
    const double lo = begin()->first;
    const double r = rbegin()->first - lo;
    Base fitted;
    for (const auto& stop : *this) {
        const double t = r == 0.0 ? stop.first - lo : (stop.first - lo) / r;
        // Stops that land on one value keep the colours of the higher one.
        fitted[min + (max - min) * t] = stop.second;
    }
    Base::operator=(std::move(fitted));
}

void RKColormap::equalize()
{
    if (size() < 3)
        return;
    const double first = begin()->first;
    const double step = (rbegin()->first - first) / double(size() - 1);
    Base spaced;
    double v = first;
    for (auto it = begin(); std::next(it) != end(); ++it) {
        spaced[v] = it->second;
        v += step;
    }
    spaced[rbegin()->first] = rbegin()->second;
    Base::operator=(std::move(spaced));
}

bool RKColormap::reverse()
{
    if (size() < 2)
        return false;
    std::vector<ColourPair> colours;
    colours.reserve(size());
    for (const auto& stop : *this)
        colours.push_back(stop.second);
    auto source = colours.rbegin();
    for (auto& stop : *this)
        stop.second = *source++;
    return true;
}

bool RKColormap::rotate(bool forward)
{
    if (size() < 2)
        return false;
    std::vector<ColourPair> colours;
    colours.reserve(size());
    for (const auto& stop : *this)
        colours.push_back(stop.second);
    if (forward)
        std::rotate(colours.rbegin(), colours.rbegin() + 1, colours.rend());
    else
        std::rotate(colours.begin(), colours.begin() + 1, colours.end());
    auto source = colours.begin();
    for (auto& stop : *this)
        stop.second = *source++;
    return true;
}

bool RKColormap::setTransparentCenter()
{
    if (size() <= 2)
        return false;
    auto centre = std::next(begin(), long(size() / 2));
    centre->second.first.setAlpha(0);
    centre->second.second.setAlpha(0);
    return true;
}

void RKColormap::fill_spectrum_color_list(double min, double max, int count, bool reversed)
{
    clear();
    if (count < 2 || min == max) {
        insert(min, spectrumColour(reversed ? 1280 : 0));
        return;
    }
    const double step = (max - min) / double(count - 1);
    double v = min;
    for (int i = 0; i < count; ++i) {
        insert(v, spectrumColour(spectrumIndex(i, count, reversed)));
        v += step;
    }
}

void RKColormap::fill_spectrum_color_list(double min, double max, double step, bool reversed)
{
    clear();
    const double q = (max - min) / step;
    // A zero step or non-finite bounds give no countable stops.
    if (!std::isfinite(q) || q >= double(INT_MAX - 1))
        return;
    const double whole = std::floor(q);
    const int n = int(q - whole < 0.5 ? whole : std::ceil(q)) + 1;
    if (n <= 0)
        return;
    if (n == 1) {
        insert(min, spectrumColour(reversed ? 1280 : 0));
        return;
    }
    double v = min;
    for (int i = 0; i < n; ++i) {
        insert(v, spectrumColour(spectrumIndex(i, n, reversed)));
        v += step;
    }
}

QColor RKColormap::value_to_color(double x) const
{
    const_iterator found;
    return value_to_color(x, found);
}

QColor RKColormap::value_to_color(double x, const_iterator& found) const
{
    if (empty())
        return QColor(0, 0, 0);
    // lower_bound finds the first stop for a NaN x, as every comparison fails.
    found = lower_bound(x);
    if (found == end())
        return rbegin()->second.first;
    if (found == begin())
        return found->second.first;
    const auto previous = std::prev(found);
    if (m_interpolation == Discrete)
        return previous->second.second;
    if (found->first == x)
        return found->second.first;
    const double t = (x - previous->first) / (found->first - previous->first);
    QColorHSVInterpolator blend;
    blend.first_color(previous->second.second);
    blend.second_color(found->second.first);
    return blend.interpolate(float(t));
}

int RKColormap::getColorMapID(double x, QColor& colour) const
{
    const_iterator found;
    colour = value_to_color(x, found);
    if (empty())
        return 0;
    if (found == end())
        return int(size()) - 1;
    if (found == begin())
        return 1;
    return int(std::distance(begin(), found));
}

void RKColormap::values_to_colors(const double* values, std::size_t count, unsigned int* argb) const
{
    if (count == 0)
        return;
    if (size() < 2) {
        // No stop gives opaque black, one stop its below colour, whatever the value.
        const unsigned int colour = value_to_color(0.0).rgba();
        std::fill(argb, argb + count, colour);
        return;
    }
    const double lo = begin()->first;
    const double hi = rbegin()->first;
    const unsigned int first = begin()->second.first.rgba();
    const unsigned int last = rbegin()->second.first.rgba();

    if (m_interpolation == Discrete) {
        // Each segment holds one colour, so the segment search alone is exact.
        std::vector<double> stops;
        std::vector<unsigned int> above;
        stops.reserve(size());
        above.reserve(size());
        for (const auto& stop : *this) {
            stops.push_back(stop.first);
            above.push_back(stop.second.second.rgba());
        }
        const double* const from = stops.data();
        const double* const to = from + stops.size();
        for (std::size_t i = 0; i < count; ++i) {
            // NaN finds the first stop, as in value_to_color.
            const double* found = std::lower_bound(from, to, values[i]);
            argb[i] = found == to ? last : (found == from ? first : above[size_t(found - from) - 1]);
        }
        return;
    }

    if (!(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(255.0 / (hi - lo)))) {
        // Stops at infinity or closer than the table can resolve: one by one.
        for (std::size_t i = 0; i < count; ++i)
            argb[i] = value_to_color(values[i]).rgba();
        return;
    }
    QVector<unsigned int> table;
    getColorTable(table, 256);
    // Entries 0 to samples - 1 are the samples; a table without the transparent
    // entry has one more.
    const int samples = m_bSupportTransparancy ? table.size() - 1 : table.size();
    const unsigned int* const colours = table.constData();
    const double scale = double(samples - 1) / (hi - lo);
    const int top = samples - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = values[i];
        if (!(x > lo)) {
            argb[i] = first;
        } else if (x >= hi) {
            argb[i] = last;
        } else {
            const int index = int((x - lo) * scale + 0.5);
            argb[i] = colours[index < top ? index : top];
        }
    }
}

bool RKColormap::hasTransparency() const
{
    return std::any_of(
        begin(), end(), [](const value_type& stop) { return stop.second.first.alphaF() < 1.0; });
}

bool RKColormap::sameColourRange(RKColormap& other) const
{
    if (m_scale != other.m_scale || m_interpolation != other.m_interpolation || size() != other.size())
        return false;
    other.fitToRange(min_value(), max_value());
    for (auto a = begin(), b = other.cbegin(); a != end(); ++a, ++b) {
        if (!sameColour(a->second.first, b->second.first))
            return false;
    }
    const double tolerance = (max_value() - min_value()) / 100.0;
    for (auto a = begin(), b = other.cbegin(); a != end(); ++a, ++b) {
        if (b->first - tolerance > a->first || a->first > b->first + tolerance)
            return false;
    }
    return true;
}

bool RKColormap::getColorTable(QVector<unsigned int>& table, int count) const
{
    const int k = (count == 256 && m_bSupportTransparancy) ? 255 : count;
    table.clear();
    const double first = min_value();
    const double step = (max_value() - first) / double(k - 1);
    double x = first;
    for (int i = 0; i < k; ++i) {
        table.append(value_to_color(x).rgba());
        x += step;
    }
    if (m_bSupportTransparancy)
        table.append(transparentGrey);
    return true;
}

bool RKColormap::getClippedColorTable(QVector<unsigned int>& table, int count, double min, double max) const
{
    const int k = (m_bSupportTransparancy && count >= 256) ? count * 255 / 256 : count;
    table.clear();

    // A white middle stop marks a centre that the table shows as a white band.
    bool hasCentre = false;
    double centre = 0.0;
    if (size() > 2) {
        const auto middle = std::next(begin(), long(size() / 2));
        if (middle->second.first.rgba() == opaqueWhite) {
            hasCentre = true;
            centre = middle->first;
        }
    }

    const double lo = std::max(min_value(), min);
    const double hi = std::min(max_value(), max);
    const double step = (max - min) / double(k - 1);
    int lastIndex = -1;
    int exactIndex = -1;
    double x = min;
    for (int i = 0; i < k; ++i) {
        const double at = x < lo ? lo : (x > hi ? hi : x);
        table.append(value_to_color(at).rgba());
        if (hasCentre) {
            if (x <= centre)
                lastIndex = i;
            if (x == centre)
                exactIndex = i;
        }
        x += step;
    }

    if (hasCentre && lastIndex >= 0) {
        if (exactIndex >= 1 && exactIndex <= k - 2) {
            for (int i = exactIndex - 1; i <= exactIndex + 1; ++i)
                table[i] = opaqueWhite;
        } else if (lastIndex >= 2 && lastIndex <= k - 3) {
            for (int i = lastIndex - 1; i <= lastIndex + 2; ++i)
                table[i] = opaqueWhite;
        }
    }
    for (int i = k; i < count; ++i)
        table.append(transparentGrey);
    return true;
}

bool RKColormap::getClippedBlockedColorTable(
    QVector<unsigned int>& table, int count, int repeat, double min, double max) const
{
    if (count * repeat > 256)
        repeat = 256 / count;
    if (count == 256 && m_bSupportTransparancy)
        count = 255;
    table.clear();
    const double lo = std::max(min_value(), min);
    const double hi = std::min(max_value(), max);
    const double step = (max - min) / double(count - 1);
    for (int i = 0; i < count; ++i) {
        const double x = i == 0 ? min : min + i * step;
        const double at = x < lo ? lo : (x > hi ? hi : x);
        const unsigned int colour = value_to_color(at).rgba();
        for (int r = 0; r < repeat; ++r)
            table.append(colour);
    }
    if (m_bSupportTransparancy) {
        if (count * repeat < 256)
            table.append(transparentGrey);
        else
            table[255] = transparentGrey;
    }
    return true;
}

void RKColormap::setFromColorTable(const QVector<unsigned int>& table, double min, double max)
{
    if (table.isEmpty())
        return;
    set_min_value(min);
    set_max_value(max);
    const int k = (table.size() == 256 && m_bSupportTransparancy) ? 254 : table.size() - 1;
    const double step = (max - min) / double(k);
    double v = min;
    for (int i = 0; i < k; ++i) {
        QColor colour = QColor::fromRgba(table[i]);
        colour.setAlpha(255);
        insert(v, colour);
        v += step;
    }
    insert(max, QColor::fromRgba(table[k]));
}

void RKColormap::setFromColorTable(const QVector<unsigned int>& table)
{
    setFromColorTable(table, min_value(), max_value());
}

void RKColormap::colorTable(int count, int r1, int g1, int b1, int r2, int g2, int b2, int r3, int g3, int b3,
    QVector<unsigned int>& table, bool transparent)
{
    if (count <= 0)
        return;
    if (count == 1) {
        table.append(qRgb(r1, g1, b1));
        return;
    }
    if (count == 2) {
        table.append(qRgb(r1, g1, b1));
        table.append(qRgb(r3, g3, b3));
        return;
    }
    if (count == 3) {
        table.append(qRgb(r1, g1, b1));
        table.append(qRgb(r2, g2, b2));
        table.append(qRgb(r3, g3, b3));
        return;
    }
    const bool withTransparent = count == 256 && transparent;
    const int m = withTransparent ? count - 2 : count - 1;
    const int h = m / 2;
    table.append(qRgb(r1, g1, b1));
    for (int i = 1; i < h; ++i)
        table.append(blend(r1, g1, b1, r2, g2, b2, i, h));
    for (int i = h; i < m; ++i)
        table.append(blend(r2, g2, b2, r3, g3, b3, i - h, h));
    table.append(qRgb(r3, g3, b3));
    if (withTransparent)
        table.append(transparentGrey);
}

void RKColormap::colorTable(int count, const QColor& c1, const QColor& c2, const QColor& c3,
    QVector<unsigned int>& table, bool transparent)
{
    if (sameColour(c1, c2) && sameColour(c2, c3))
        return;
    colorTable(count, c3.red(), c3.green(), c3.blue(), c2.red(), c2.green(), c2.blue(), c1.red(), c1.green(),
        c1.blue(), table, transparent);
}

void RKColormap::setColourRange(QImage* image, int count, RKColormap& map)
{
    if (image == nullptr)
        return;
    const int k = (count == 256 && m_bSupportTransparancy) ? 255 : count;
    QVector<QRgb> table;
    for (int i = 0; i < k; ++i)
        table.append(map.value_to_color(double(i)).rgba());
    table.append(transparentGrey);
    image->setColorTable(table);
}

void RKColormap::setColourRange(
    QImage* image, int count, const QColor& c1, const QColor& c2, const QColor& c3, bool transparent)
{
    if (sameColour(c1, c2) && sameColour(c2, c3))
        return;
    setColourRange(image, count, c3.red(), c3.green(), c3.blue(), c2.red(), c2.green(), c2.blue(), c1.red(),
        c1.green(), c1.blue(), transparent);
}

void RKColormap::setColourRange(QImage* image, int count, int r1, int g1, int b1, int r2, int g2, int b2,
    int r3, int g3, int b3, bool transparent)
{
    const bool allEqual = r1 == r2 && r2 == r3 && g1 == g2 && g2 == g3 && b1 == b2 && b2 == b3;
    if (allEqual || image == nullptr || image->format() != QImage::Format_Indexed8)
        return;
    QVector<QRgb> table;
    colorTable(count, r1, g1, b1, r2, g2, b2, r3, g3, b3, table, transparent);
    image->setColorTable(table);
}
