#include "model/inc/ModelVisitor.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"
#include "utilities/Exception.h"

#include <QtConcurrent/QtConcurrentMap>

#include <exception>

namespace nquarex::model {

namespace {

void reportVisitException()
{
    housekeeping::ErrorHandler::instance().report_exception(std::string("ModelVisitor exception exception"));
}

// Takes one result into a running result of the same kind.
template<class Result>
void reduceResult(Result& running, const Result& result)
{
    if (!running.progress && result.progress) {
        running.progress = result.progress;
        running.increment = result.increment;
    }
    if (running.progress) {
        ++running.count;
        running.progress->set_progress(int(double(running.count) * running.increment));
    }
    if (result.success)
        running.success = true;
}

// The mapped function of the parallel walk over the model's geo map: the
// geo accepts the visitor directly.
struct ModelVisitorStruct
{
    using result_type = GeoPtrVisitorResult;

    ModelVisitor* visitor;
    rkBase::AbstractProgress* progress;
    double increment;

    GeoPtrVisitorResult operator()(const std::pair<const GeoId, std::shared_ptr<Geo>>& entry) const
    {
        GeoPtrVisitorResult result;
        result.progress = progress;
        result.increment = increment;
        result.geo = entry.second;
        try {
            result.success = entry.second && entry.second->accept(*visitor);
        } catch (...) {
            reportVisitException();
            result.success = false;
        }
        return result;
    }
};

// The mapped function of the parallel walk over ids: each id goes through
// the visitor's own visit(const GeoId&).
struct GeoIdVisitorStruct
{
    using result_type = ModelVisitor::GeoIdVisitorResult;

    ModelVisitor* visitor;
    rkBase::AbstractProgress* progress;
    double increment;

    ModelVisitor::GeoIdVisitorResult operator()(const GeoId& id) const
    {
        ModelVisitor::GeoIdVisitorResult result;
        result.progress = progress;
        result.increment = increment;
        result.geo = id;
        try {
            result.success = visitor->visit(id);
        } catch (...) {
            reportVisitException();
            result.success = false;
        }
        return result;
    }
};

} // namespace

void reduceGeoPtrVisitorResult(GeoPtrVisitorResult& running, const GeoPtrVisitorResult& result)
{
    reduceResult(running, result);
}

void ModelVisitor::reduceGeoIdVisitorResult(GeoIdVisitorResult& running, const GeoIdVisitorResult& result)
{
    reduceResult(running, result);
}

ModelVisitor::ModelVisitor(Model& model)
    : m_model(model)
{
}

ModelVisitor::ModelVisitor(const ModelVisitor& other)
    : GeoVisitor(other)
    , m_model(other.m_model)
    , m_success(other.m_success)
    , m_sectionVisitor(other.m_sectionVisitor)
{
}

ModelVisitor::~ModelVisitor() = default;

bool ModelVisitor::visit(std::shared_ptr<Geo> geo)
{
    return geo && geo->accept(*this);
}

bool ModelVisitor::visit(const GeoId& id)
{
    const std::shared_ptr<Geo> geo = m_model.findGeo(id);
    if (!geo)
        return false;
    return visit(geo);
}

bool ModelVisitor::visit(rkBase::AbstractProgress* progress)
{
    m_success = false;
    const std::uint64_t n = m_model.size();
    if (n == 0)
        return false;
    const double increment = 100.0 / double(n);
    std::uint64_t visited = 0;
    // Ids first: a visit must not change the geo map, but the walk should
    // not depend on that for its own position.
    std::vector<GeoId> ids;
    ids.reserve(n);
    for (const auto& entry : m_model)
        ids.push_back(entry.first);
    for (const GeoId& id : ids) {
        const bool before = m_success;
        const bool answer = visit(id);
        if (progress)
            progress->set_progress(int(double(++visited) * increment));
        if (answer || before)
            m_success = true;
    }
    return m_success;
}

bool ModelVisitor::visitSelection(int kind)
{
    if (kind == 0)
        kind = Selection::PART_GEO;
    bool answer = false;
    if (auto selection = m_model.selection()) {
        // A visit may change the selection and with it the cached list.
        const SelectionItemList items = selection->selection(kind);
        for (const SelectionItem& item : items) {
            auto geo = m_model.findGeo(item.id);
            if (geo && visit(geo))
                answer = true;
        }
    }
    m_success = answer;
    return answer;
}

bool ModelVisitor::visitConcurrent(rkBase::AbstractProgress* progress)
{
    m_success = false;
    const std::uint64_t n = m_model.size();
    const double increment = n > 0 ? 100.0 / double(n) : 0.0;
    const ModelVisitorStruct mapped {this, progress, increment};
    QFuture<GeoPtrVisitorResult> future = QtConcurrent::mappedReduced<GeoPtrVisitorResult>(m_model.begin(),
        m_model.end(), mapped, reduceGeoPtrVisitorResult,
        QtConcurrent::UnorderedReduce | QtConcurrent::SequentialReduce);
    future.waitForFinished();
    m_success = future.result().success;
    return m_success;
}

bool ModelVisitor::visitIdsConcurrently(
    std::vector<GeoId>::const_iterator first, std::vector<GeoId>::const_iterator last, rkBase::AbstractProgress* progress)
{
    m_success = false;
    const auto n = std::distance(first, last);
    if (n <= 0)
        return false;
    const GeoIdVisitorStruct mapped {this, progress, 100.0 / double(n)};
    QFuture<GeoIdVisitorResult> future = QtConcurrent::mappedReduced<GeoIdVisitorResult>(
        first, last, mapped, reduceGeoIdVisitorResult, QtConcurrent::UnorderedReduce | QtConcurrent::SequentialReduce);
    future.waitForFinished();
    m_success = future.result().success;
    return m_success;
}

bool ModelVisitor::visitIdsSequentially(
    std::vector<GeoId>::const_iterator first, std::vector<GeoId>::const_iterator last, rkBase::AbstractProgress* progress)
{
    m_success = false;
    const auto n = std::distance(first, last);
    if (n <= 0)
        return false;
    std::int64_t i = 0;
    for (auto it = first; it != last; ++it) {
        const bool answer = visit(*it);
        ++i;
        if (progress)
            progress->set_progress(int(i * 100 / n));
        if (answer)
            m_success = true;
    }
    return m_success;
}

} // namespace nquarex::model
