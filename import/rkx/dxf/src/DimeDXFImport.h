#pragma once

#include "housekeeping/DocumentId.h"

#include <QString>

#include <string>

class dxfConverter;
class dimeModel;

namespace nquarex::import::dxf {

// Reads one DXF file through the DIME kit and builds, per AutoCAD colour
// index, one triangle-mesh surface from the faces, one polyline per line
// strip and one point cloud from the points, each in that colour. It also
// holds the file test by which the DXF importer recognises a DXF file.
// One thread; every builder lives for one read.
class DimeDXFImport
{
public:
    DimeDXFImport();
    virtual ~DimeDXFImport();

    // The units of the import core's unit code, and the vertical direction
    // (128 depth, anything else elevation), handed to every builder.
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_sign(int direction);

    // Reads the file into the document; false only when the file cannot be
    // opened. A file the kit cannot parse builds nothing and answers true.
    bool read(const std::string& url, const housekeeping::DocumentId& document);

    // True for a binary DXF file (its sentinel) and for an ASCII one whose
    // first group, after any 999 comments, is 0 with "SECTION".
    bool is_dxf_file(const std::string& url, QString& message);

    // Red, green and blue (0 to 1) of an AutoCAD colour index; indices
    // outside 1 to 255 give that of 7.
    static void colour_of(int index, double& red, double& green, double& blue);

    int xy_units() const { return m_xyUnits; }
    int z_units() const { return m_zUnits; }
    int z_sign() const { return m_zSign; }

protected:
    bool read_surface(dxfConverter& converter, const int& colour, const int& unused, const dimeModel& model);
    bool read_line(dxfConverter& converter, const int& colour, const int& unused);
    bool read_points(dxfConverter& converter, const int& colour, const int& unused);

private:
    housekeeping::DocumentId m_document;
    int m_xyUnits = 1;
    int m_zUnits = 1;
    int m_zSign = 64;
};

} // namespace nquarex::import::dxf
