#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"
#include "model/geo/SegySlice.h"
#include "model/inc/Set.h"

#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SimpleDataCube.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVector>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::utilities {
class Colormap;
}

namespace nquarex::model {

class Model;
class SegyCubeLoader;

// A seismic cube attached to the model: a set (its members are the slices,
// lines and volumes cut from it) kept in the model's seismic-cube store. It
// wraps the SEG-Y or ZGY file description, the whole cube as 8-bit samples
// once it is loaded into memory, and an optional colour map. Its kind is its
// "Type" attribute ("Segy File" when it has none; "ZGY" for a ZGY file kept
// inside the document, "ZGYInternal" for one outside, "OpenWorks").
//
// Inline, crossline and time-slice positions are addressed by index (the
// 0-based position in the description's lists); numbers and values are
// what the file calls them.
class SegyCube : public QObject, public Set
{
    Q_OBJECT
public:
    // The type texts of cubes held in the ZGY format; stored in documents
    // exactly so (the kind kept inside the document is "ZGY").
    static const std::string m_zgy_externalType;
    static const std::string m_zgy_internalType;

    SegyCube();
    explicit SegyCube(const SegyFileInfo& info);
    // Copies the set part and the description; the copy is not in memory
    // and has no colour map of its own.
    SegyCube(const SegyCube& other);
    ~SegyCube() override;

    // Kind.
    std::string type() const;
    using Set::type;
    void setType(const std::string& type);
    void setIsZGYType(bool internal);
    bool isZGY() const;
    bool isZGYStoredInternally() const;
    bool fromOpenWorks() const;
    // A loader reads what the description cannot (ZGY).
    bool connectedToDatabase() const { return m_loader != nullptr; }
    std::shared_ptr<SegyCubeLoader> segyCubeLoader() { return m_loader; }
    void setSegyCubeLoader(std::shared_ptr<SegyCubeLoader> loader) { m_loader = std::move(loader); }
    // In memory: everything; else the loader's answer; else whether the
    // description has been indexed.
    bool supportsInlines() const;
    bool supportsXlines() const;
    bool supportsTimeSlices() const;
    bool supportsVolumes() const;

    // The file description.
    SegyFileInfo& segyFileInfo() { return m_info; }
    const SegyFileInfo& segyFileInfo() const { return m_info; }
    void setSegyFileInfo(const SegyFileInfo& info);
    const QString& fileName() const { return m_info.FileName(); }
    const QString& baseFileName() const { return m_info.BaseFileName(); }
    const QString& configFileName() const { return m_info.configFileName(); }
    void setBaseFileName(const QString& name) { m_info.SetBaseFileName(name); }
    bool indexExists() const { return m_info.CubeIndexed(); }
    // Takes the name; an empty name only forgets the configuration file, a
    // ZGY cube only takes the name. A SEG-Y file is scanned and its
    // configuration read (z made to grow upward when the configuration has
    // the base above the top).
    void setFileName(const QString& name);
    // Follows a SEG-Y file that moved with the document into the model's
    // working folder.
    void resetFileLocation(Model& model);
    bool configurationFileExists() { return m_info.configurationFileExists(); }
    bool writeConfigurationFile() { return m_info.writeConfigurationFile(); }
    bool filesExist() const { return m_info.filesExist(); }
    bool segyFileExists() const { return m_info.segyFileExists(); }
    bool indexCube() { return m_info.IndexCube(); }
    const rkSurveyCoordinates& activeSurvey() const { return m_info.activeSurvey(); }
    void setActiveSurvey(const rkSurveyCoordinates& survey) { m_info.setActiveSurvey(survey); }
    bool validActiveSurvey() const { return m_info.validActiveSurvey(); }
    // Takes over the other description's cancel hook; clearProgress drops it.
    void copyProgress(const SegyFileInfo& other) { m_info.setCancelHook(other.getCanceHook()); }
    void clearProgress() { m_info.setCancelHook(nullptr); }
    const QString& dataAttributeType() const { return m_info.getDataAttributeType(); }

    // Numbering. Counts, copies of the lists, the number or value at an
    // index (the index itself outside the list) and the index of a number
    // (the entry at or before it in list order; -1 for an empty list).
    int inlines() const { return int(m_info.m_inlines.size()); }
    int crosslines() const { return int(m_info.m_xlines.size()); }
    int timeslices() const { return int(m_info.m_timeSlices.size()); }
    std::vector<int> inline_indices() const { return m_info.m_inlines; }
    std::vector<int> crossline_indices() const { return m_info.m_xlines; }
    std::vector<double> timeslice_vals() const { return m_info.m_timeSlices; }
    int inline_index(int i) const;
    int crossline_index(int i) const;
    double timeslice_val(int i) const;
    int inline_interval() const { return m_info.m_nLineNumStep; }
    int crossline_interval() const { return m_info.m_nTraceNumStep; }
    int timeslice_interval() const { return 1; }
    int inlineIndexFromVal(int number) const;
    int crosslineIndexFromVal(int number) const;
    int timesliceIndexFromVal(double value) const;

    // Geometry (z up).
    double top() const { return m_info.m_nTop; }
    double bottom() const { return m_info.m_dBase; }
    // The world extent of the cube; unchanged while there is no valid
    // active survey.
    const BoundingBox<double>& bounding_box() const;
    // The origin, the far ends of the two horizontal axes and the fourth
    // corner; false without a valid survey.
    bool world_positions(Point3<double>& p0, Point3<double>& p1, Point3<double>& p2, Point3<double>& p3) const;
    // The survey's diagonal over the inline plus crossline count; 0 without
    // a valid survey or numbering.
    double idealUpsampleInterval() const;
    // Shifts the top and base so that the top lies at top (z up) and keeps
    // the new top as the "Height" attribute. The cube's slices and volumes
    // are not in this library yet, so there is nothing else to move.
    void setTopPosition(Model& model, double top, bool slicesOnly);
    // Inline, crossline and sample counts of the cube in memory; false (and
    // the arguments untouched) when it is not in memory.
    bool cubeSize(std::uint64_t& ni, std::uint64_t& nj, std::uint64_t& nk) const;
    std::uint64_t maxTextureI() const { return 1024; }
    std::uint64_t maxTextureJ() const { return 1024; }
    std::uint64_t maxTextureK() const { return 2048; }

    // Colours.
    // The cube's own colour map, else a new default one (not kept).
    std::shared_ptr<utilities::Colormap> colorMap();
    void colorMap(std::shared_ptr<utilities::Colormap> colours) { m_colourMap = std::move(colours); }
    bool colormapped() const { return m_colourMap != nullptr; }
    // Red through white to blue over the value percentiles, else over the
    // value range (made symmetric about 0 when it roughly straddles it).
    std::shared_ptr<utilities::Colormap> defaultColorMap();
    std::shared_ptr<utilities::Colormap> createDefaultColorMap(Model& model);
    // The colour map with its middle stop transparent.
    std::shared_ptr<utilities::Colormap> defaultVolumeColorMap();
    QColor baseColor() const { return m_info.m_baseColour; }
    QColor midColor() const { return m_info.m_midColour; }
    QColor topColor() const { return m_info.m_topColour; }
    bool attributeRange(double& min, double& max) const;
    bool pRange(double& p10, double& p50, double& p90) const;

    // Memory.
    bool inMemory() const { return m_inMemory; }
    void setInMemory(bool inMemory) { m_inMemory = inMemory; }
    SimpleDataCube& memoryCube() { return m_memoryCube; }
    // Reads the whole indexed cube into memory; false at once while any cube
    // of the process is loading. The caller records success with
    // setInMemory(true).
    static bool loadSeismicIntoMemory(std::shared_ptr<SegyCube> cube, bool useFloatData);
    // A down-sampled copy into buffer (ni x nj x nk bytes): from memory when
    // loaded, else read from the file.
    bool createSampledVolume(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk, unsigned char* buffer) const;
    // Whether a 256-cubed sampled copy can be made from memory.
    bool createSampledVolume();

    // One slice image (owned by the caller), from memory, else the loader,
    // else the SEG-Y file; null without one. p0 and p1 become the top and
    // p2 and p3 the bottom corners of its left and right edges (for a time
    // slice its four corners); lines also get their trace positions and
    // numbers. Straight and oblique lines come from memory only, their p0
    // and p1 given as (inline, crossline) of their ends.
    QImage* create_image(geo::SegySlice::SliceType type, int index, Point3<double>& p0, Point3<double>& p1,
        Point3<double>& p2, Point3<double>& p3, QString& name, QVector<double>& traceNumbers,
        QVector<QPointF>& tracePositions, QVector<double>& untouched, double angle);
    // Records in the description where the slice a loader is about to read
    // lies, so that create_image finds its positions.
    void setSegYInfoForSlice(geo::SegySlice::SliceType type, int index);

    // Time and depth.
    void setInTime(bool inTime) override;
    bool inTime() const override;
    // The entity's in-time state and the description's depth flag (its
    // opposite); the members are not touched.
    void updateTimeDepth(bool inTime);
    // As updateTimeDepth; the cube's slices and volumes would follow, but
    // they are not in this library yet.
    virtual void resetTimeDepth(Model& model, bool inTime);
    // Replaces the cube's own colour map (its slices would take it too).
    void setDefaultColorMap(Model& model, std::shared_ptr<utilities::Colormap> colours);

private:
    // Set while a cube of the process loads itself into memory.
    static std::atomic_flag m_bLocked;

    SegyFileInfo m_info;
    mutable BoundingBox<double> m_worldBox;
    bool m_inMemory = false;
    SimpleDataCube m_memoryCube;
    std::shared_ptr<SegyCubeLoader> m_loader;
    std::shared_ptr<utilities::Colormap> m_colourMap;
};

} // namespace nquarex::model
