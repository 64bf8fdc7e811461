#pragma once

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/Point3.h"
#include "model/utilities/StrainHandlerStepId.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class Geo;
namespace geo::geo_shapes {
class GeoVertexShapeStorage;
}
}

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::mdl_utilities {

// The recorded strain states of one deformable geo: an ordered list of
// steps, an active flag that switches recording on, and an edited flag that
// asks for every state to be written again. The geo owns its handler and
// the handler points back at the geo that holds it. This holds the steps'
// identities and the flags that the geo itself uses; the vertex snapshots,
// strain points and state files belong with the strain computations.
class StrainHandler
{
public:
    struct StrainSet
    {
        StrainHandlerStepId id;
        std::string name;
        // The position of every vertex key at the step; empty when the step
        // holds no snapshot.
        std::shared_ptr<const geo::geo_shapes::GeoVertexShapeStorage> vertices;
    };

    // A handler without steps; logs the check "m_geo" for a null geo.
    explicit StrainHandler(Geo* geo);
    // A copy of other's steps for another geo; logs a check when the geos
    // are missing or of different types.
    StrainHandler(const StrainHandler& other, Geo* geo);
    StrainHandler& operator=(const StrainHandler& other) = default;
    ~StrainHandler();

    Geo* geo() const { return m_geo; }
    // Makes geo the holder of this handler.
    void setGeo(Geo* geo) { m_geo = geo; }

    // Appends a state and returns its index.
    int saveState(const StrainHandlerStepId& id, const std::string& name);
    // The same with the vertex positions of the step.
    int saveState(const StrainHandlerStepId& id, const std::string& name,
        std::shared_ptr<const geo::geo_shapes::GeoVertexShapeStorage> vertices);
    // Removes all states.
    void reset();
    int size() const { return int(m_sets.size()); }
    bool empty() const { return m_sets.empty(); }
    const std::vector<StrainSet>& steps() const { return m_sets; }
    // The last step; the handler must hold one.
    const StrainSet& lastStep() const { return m_sets.back(); }

    // Positions of a vertex key at saved steps. A step that was not saved
    // or holds no snapshot, and a key the snapshot lacks, log a failed check
    // and answer the null point (Point3::null()) instead of reading past
    // the steps or the vertices.
    const Point3<double>& position(int step, std::uint64_t key) const;
    const Point3<double>& initialPosition(std::uint64_t key) const { return position(0, key); }
    const Point3<double>& currentPosition(std::uint64_t key) const { return position(size() - 1, key); }
    // The position at step - 1.
    const Point3<double>& previousPosition(int step, std::uint64_t key, bool) const
    {
        return position(step - 1, key);
    }
    // Position at `to` minus position at `from`; zero when either is missing.
    Point3<double> displacement(int from, int to, std::uint64_t key) const;
    // The position at the step moved distance along direction.
    Point3<double> positionWithOffset(
        int step, std::uint64_t key, const Point3<double>& direction, const double& distance) const;
    // Heron's area of the triangle at the step; 0 when a corner is missing.
    double triangleArea(int step, const geo::geo_shapes::GeoTriangleMesh::Triangle& t) const;
    // The unit normal of (a, b, c) at the step; (0, 0, 1) when a corner is missing.
    Point3<double> triangleNormal(int step, std::uint64_t a, std::uint64_t b, std::uint64_t c) const;
    Point3<double> triangleNormal(int step, const geo::geo_shapes::GeoTriangleMesh::Triangle& t) const
    {
        return triangleNormal(step, t.mV0, t.mV1, t.mV2);
    }

    double strainRadius() const { return m_strainRadius; }
    void setStrainRadius(double radius) { m_strainRadius = radius; }
    int strainTestMode() const { return m_strainTestMode; }
    void setStrainTestMode(int mode) { m_strainTestMode = mode; }
    // The reporter is not owned; the increment and the value stay.
    void setProgressPointer(rkBase::AbstractProgress* progress) { m_progress = progress; }
    void setProgressIncrement(double increment) { m_progressIncrement = increment; }
    void resetProgressPointer()
    {
        m_progress = nullptr;
        m_progressIncrement = 0.0;
        m_progressValue = 0.0;
    }
    // Adds the increment and reports the value truncated to an int.
    void incrementProgress();

    bool active() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // The geo's vertices changed after the states were stored.
    void geoEdited() { m_geoEdited = true; }
    bool isGeoEdited() const { return m_geoEdited; }

    // Writes the files of the recorded states into folder and returns their
    // paths; nothing is written for states that hold no snapshot.
    QStringList attachments(const QString& folder) const;

private:
    StrainHandler(const StrainHandler&) = delete;

    Geo* m_geo;
    std::vector<StrainSet> m_sets;
    bool m_active = false;
    bool m_geoEdited = false;
    rkBase::AbstractProgress* m_progress = nullptr;
    double m_progressIncrement = 0.0;
    double m_progressValue = 0.0;
    double m_strainRadius = 0.0;
    int m_strainTestMode = 0;
};

} // namespace nquarex::model::mdl_utilities
