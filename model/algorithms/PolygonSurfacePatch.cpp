#include "model/algorithms/PolygonSurfacePatch.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexSurface.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <CGAL/Projection_traits_xy_3.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_hierarchy_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cstdint>
#include <exception>

namespace nquarex::model::algorithms {

namespace {

using namespace geo::geo_shapes;

using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;
using Traits = CGAL::Projection_traits_xy_3<Epick>;
// The vertex information is the patch vertex it stands for; vertices the
// triangulation makes itself where constraints cross keep -1.
struct SimpleInt {
    std::int64_t value = -1;
};
using Vb0 = CGAL::Triangulation_vertex_base_with_info_2<SimpleInt, Traits>;
using Vbh = CGAL::Triangulation_hierarchy_vertex_base_2<Vb0>;
using Fb0 = CGAL::Triangulation_face_base_with_info_2<SimpleInt, Traits>;
using Fb = CGAL::Constrained_triangulation_face_base_2<Traits, Fb0>;
using Tds = CGAL::Triangulation_data_structure_2<Vbh, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Traits, Tds, CGAL::Exact_predicates_tag>;
using Hierarchy = CGAL::Triangulation_hierarchy_2<Cdt>;
using Triangulation = CGAL::Constrained_triangulation_plus_2<Hierarchy>;
using Point2 = Epick::Point_2;

// Reports the fraction done; true when the run has been cancelled.
bool cancelled(rkBase::AbstractProgress* progress)
{
    return progress && progress->is_cancelled();
}

void caption(rkBase::AbstractProgress* progress, const char* text)
{
    if (progress) {
        progress->set_caption(QString::fromLatin1(text));
        progress->set_progress(0);
    }
}

enum class Outcome { Done, Cancelled, NotSimple };

// Adds the patch of one surface under the draped outline to the mesh.
Outcome addPatch(const GeoPolylineCollection& outline, const GeoVertexSurface& surface, GeoTriangleMesh& mesh,
    rkBase::AbstractProgress* progress)
{
    Triangulation cdt;
    std::vector<Point2> ring;
    const auto addToPatch = [&mesh](const Point3<double>& p) { return std::int64_t(mesh.addVertex(p)); };

    // The draped outline, without repeated plan positions.
    const auto& keys = outline.getPolyline(0).getVertexKeys();
    const double n = keys.size() > 1 ? double(keys.size() - 1) : 1.0;
    caption(progress, "Collecting Polygon Vertices");
    Triangulation::Vertex_handle first;
    Triangulation::Vertex_handle previous;
    Point3<double> firstPoint;
    Point3<double> lastTaken;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (cancelled(progress))
            return Outcome::Cancelled;
        const Point3<double> p = outline.getVertexByKey(keys[i]);
        if (previous != Triangulation::Vertex_handle()) {
            if (p.x() == lastTaken.x() && p.y() == lastTaken.y())
                continue;
            // A ring stored closed repeats its first vertex: the closing
            // constraint below joins it already.
            if (i + 1 == keys.size() && p.x() == firstPoint.x() && p.y() == firstPoint.y())
                continue;
        }
        const auto v = cdt.insert(Traits::Point_2(p.x(), p.y(), p.z()));
        v->info().value = addToPatch(p);
        if (previous == Triangulation::Vertex_handle()) {
            first = v;
            firstPoint = p;
        } else if (previous != v) {
            cdt.insert_constraint(previous, v);
        }
        previous = v;
        lastTaken = p;
        ring.emplace_back(p.x(), p.y());
        if (progress)
            progress->set_progress(int(double(i) * 100.0 / n));
    }
    if (cancelled(progress))
        return Outcome::Cancelled;
    if (previous != Triangulation::Vertex_handle() && previous != first)
        cdt.insert_constraint(previous, first);

    if (ring.size() < 3 || !CGAL::is_simple_2(ring.begin(), ring.end(), Epick())) {
        housekeeping::ErrorProtocol::const_instance().log_message("Projected polygon is not simple");
        return Outcome::NotSimple;
    }

    // The surface's own vertices inside the outline's extent.
    const BoundingBox<double> box = outline.getBoundingBox();
    caption(progress, "Collecting Target Vertices");
    const double vertexStep = surface.numberVertices() ? 100.0 / double(surface.numberVertices()) : 0.0;
    std::uint64_t taken = 0;
    bool stopped = false;
    const auto inRange = [](double v, double lo, double hi, double slack) { return v >= lo - slack && v <= hi + slack; };
    surface.visitVertices([&](quint64, quint64, const Point3<double>& p) {
        const bool inX = inRange(p.x(), box.min.x(), box.max.x(), 0.0);
        const bool inY = inRange(p.y(), box.min.y(), box.max.y(), 0.0);
        const bool inZ = inRange(p.z(), box.min.z(), box.max.z(), 0.0);
        // A vertex a hair outside one side of the extent still belongs.
        const bool nearX = inRange(p.x(), box.min.x(), box.max.x(), 1e-6);
        const bool nearY = inRange(p.y(), box.min.y(), box.max.y(), 1e-6);
        if (!((inX && inY) || (nearX && inY && inZ) || (nearY && inX && inZ)))
            return false;
        const auto v = cdt.insert(Traits::Point_2(p.x(), p.y(), p.z()));
        v->info().value = addToPatch(p);
        ++taken;
        if (progress) {
            if (progress->is_cancelled()) {
                stopped = true;
                return true;
            }
            progress->set_progress(int(vertexStep * double(taken)));
        }
        return false;
    });
    if (stopped || cancelled(progress))
        return Outcome::Cancelled;

    // The triangles inside the outline, in the triangulation's order.
    caption(progress, "Calculating New Triangles");
    const double faceStep = cdt.number_of_faces() ? 100.0 / double(cdt.number_of_faces()) : 0.0;
    std::uint64_t faces = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (cancelled(progress))
            return Outcome::Cancelled;
        const std::int64_t a = f->vertex(0)->info().value;
        const std::int64_t b = f->vertex(1)->info().value;
        const std::int64_t c = f->vertex(2)->info().value;
        if (a >= 0 && b >= 0 && c >= 0) {
            const Point3<double> centre = (mesh.getVertexByKey(std::uint64_t(a)) + mesh.getVertexByKey(std::uint64_t(b))
                                              + mesh.getVertexByKey(std::uint64_t(c)))
                / 3.0;
            // Triangles whose centre lies on the rim are left out.
            if (CGAL::bounded_side_2(ring.begin(), ring.end(), Point2(centre.x(), centre.y()), Epick())
                == CGAL::ON_BOUNDED_SIDE)
                mesh.addTriangle(std::uint64_t(a), std::uint64_t(b), std::uint64_t(c));
        }
        ++faces;
        if (progress)
            progress->set_progress(int(double(faces) * faceStep));
    }
    return Outcome::Done;
}

} // namespace

std::shared_ptr<GeoTriangleMesh> polygonPatchOnSurfaces(const GeoPolygon& polygon,
    const std::vector<std::shared_ptr<const GeoVertexSurface>>& surfaces, rkBase::AbstractProgress* progress)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto shape = std::shared_ptr<const GeoPolygon>(&polygon, [](const GeoPolygon*) {});
    for (const auto& surface : surfaces) {
        if (!surface)
            continue;
        const auto outline = surface->projectPolygon(shape, Point3<double>(0.0, 0.0, 1.0));
        if (!outline || outline->numberVertices() == 0 || outline->numberPolylines() == 0
            || outline->numberPolylines() > polygon.numberPolylines() + 4)
            continue;
        outline->removeDuplicateAdjacentVertices(0.005);
        try {
            switch (addPatch(*outline, *surface, *mesh, progress)) {
            case Outcome::NotSimple:
                return nullptr;
            case Outcome::Cancelled:
                return mesh;
            case Outcome::Done:
                break;
            }
        } catch (const std::exception&) {
            housekeeping::ErrorHandler::instance().report_exception(
                "SurfaceProjection::project_polygon_to_surfaces exception");
            return nullptr;
        }
    }
    if (mesh->numberVertices() > 0)
        mesh->removeVerticesNotUsedForTriangles();
    return mesh;
}

} // namespace nquarex::model::algorithms
