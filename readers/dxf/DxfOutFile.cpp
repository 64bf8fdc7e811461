#include "readers/dxf/DxfOutFile.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"

#include <QColor>

#include <cstdio>
#include <utility>

DxfOutFile::DxfOutFile()
{
    m_matrix = I_Trans;
}

DxfOutFile::~DxfOutFile()
{
    close();
}

bool DxfOutFile::open(const std::string& path, const QStringList& layerNames, const gdfVertex& corner1,
    const gdfVertex& corner2, bool twoDimensional)
{
    m_open = false;
    if (m_out.is_open())
        m_out.close();
    m_out.clear();
    m_failed = false;
    m_out.open(path, std::ios::out | std::ios::trunc);
    if (!m_out.good())
        return false;
    m_2d = twoDimensional;
    m_nextHandle = 0;

    m_upper = corner1;
    m_lower = corner2;
    if (m_lower.x() > m_upper.x())
        std::swap(m_lower.x(), m_upper.x());
    if (m_lower.y() > m_upper.y())
        std::swap(m_lower.y(), m_upper.y());
    if (!m_2d) {
        convertVertex(m_upper);
        convertVertex(m_lower);
    }

    writeHeader();
    writeLayers(layerNames);
    writeNoBlocks();
    writeEntitiesStart();
    if (!good()) {
        m_out.close();
        return false;
    }
    m_open = true;
    return true;
}

bool DxfOutFile::close()
{
    if (!m_open)
        return good();
    writeEof();
    m_out.flush();
    // A write error may surface only when the last buffer goes out.
    if (!m_out.good())
        m_failed = true;
    m_out.close();
    if (m_out.fail())
        m_failed = true;
    m_open = false;
    return !m_failed;
}

bool DxfOutFile::good() const
{
    return !m_failed && (!m_out.is_open() || m_out.good());
}

void DxfOutFile::setTransMatrix(const gdfTransMatrix& matrix)
{
    m_useMatrix = true;
    m_matrix = matrix;
}

void DxfOutFile::setTransMatrix(double a, double b)
{
    m_useMatrix = true;
    m_matrix = I_Trans;
    m_matrix.rotateZ(a);
    m_matrix.rotateX(b);
    m_matrix.translate(-m_lower.x(), -m_lower.y(), 0.0);
}

void DxfOutFile::setUnits(int xUnits, int yUnits, int zUnits, int zDirection)
{
    m_units.setUnits(xUnits, yUnits, zUnits, zDirection);
}

void DxfOutFile::convertVertex(gdfVertex& point) const
{
    if (m_useMatrix)
        m_matrix.qPreMult(point);
    if (!m_2d)
        m_units.rconvert(point);
}

// ---- Lines --------------------------------------------------------------------

void DxfOutFile::line(const char* text)
{
    m_out << text << '\n';
    if (!m_out.good())
        m_failed = true;
}

void DxfOutFile::line(int value)
{
    line(std::to_string(value).c_str());
}

void DxfOutFile::coordinate(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%16.5f", value);
    line(text);
}

void DxfOutFile::textNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%14.7f", value);
    line(text);
}

void DxfOutFile::handleLine(int handle)
{
    std::string text;
    rkStrUtils::intToHexString(text, handle);
    line(text.c_str());
}

void DxfOutFile::textLine(const QString& text)
{
    line(text.toLocal8Bit().constData());
}

void DxfOutFile::layerPair(const QString& layer)
{
    if (layer.isEmpty())
        return;
    line("  8");
    textLine(layer);
}

int DxfOutFile::colourNumber(int colour)
{
    return rkUtils::ColorRefToAcad(unsigned(colour), 256);
}

void DxfOutFile::coordinates(int first, const gdfVertex& point)
{
    char code[8];
    std::snprintf(code, sizeof code, "%3d", first);
    line(code);
    coordinate(point.x());
    std::snprintf(code, sizeof code, "%3d", first + 10);
    line(code);
    coordinate(point.y());
    if (!m_2d) {
        std::snprintf(code, sizeof code, "%3d", first + 20);
        line(code);
        coordinate(point.z());
    }
}

// ---- Header, tables, sections ------------------------------------------------

void DxfOutFile::writeHeader()
{
    for (const char* text : {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1006", "  9", "$EXTMIN"})
        line(text);
    line(" 10");
    coordinate(m_lower.x());
    line(" 20");
    coordinate(m_lower.y());
    line("  9");
    line("$EXTMAX");
    line(" 10");
    coordinate(m_upper.x());
    line(" 20");
    coordinate(m_upper.y());
    for (const char* text : {"  9", "$HANDLING", " 70", "1", "  0", "ENDSEC"})
        line(text);
}

void DxfOutFile::write2DHeader()
{
    const gdfVertex lower = m_lower;
    const gdfVertex upper = m_upper;
    m_lower = gdfVertex(0.0, 0.0, lower.z());
    m_upper = gdfVertex(upper.x() - lower.x(), upper.y() - lower.y(), upper.z());
    writeHeader();
    m_lower = lower;
    m_upper = upper;
}

void DxfOutFile::writeID()
{
    line("999");
    line("Kestrane Dxf File");
    line("999");
    line("Version 2016.1");
    line("999");
    textLine(QStringLiteral("SectionType= ") + m_sectionType1 + QLatin1Char(' ') + m_sectionType2);
    line("999");
    line("Orientation= 3D");
    std::string xyUnits;
    std::string zUnits;
    m_units.getXTextUnits(xyUnits);
    m_units.getZTextUnits(zUnits);
    line("999");
    line(("Units= " + xyUnits + " " + zUnits).c_str());
    m_out.flush();
    if (!m_out.good())
        m_failed = true;
}

void DxfOutFile::writeLayerStart()
{
    for (const char* text : {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "2"})
        line(text);
}

void DxfOutFile::writeLayer(const QString& name, int colour, int)
{
    if (name.isEmpty())
        return;
    line("  0");
    line("LAYER");
    line("  2");
    textLine(name);
    line(" 62");
    line(colourNumber(colour));
    line("  6");
    line("CONTINUOUS");
    line(" 70");
    line(0);
}

void DxfOutFile::writeLayerEnd()
{
    for (const char* text : {"  0", "ENDTAB", "  0", "ENDSEC"})
        line(text);
}

void DxfOutFile::writeLayers(const QStringList& names)
{
    writeLayerStart();
    for (const char* standard : {"POINTS", "LINES", "GRIDS", "WELLS", "DIPS"})
        writeLayer(QString::fromLatin1(standard), RGB_WHITE, 0);
    for (const QString& name : names)
        writeLayer(name, RGB_WHITE, 0);
    writeLayerEnd();
}

void DxfOutFile::writeLayers()
{
    writeLayerStart();
    for (const char* standard : {"POINTS", "LINES", "GRIDS", "WELLS"})
        writeLayer(QString::fromLatin1(standard), RGB_WHITE, 0);
    writeLayerEnd();
}

void DxfOutFile::writeNoLayers()
{
    for (const char* text : {"  0", "SECTION", "  2", "TABLES", "  0", "ENDSEC"})
        line(text);
}

void DxfOutFile::writeNoBlocks()
{
    for (const char* text : {"  0", "SECTION", "  2", "BLOCKS", "  0", "ENDSEC"})
        line(text);
}

void DxfOutFile::writeEntitiesStart()
{
    for (const char* text : {"  0", "SECTION", "  2", "ENTITIES"})
        line(text);
}

void DxfOutFile::writeEof()
{
    for (const char* text : {"  0", "ENDSEC", "  0", "EOF"})
        line(text);
}

// ---- Entities -----------------------------------------------------------------

void DxfOutFile::write2DPolylineStart(int handle, const QString& layer, int colour, bool closed)
{
    line("  0");
    line("POLYLINE");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    line(" 62");
    line(colourNumber(colour));
    line(" 66");
    line(1);
    line(" 70");
    line(closed ? 1 : 0);
}

void DxfOutFile::write2DVertex(int handle, const gdfVertex& point, const QString& layer)
{
    line("  0");
    line("VERTEX");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    line(" 10");
    coordinate(point.x());
    line(" 20");
    coordinate(point.y());
}

void DxfOutFile::write3DPolylineStart(int handle, const QString& layer, const QString&, int colour, bool closed)
{
    line("  0");
    line("POLYLINE");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    line(" 62");
    line(colourNumber(colour));
    line(" 66");
    line(1);
    line(" 70");
    line(closed ? 9 : 8);
}

void DxfOutFile::write3DVertex(int handle, const gdfVertex& point, const QString& layer)
{
    line("  0");
    line("VERTEX");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    coordinates(10, point);
    line(" 70");
    line(32);
}

void DxfOutFile::write3DMeshStart(int handle, const QString& layer, int colour)
{
    line("  0");
    line("POLYLINE");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    line(" 62");
    line(colourNumber(colour));
    line(" 66");
    line(1);
    line(" 70");
    line(16);
}

void DxfOutFile::write3DMeshVertex(int handle, const gdfVertex& point, const QString& layer)
{
    line("  0");
    line("VERTEX");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    coordinates(10, point);
    line(" 70");
    line(64);
}

void DxfOutFile::writePolylineEnd()
{
    line("  0");
    line("SEQEND");
}

void DxfOutFile::write3DFace(gdfVertex corner1, gdfVertex corner2, gdfVertex corner3, int handle,
    const QString& layer, int colour)
{
    convertVertex(corner1);
    convertVertex(corner2);
    convertVertex(corner3);
    line("  0");
    line("3DFACE");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    coordinates(10, corner1);
    coordinates(11, corner2);
    coordinates(12, corner3);
    // A triangle is a face whose fourth corner repeats the third.
    coordinates(13, corner3);
    line(" 62");
    line(colourNumber(colour));
    line(" 70");
    line(0);
}

void DxfOutFile::writeDxfText(int handle, const QString& layer, const QColor& colour, const QString& text,
    double height, const gdfVertex& position, const gdfVertex& alignment, int justification, bool vertical)
{
    line("  0");
    line("TEXT");
    layerPair(layer);
    line("  5");
    handleLine(handle);
    line(" 62");
    line(rkUtils::ColorRefToAcad(colour, 256));
    line("  1");
    textLine(text);
    if (vertical) {
        line(" 51");
        line(90);
    }
    line(" 40");
    textNumber(height);
    line(" 10");
    textNumber(position.x());
    line(" 20");
    textNumber(position.y());
    if (!m_2d) {
        line(" 30");
        textNumber(position.z());
    }
    line(" 72");
    line(justification);
    line(" 11");
    textNumber(alignment.x());
    line(" 21");
    textNumber(alignment.y());
    if (!m_2d) {
        line(" 31");
        textNumber(alignment.z());
    }
}

void DxfOutFile::writePoint(int handle, const QString& layer, int colour, const gdfVertex& point)
{
    line("  0");
    line("POINT");
    line("  5");
    handleLine(handle);
    layerPair(layer);
    line(" 62");
    line(colourNumber(colour));
    coordinates(10, point);
}

void DxfOutFile::writePoint(const gdfVertex& point, int colour, const QString& layer)
{
    ++m_nextHandle;
    gdfVertex converted = point;
    convertVertex(converted);
    writePoint(m_nextHandle, layer, colour, converted);
}
