#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <array>
#include <sstream>
#include <string>
#include <vector>

// What GDAL's own DXF driver reads from a drawing, as the independent reading
// that the DXF reader and writer are compared with: ogr2ogr turns the drawing
// into CSV text with the geometry as WKT, and this parses it back.
namespace ogrtest {

struct Feature
{
    // "POINT", "LINESTRING", "POLYGON", ... without the dimension mark.
    std::string kind;
    std::string layer;
    std::vector<std::array<double, 3>> points;
    std::string text;
    // The DXF subclass markers of the entity, such as "AcDbEntity:AcDbLine".
    std::string subclasses;
};

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
inline std::vector<std::string> csvFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// "LINESTRING Z (1 2 3,4 5 6)": the kind and the points (z 0 when 2D).
inline void parseWkt(const std::string& wkt, Feature& feature)
{
    const std::size_t open = wkt.find('(');
    std::string head = wkt.substr(0, open);
    const bool hasZ = head.find(" Z") != std::string::npos;
    feature.kind = head.substr(0, head.find(' '));
    if (open == std::string::npos)
        return;
    std::string numbers = wkt.substr(open);
    for (char& c : numbers)
        if (c == '(' || c == ')' || c == ',')
            c = ' ';
    std::istringstream in(numbers);
    std::array<double, 3> point {0.0, 0.0, 0.0};
    while (in >> point[0] >> point[1]) {
        point[2] = 0.0;
        if (hasZ)
            in >> point[2];
        feature.points.push_back(point);
    }
}

// True when ogr2ogr is on the path.
inline bool ogrAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty();
}

// Reads the drawing with GDAL's DXF driver. False, with the tool's message in
// `error`, when ogr2ogr fails.
inline bool readWithOgr(const std::string& path, std::vector<Feature>& features, std::string& error)
{
    QProcess ogr;
    ogr.start(QStringLiteral("ogr2ogr"),
        {QStringLiteral("-f"), QStringLiteral("CSV"), QStringLiteral("/vsistdout/"), QString::fromStdString(path),
            QStringLiteral("-lco"), QStringLiteral("GEOMETRY=AS_WKT")});
    if (!ogr.waitForFinished(60000) || ogr.exitCode() != 0) {
        error = ogr.readAllStandardError().toStdString();
        return false;
    }
    std::istringstream lines(ogr.readAllStandardOutput().toStdString());
    std::string line;
    std::getline(lines, line);
    const std::vector<std::string> header = csvFields(line);
    int layerField = -1, textField = -1, subclassField = -1;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "SubClasses")
            subclassField = int(i);
        if (header[i] == "Layer")
            layerField = int(i);
        if (header[i] == "Text")
            textField = int(i);
    }
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        const std::vector<std::string> fields = csvFields(line);
        Feature feature;
        parseWkt(fields[0], feature);
        if (layerField >= 0 && layerField < int(fields.size()))
            feature.layer = fields[std::size_t(layerField)];
        if (textField >= 0 && textField < int(fields.size()))
            feature.text = fields[std::size_t(textField)];
        if (subclassField >= 0 && subclassField < int(fields.size()))
            feature.subclasses = fields[std::size_t(subclassField)];
        features.push_back(feature);
    }
    return true;
}

// Runs ogr2ogr with the arguments (to make a drawing from other data); the
// tool's message when it fails, empty when it succeeds.
inline std::string runOgr2ogr(const QStringList& arguments)
{
    QProcess ogr;
    ogr.start(QStringLiteral("ogr2ogr"), arguments);
    if (!ogr.waitForFinished(60000) || ogr.exitCode() != 0) {
        const std::string message = ogr.readAllStandardError().toStdString();
        return message.empty() ? std::string("ogr2ogr failed") : message;
    }
    return std::string();
}

} // namespace ogrtest
