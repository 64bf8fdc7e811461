#pragma once

#include "model/inc/Point3.h"

#include <QColor>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QPair>
#include <QVector>

#include <cstdint>
#include <memory>
#include <string>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model {
class AttributeContainer;
class AttributeRegistry;
} // namespace nquarex::model

namespace nquarex::model::geo {

class GeoAttributeContainer;
class Well;
namespace geo_shapes {
class GeoWell;
}

// The named data sets that a well carries along its path (log curves or
// marker data). Each data set is a table whose rows are samples with a
// "Measured Depth" column and typed value columns. Data sets stored with the
// well are named by object attributes of the well and read from the project
// only when first used; merged data sets exist in memory only. The container
// takes no lock: callers serialise their use of one container.
class WellDataContainer
{
public:
    // Stored in data-set file headers: keep the numbers.
    enum DataAttributeType : int
    {
        UNKNOWN_DATA = -1,
        REAL_DATA = 0,
        INT_DATA = 1,
        TEXT_DATA = 2,
        COLOR_DATA = 3,
        BOOL_DATA = 4
    };
    using DataSetPtr = std::shared_ptr<GeoAttributeContainer>;

    // One data sample placed on the well path: the segment from vertexKey to
    // nextVertexKey holds it at fraction of the way (0 at vertexKey).
    struct VertexDataMapType
    {
        std::uint64_t vertexKey = 0;
        std::uint64_t nextVertexKey = 0;
        std::uint64_t dataKey = 0;
        float fraction = 0.0f;
        float md = 0.0f;
        // The mean over a decimation window when averaging; 0 otherwise.
        float meanValue = 0.0f;
        Point3<double> vertex;
        Point3<double> nextVertex;
        float deviation = 0.0f;
        float direction = 0.0f;
    };

    // The end marker of vertex lists, one below NULL_KEY.
    static const std::uint64_t M_END_KEY;
    // Measured depths closer than this count as one.
    static const float c_mdCompareEpsilon;

    // The well owns the container; it must outlive it.
    explicit WellDataContainer(Well* well);
    WellDataContainer(const WellDataContainer& other) = default;
    WellDataContainer& operator=(const WellDataContainer& other) = default;
    virtual ~WellDataContainer();

    // Forgets every data set in memory and finds the stored ones again in
    // sourceFolder, the folder of the project the well comes from.
    void init(const std::string& sourceFolder);
    // The data set, read on first use; null when there is none or it cannot
    // be read (a data set that cannot be read is forgotten).
    DataSetPtr getDataSet(const QString& name);
    bool isDefined(const QString& name) const;
    bool isLoaded(const QString& name) const;
    // Merged data sets do not count.
    bool isEmpty() const;
    QSet<QString> dataNamesAll() const;
    const QSet<QString>& dataNames() const { return m_dataNames; }
    const QSet<QString>& mergeNames() const { return m_mergeNames; }
    const std::string& getSourceFolder() const { return m_sourceFolder; }
    void setDisplayAttributeWell(Well* well) { m_displayAttributeWell = well; }
    AttributeRegistry* registry() const;
    // The data set has both "dip" and "azimuth" attributes; never reads.
    bool isDipData(const QString& dataSet) const;

    // Adds a loaded data set in memory (a copy of data) and names it on the
    // well; false for an empty name.
    virtual bool addDataSet(const QString& name, const GeoAttributeContainer& data);
    // Keeps a data set in memory only, never written with the well.
    bool addMergeDataSet(const QString& name, const GeoAttributeContainer& data);

    // Places the samples of a data set on a path by measured depth, in
    // ascending depth; samples beyond the path are left out. The one-well
    // form decimates by the attribute's display settings (a null well means
    // this container's well); the two-well form takes the depths from
    // pathWell and the vertex keys from keyWell (same vertex count); the
    // all-rows form maps every row with a depth. The wells are not changed.
    bool mapDataSetToVertices(const QString& dataSet, const QString& attribute, QVector<VertexDataMapType>& result,
        const geo_shapes::GeoWell* pathWell, const geo_shapes::GeoWell* keyWell);
    bool mapDataSetToVertices(const QString& dataSet, const QString& attribute, QVector<VertexDataMapType>& result,
        const geo_shapes::GeoWell* well);
    bool mapDataSetToVertices(const QString& dataSet, QVector<VertexDataMapType>& result,
        const geo_shapes::GeoWell* well);

    // The name under which an attribute is shown: alone when exactly one
    // data set has it, else "data set : attribute".
    QString attributeDisplayName(const QString& dataSet, const QString& attribute) const;
    // The inverse: false, with empty outputs, when nothing matches (an empty
    // name leaves the outputs alone).
    bool dataSetFromDisplayName(const QString& displayName, QString& dataSet, QString& attribute) const;
    bool isDataAttribute(const QString& name) const;
    bool isDataAttribute(const QString& name, QString& dataSet, QString& attribute) const;
    // Every row of the data set is shown and visible unless it says not.
    void resolveDefaultVisibilityAttributes(const QString& dataSet);

    // Never reads a data set. With withMeasuredDepth, "Measured Depth" comes
    // first for a data set that is found.
    QVector<QString> dataAttributeNames(const QString& dataSet, bool withMeasuredDepth) const;
    virtual DataAttributeType dataAttributeType(const QString& dataSet, const QString& attribute) const;

    // Display settings of an attribute, read from the display-attribute well.
    int decimationRate(const QString& dataSet, const QString& attribute) const;
    int decimationType(const QString& dataSet, const QString& attribute) const;
    int scalingRange(const QString& dataSet, const QString& attribute) const;
    virtual QColor color(const QString& dataSet, const QString& attribute);

    // "Log 3", "Decimated 2": one above the largest number in use.
    QString nextDataSetName(bool decimated) const;
    // Forgets the data set in memory; deleteFile also removes its file.
    void removeDataSet(const QString& name, bool deleteFile);
    // Forgets every data set in memory; no file is deleted.
    void removeAllDataSets(bool);

    // The identifier that names the data-set files of the well: the stored
    // one unless regenerate, else the well's (or its parent's) name and id.
    virtual QString dataSetID(bool regenerate);
    // Writes every stored data set into folder (an absolute path ending in a
    // separator). Unless asCopy, other data-set files of this kind in folder
    // are removed and the project becomes the place the data is read from.
    // False when a data set cannot be written; merged data sets never are.
    virtual bool save(const QString& folder, bool asCopy, rkBase::AbstractProgress* progress, int progressSpan);
    virtual std::string dataIDAttribute() const = 0;

    // One text holds a list of names: items joined by ";", with ";" written
    // "_:" and "_" written "__" inside an item. Empty names do not survive.
    static QStringList nameListFromString(const QString& text);
    static QString nameListToString(const QStringList& names);

protected:
    Well* displayAttributeWell() const { return m_displayAttributeWell ? m_displayAttributeWell : m_well; }
    virtual QString dataSetTypeString() const = 0;
    virtual QString dataSetTypeShortString() const = 0;
    virtual QString dataDirectoryName() const = 0;
    virtual QString dataFileExtension(bool withDot) const = 0;
    virtual std::string dataNamePrefix() const = 0;
    virtual std::string dataNamePrefix2() const = 0;
    virtual void initDataSetNames();

    static bool mapDataSetToVerticesMDCompare(const VertexDataMapType& a, const VertexDataMapType& b);
    // Depths within c_mdCompareEpsilon count as equal; NaN compares false.
    bool mdCompareEquals(float a, float b) const;
    bool mdCompareGreaterThan(float a, float b) const;
    bool mdCompareLessThan(float a, float b) const;
    bool holdsAttribute(const QString& dataSet, const QString& attribute) const;
    int getContainerType(std::shared_ptr<const AttributeContainer> column) const;
    QString attributeKeyFromDataSet(const QString&, const QString& attribute) const { return attribute; }
    QString attributeFromKey(const QString& key) const { return key; }

    // The file of a data set in the project's folder of the well; empty when
    // mustExist and there is none.
    QString dataSetFilename(const QString& name, bool mustExist);
    // Reads the column names and types of a data-set file.
    bool loadDataSetAttributeNames(const QString& name, const QString& file);
    // Reads a whole data set; a data set that cannot be read is forgotten
    // (its file stays), a cancelled read changes nothing.
    bool loadDataSet(const QString& name, rkBase::AbstractProgress* progress, int progressSpan);
    bool saveDataSet(const QString& name, const QString& folder, rkBase::AbstractProgress* progress, int progressSpan);
    // Appends (key, type) for each column with values and a known type.
    bool generateAttributeList(const QString& dataSet, const QString& excluded, DataSetPtr data,
        QStringList attributes, QVector<QPair<QString, int>>& columns) const;
    void unloadDataSet(const QString& name);

    Well* m_well;
    Well* m_displayAttributeWell = nullptr;
    QSet<QString> m_dataNames;
    QMap<QString, DataSetPtr> m_dataSets;
    QMap<QString, QMap<QString, DataAttributeType>> m_dataSetAttributeNames;
    QSet<QString> m_mergeNames;
    QMap<QString, DataSetPtr> m_mergeDataSets;
    std::string m_sourceFolder;

    friend class WellCurveContainerClipboard;
    friend class WellMarkerDataContainerClipboard;

private:
    bool mapSegments(const QString& dataSet, const QString& attribute, bool decimate,
        QVector<VertexDataMapType>& result, const geo_shapes::GeoWell* pathWell, const geo_shapes::GeoWell* keyWell);
    int displaySetting(const std::string& attributeName, const QString& dataSet, const QString& attribute,
        int fallback) const;
};

} // namespace nquarex::model::geo
