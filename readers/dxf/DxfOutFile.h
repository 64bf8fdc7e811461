#pragma once

#include "base/core/gdfTransMatrix.h"
#include "base/core/gdfVertex.h"
#include "base/core/rkUnits.h"

#include <QString>
#include <QStringList>

#include <fstream>
#include <string>

class QColor;

// Writes ASCII DXF drawings in the AC1006 dialect for the exporters: the
// header with the drawing extents, the layer table, an empty BLOCKS section,
// the entities (POLYLINE with its VERTEX records, polygon meshes, 3DFACE,
// TEXT, POINT) and the end of the file. It knows nothing of the model:
// callers hand it coordinates in model units, names and colours (packed
// 0x00BBGGRR, red in the low byte; a TEXT colour is a QColor).
//
// Two ways to use it. open() writes the header, the layer table, the empty
// blocks and the start of the entities, and close() the end of the file.
// A derived exporter may instead open `m_out` itself and call the record
// writers in order, ending with writeEof().
//
// Coordinates. The record writers that take points write them as given,
// except write3DFace and the public writePoint, which convert them first
// (convertVertex): the transformation matrix, when set, and then, unless the
// drawing is 2D, the conversion from model units to the file's units.
// Coordinates are written with 5 decimals in 16 columns, TEXT heights and
// positions with 7 decimals in 14; handles in upper-case hexadecimal.
// Layer names and texts are written in the local 8-bit encoding.
//
// Failures. open() is false when the file cannot be created. A write that
// fails later (a full disk, a removed medium) is kept: good() turns false
// and close() answers false, so a caller never reports a cut drawing as
// saved.
class DxfOutFile
{
public:
    DxfOutFile();
    // Closes an open file (see close()).
    virtual ~DxfOutFile();

    DxfOutFile(const DxfOutFile&) = delete;
    DxfOutFile& operator=(const DxfOutFile&) = delete;

    // Creates the file at path (UTF-8; an existing file is replaced) and
    // writes everything up to the start of the entities: the header with the
    // extents of the two corners (x and y sorted, z as given), the layer
    // table (the standard layers and one per name) and an empty BLOCKS
    // section. Unless 2D, the corners are converted as points are. False
    // when the file cannot be created or the first records cannot be
    // written; nothing is then open.
    bool open(const std::string& path, const QStringList& layerNames, const gdfVertex& corner1,
        const gdfVertex& corner2, bool twoDimensional);
    // After open(): the end of the file ("ENDSEC", "EOF"), flushed and
    // closed. True when every record of the file reached it. Closing twice,
    // or a writer never opened, writes nothing and answers whether the
    // writes so far succeeded.
    bool close();
    // Whether the file is open for writing through open().
    bool isOpen() const { return m_open; }
    // Whether every write since the file was opened succeeded.
    bool good() const;

    void set2d(bool on) { m_2d = on; }
    // The next public writePoint uses the handle after this one.
    void setNextHandle(int handle) { m_nextHandle = handle; }
    void setSectionType1(const QString& type) { m_sectionType1 = type; }
    void setSectionType2(const QString& type) { m_sectionType2 = type; }
    // Points are multiplied by the matrix before the unit conversion.
    void setTransMatrix(const gdfTransMatrix& matrix);
    // A rotation about z by a, then about x by b (radians, counter-clockwise),
    // then a shift that brings the lower extents corner, as stored now, to
    // the origin.
    void setTransMatrix(double a, double b);
    // The file's x, y and z unit codes and z direction (rkUnits codes).
    void setUnits(int xUnits, int yUnits, int zUnits, int zDirection);

    // Records, each appended to the stream.
    void writeHeader();
    // As writeHeader, with the extents moved so that the lower corner is the
    // origin.
    void write2DHeader();
    // The comments that tell the system's own reader the section type,
    // orientation and units.
    void writeID();
    void writeLayerStart();
    // Nothing for an empty name; the integer is not used.
    void writeLayer(const QString& name, int colour, int unused);
    void writeLayerEnd();
    void writeLayers(const QStringList& names);
    void writeLayers();
    void writeNoLayers();
    void writeNoBlocks();
    void writeEntitiesStart();
    void write2DPolylineStart(int handle, const QString& layer, int colour, bool closed);
    // The text is not written.
    void write3DPolylineStart(int handle, const QString& layer, const QString& text, int colour, bool closed);
    void write3DMeshStart(int handle, const QString& layer, int colour);
    void writePolylineEnd();
    void writeDxfText(int handle, const QString& layer, const QColor& colour, const QString& text,
        double height, const gdfVertex& position, const gdfVertex& alignment, int justification,
        bool vertical);
    // A POINT under the next handle; the point is converted first.
    void writePoint(const gdfVertex& point, int colour, const QString& layer);
    void writeEof();

    // The handle the last public writePoint used.
    int nextHandle() const { return m_nextHandle; }
    const gdfVertex& upperCorner() const { return m_upper; }
    const gdfVertex& lowerCorner() const { return m_lower; }

protected:
    // The conversion of points described in the class comment, in place.
    void convertVertex(gdfVertex& point) const;

    void write2DVertex(int handle, const gdfVertex& point, const QString& layer);
    void write3DVertex(int handle, const gdfVertex& point, const QString& layer);
    void write3DMeshVertex(int handle, const gdfVertex& point, const QString& layer);
    void write3DFace(gdfVertex corner1, gdfVertex corner2, gdfVertex corner3, int handle,
        const QString& layer, int colour);
    void writePoint(int handle, const QString& layer, int colour, const gdfVertex& point);

    // One line each: a fixed text (group codes, names), an integer, a
    // coordinate (5 decimals in 16 columns), a TEXT number (7 decimals in
    // 14), a handle, a 8-bit text.
    void line(const char* text);
    void line(int value);
    void coordinate(double value);
    void textNumber(double value);
    void handleLine(int handle);
    void textLine(const QString& text);
    // "  8" and the layer name, unless the name is empty.
    void layerPair(const QString& layer);
    // The AutoCAD colour number of a packed colour.
    static int colourNumber(int colour);
    // x and y, and z unless 2D, under the codes first, first + 10, first + 20.
    void coordinates(int first, const gdfVertex& point);

    std::ofstream m_out;
    int m_nextHandle = 0;
    bool m_2d = false;
    gdfVertex m_upper;
    gdfVertex m_lower;
    bool m_open = false;
    QString m_sectionType1 = QStringLiteral("DepthSection");
    QString m_sectionType2 = QStringLiteral("Model");
    bool m_useMatrix = true;
    gdfTransMatrix m_matrix;
    rkUnits m_units;
    // A write failed since the file was opened.
    bool m_failed = false;
};
