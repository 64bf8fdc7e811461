#pragma once

#include "base/qt/matrixdata/RKColormap.h"

#include <QColor>
#include <QString>

#include <vector>

namespace rkBase {

// How the contour lines of a surface are drawn: the contoured attribute
// (elevation by default), the range [base, top) and interval of the levels,
// which lines are bold and how much thicker, pen style and width, labels, and
// a single colour or a spectrum colour map. Settings with a zero increment are
// invalid and give no levels.
class ContourSettings
{
public:
    enum LabelsOption
    {
        NoLabels = 0,
        BoldLineLabels = 1,
        AllLineLabels = 2
    };

    ContourSettings() = default;
    ContourSettings(const ContourSettings& other) = default;
    ContourSettings& operator=(const ContourSettings& other);

    static const QColor& defaultColour() { return m_s_defaultColor; }
    static const QString& elevationString() { return m_s_elevation; }

    void model_default(bool on) { m_modelDefault = on; }
    bool model_default() const { return m_modelDefault; }
    void increment(double v) { m_increment = v; }
    double increment() const { return m_increment; }
    void base(double v) { m_base = v; }
    double base() const { return m_base; }
    // The upper limit of the levels; a level at top itself is not drawn.
    void top(double v) { m_top = v; }
    double top() const { return m_top; }
    void color(const QColor& c) { m_color = c; }
    const QColor& color() const { return m_color; }
    void useColourMap(bool on) { m_useColourMap = on; }
    bool useColourMap() const { return m_useColourMap; }
    // Every n-th level (by index) is bold; 0 means none.
    void boldInterval(int n) { m_boldInterval = n; }
    int boldInterval() const { return m_boldInterval; }
    // Thickness factor of bold lines, 1 to 10; other values are ignored.
    void setBoldness(int boldness);
    int boldness() const { return m_boldness; }
    void lineStyle(Qt::PenStyle style) { m_lineStyle = style; }
    Qt::PenStyle lineStyle() const { return m_lineStyle; }
    // Pen width of ordinary lines, in pixels.
    void lineWidth(int width) { m_lineWidth = width; }
    int lineWidth() const { return m_lineWidth; }
    void labelsOption(LabelsOption option) { m_labelsOption = option; }
    LabelsOption labelsOption() const { return m_labelsOption; }
    void attribute(const QString& name) { m_attribute = name; }
    const QString& attribute() const { return m_attribute; }

    // Makes the settings invalid (increment 0); nothing else changes.
    void clear() { m_increment = 0.0; }
    // top - base and the increment both exceed the double epsilon.
    bool valid() const;
    // (top - base) / increment truncated; -1 when invalid. The level list may
    // hold one more value (see contourVals).
    int numContours() const;
    // base, base + increment, ... (repeated addition) while below top; empty
    // when invalid.
    std::vector<double> contourVals();
    bool isBold(int index) const;
    int displayLineWidth(int index) const;
    int displayLineWidth(bool bold) const;
    bool is_elevation() const { return m_attribute == m_s_elevation; }
    // A continuous rainbow from blue at base to magenta at top, one stop per
    // level.
    RKColormap colourMap();

    // Settings of one attribute merge into its overall range [smallest base,
    // largest top) with the mean increment; the first element gives the rest.
    // An empty list, or elements of different attributes, give the defaults.
    static ContourSettings mergedSettings(const std::vector<ContourSettings>& list);

private:
    static const QColor m_s_defaultColor;
    static const QString m_s_elevation;

    bool m_modelDefault = false;
    double m_increment = 0.0;
    double m_base = 0.0;
    double m_top = 0.0;
    // The values of defaultColour() and elevationString(), repeated here so that
    // settings made during static initialisation do not depend on its order.
    QColor m_color = QColor(Qt::black);
    bool m_useColourMap = false;
    int m_boldInterval = 5;
    int m_boldness = 1;
    Qt::PenStyle m_lineStyle = Qt::SolidLine;
    int m_lineWidth = 1;
    LabelsOption m_labelsOption = NoLabels;
    QString m_attribute = QStringLiteral("Elevation");
};

} // namespace rkBase
