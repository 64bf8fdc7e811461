#pragma once

#include "model/inc/GeoId.h"
#include "model/inc/GeoVisitor.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model {

class Model;

// The result of one visit in a parallel walk over a model's geos, and the
// running result the walk reduces them into: whether any visit succeeded,
// with the progress reported per finished visit.
struct GeoPtrVisitorResult
{
    rkBase::AbstractProgress* progress = nullptr;
    // Percent of progress per visited geo.
    double increment = 0.0;
    // Results reduced so far (the running result only).
    std::uint64_t count = 0;
    std::shared_ptr<Geo> geo;
    bool success = false;
};

// Takes one result into the running result: adopts its reporter, reports
// count × increment and keeps whether any visit succeeded.
void reduceGeoPtrVisitorResult(GeoPtrVisitorResult& running, const GeoPtrVisitorResult& result);

// Walks the geos of one model and lets each geo accept the visitor: one geo
// by id or pointer, every geo in turn with progress, every geo in parallel
// on Qt's global thread pool, or a list of ids. The work on a geo's shape is
// done by the typed visit operations of derived visitors, which the geo's
// accept() calls. A walk answers whether any visit succeeded and keeps that
// answer (success()).
//
// No walk checks for cancellation: derived visitors poll their operation's
// cancel flag and stop their own visits. While a walk runs no visit may
// insert geos into the model or erase them. A visitor used for a parallel
// walk must be safe to call from several threads at once on different geos.
class ModelVisitor : public GeoVisitor
{
public:
    explicit ModelVisitor(Model& model);
    ModelVisitor(const ModelVisitor& other);
    ModelVisitor& operator=(const ModelVisitor&) = delete;
    ~ModelVisitor() override;

    using GeoVisitor::visit;

    bool success() const { return m_success; }
    // Makes geos hand this visitor their section-plane shape.
    void setAsSectionVisitor() { m_sectionVisitor = true; }
    bool sectionVisitor() const override { return m_sectionVisitor; }

    // The geo accepts this visitor; success() is not touched.
    virtual bool visit(std::shared_ptr<Geo> geo);
    // The model's geo of that id accepts this visitor through the virtual
    // visit() above; false for an id the model does not hold.
    virtual bool visit(const GeoId& id);
    // Every geo in ascending id order; progress is reported after each.
    virtual bool visit(rkBase::AbstractProgress* progress);
    // Every geo in parallel; the caller's thread waits for the walk. An
    // exception thrown by a visit is logged and counts as a failed visit.
    virtual bool visitConcurrent(rkBase::AbstractProgress* progress);
    // The geos of the model's current selection items of that kind mask (0
    // stands for 1, the whole geos), each through the virtual visit() of a
    // geo, once per item; no progress is reported.
    virtual bool visitSelection(int kind);

    // The result of one visit of a parallel walk over ids.
    struct GeoIdVisitorResult
    {
        rkBase::AbstractProgress* progress = nullptr;
        double increment = 0.0;
        std::uint64_t count = 0;
        GeoId geo;
        bool success = false;
    };

    // The geos of the ids, in parallel, each through visit(const GeoId&).
    bool visitIdsConcurrently(std::vector<GeoId>::const_iterator first, std::vector<GeoId>::const_iterator last,
        rkBase::AbstractProgress* progress = nullptr);
    // The same, one after another in order, with progress after each.
    bool visitIdsSequentially(std::vector<GeoId>::const_iterator first, std::vector<GeoId>::const_iterator last,
        rkBase::AbstractProgress* progress = nullptr);

    Model& model() const { return m_model; }

protected:
    static void reduceGeoIdVisitorResult(GeoIdVisitorResult& running, const GeoIdVisitorResult& result);

private:
    Model& m_model;
    bool m_success = false;
    bool m_sectionVisitor = false;
};

} // namespace nquarex::model
