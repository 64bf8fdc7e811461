#include "model/tests/ModelCommandSoakSupport.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeTestKinds.h"

#include <sstream>

namespace mdl_test {

using namespace nquarex::model;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

std::shared_ptr<Geo> cloudGeo(Model& model, const std::string& name, int points)
{
    auto shape = std::make_shared<GeoVertexCloud>();
    for (int i = 0; i < points; ++i)
        shape->addVertex(Point3<double>(i, 2.0 * i, -i));
    auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    geo->setName(name);
    return geo;
}

std::string canonicalDump(const Model& model)
{
    const int porosity = model.attribute_registry().property_index(AttributeName::POROSITY);
    std::ostringstream out;
    for (const auto& [id, geo] : model) {
        out << id << ' ' << geo->name();
        if (auto shape = std::dynamic_pointer_cast<const GeoVertexCloud>(geo->shape())) {
            out << " [";
            for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
                const auto& p = shape->getVertexByIndex(i);
                out << ' ' << p.x() << ',' << p.y() << ',' << p.z();
            }
            out << " ]";
        }
        std::string section;
        if (geo->object_attribute(AttributeName::SECTION, section))
            out << " section=" << section;
        if (geo->attributes() && geo->attributes()->object_attribute_defined(porosity))
            out << " phi=" << geo->attributes()->object_attribute<attr_test::TestReal>(porosity).value;
        out << '\n';
    }
    for (const auto& [setId, set] : model.geosets()) {
        out << "set " << setId << ':';
        for (const GeoId& member : *set)
            out << ' ' << member;
        out << '\n';
    }
    for (const auto& [key, keys] : model.selection()->selectedPartsMap())
        out << "part " << key.first << '/' << key.second << ' ' << keys.size() << '\n';
    return out.str();
}

} // namespace mdl_test
