#include "model/builder/SectionBuilder.h"

#include "model/builder/PolylineBuilder.h"
#include "model/builder/Post2Builder.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"

#include <QColor>

#include <cfloat>
#include <cmath>

namespace nquarex::model::builder {

namespace {

double extent(const Point3<double>& a, const Point3<double>& b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double dz = b.z() - a.z();
    if (std::abs(dx) <= 1e-6 && std::abs(dy) <= 1e-6 && std::abs(dz) <= 1e-6)
        return 0.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

SectionBuilder::SectionBuilder(const housekeeping::DocumentId& document)
    : SetBuilder(document)
{
}

SectionBuilder::SectionBuilder(Model* model)
    : SetBuilder(model)
{
}

SectionBuilder::~SectionBuilder() = default;

std::shared_ptr<SectionBuilder> SectionBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<SectionBuilder>(document);
}

GeoId SectionBuilder::start(const std::string& name, bool straight_line, bool really_build_section)
{
    m_sectionName = name;
    m_createStraightLineSection = straight_line;
    m_reallyBuildSection = really_build_section;
    m_members.clear();
    return SetBuilder::start(GeoId(), name, (straight_line || really_build_section) ? "Section" : "Line Set", true);
}

void SectionBuilder::insert_object(const GeoId& id)
{
    if (!id.isNull())
        m_members.push_back(id);
}

void SectionBuilder::collectMinMax(const GeoId& id, Point3<double>& min_x, Point3<double>& max_x,
    Point3<double>& min_y, Point3<double>& max_y, double& min_z, double& max_z)
{
    std::shared_ptr<Geo> geo = model().findGeo(id);
    auto vertices = geo ? geo->vertexShape() : nullptr;
    if (!vertices)
        return;
    vertices->visitVertices([&](quint64, quint64, const Point3<double>& p) {
        if (p.x() < min_x.x())
            min_x = p;
        if (p.x() > max_x.x())
            max_x = p;
        if (p.y() < min_y.y())
            min_y = p;
        if (p.y() > max_y.y())
            max_y = p;
        min_z = std::min(min_z, p.z());
        max_z = std::max(max_z, p.z());
        return false;
    });
}

GeoId SectionBuilder::finish()
{
    if (m_members.empty())
        return GeoId();
    const std::vector<GeoId> members = m_members;
    m_members.clear();
    if (!m_createStraightLineSection) {
        for (const GeoId& id : members)
            SetBuilder::insert_object(id);
        return SetBuilder::finish();
    }
    Point3<double> min_x(FLT_MAX, FLT_MAX, FLT_MAX), min_y(FLT_MAX, FLT_MAX, FLT_MAX);
    Point3<double> max_x(-FLT_MAX, -FLT_MAX, -FLT_MAX), max_y(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    double min_z = FLT_MAX;
    double max_z = -FLT_MAX;
    for (const GeoId& id : members) {
        collectMinMax(id, min_x, max_x, min_y, max_y, min_z, max_z);
        SetBuilder::insert_object(id);
    }
    // Members without vertices give no extent to draw a trace over.
    if (max_x.x() >= min_x.x()) {
        if (max_z == -FLT_MAX)
            max_z = 0.0;
        if (min_z == FLT_MAX)
            min_z = 0.0;
        const double top = max_z + (max_z - min_z) * 0.05;
        const bool alongX = extent(min_y, max_y) < extent(min_x, max_x);
        const Point3<double>& from = alongX ? min_x : min_y;
        const Point3<double>& to = alongX ? max_x : max_y;

        auto trace = PolylineBuilder::create(&model());
        trace->start(GeoId());
        trace->set_object_attribute(AttributeName::SECTION_TRACE, true);
        trace->setName(m_sectionName);
        trace->setColor(Qt::red);
        trace->insert_vertex(from.x(), from.y(), top);
        trace->insert_vertex(to.x(), to.y(), top);
        SetBuilder::insert_object(trace->finish());

        for (const Point3<double>* end : {&from, &to}) {
            Post2Builder post(&model());
            post.start(GeoId());
            post.setColor(Qt::black);
            post.setName(m_sectionName);
            post.insert_vertex(end->x(), end->y(), top);
            post.insert_vertex(end->x(), end->y(), min_z);
            SetBuilder::insert_object(post.finish());
        }
    }
    return SetBuilder::finish();
}

} // namespace nquarex::model::builder
