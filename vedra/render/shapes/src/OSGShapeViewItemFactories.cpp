// The render items of this library, entered in the render-item registry
// while the library loads. Each factory registers under the run-time class
// name of the shape kind it draws (AbstractGeoShape::keyOf), the key the 3D
// render manager asks with; none is the registry's default.
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "utilities/TConcreteFactory.h"
#include "vedra/render/shapes/src/OSGPolyLineShapeViewItem.h"
#include "vedra/render/shapes/src/OSGTriangleMeshShapeViewItem.h"
#include "vedra/render/shapes/src/OSGVertexCloudShapeViewItem.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"

namespace nquarex::vedra::render {

namespace {

namespace shapes = model::geo::geo_shapes;

template<class Shape, class Item>
class ShapeItemFactory : public utilities::TConcreteFactory<OSGGeoViewItemFactory, Item>
{
public:
    ShapeItemFactory()
        : utilities::TConcreteFactory<OSGGeoViewItemFactory, Item>(model::AbstractGeoShape::keyOf(typeid(Shape)))
    {
    }
};

} // namespace

class OSGVertexCloudShapeViewItemFactory : public ShapeItemFactory<shapes::GeoVertexCloud, OSGVertexCloudShapeViewItem>
{
};
class OSGPointReferencedImageShapeViewItemFactory
    : public ShapeItemFactory<shapes::GeoPointReferencedImage, OSGVertexCloudShapeViewItem>
{
};
class OSGTriangleMeshShapeViewItemShapeFactory
    : public ShapeItemFactory<shapes::GeoTriangleMesh, OSGTriangleMeshShapeViewItem>
{
};
class OSGPolyLineShapeViewItemShapeFactory
    : public ShapeItemFactory<shapes::GeoPolylineCollection, OSGPolyLineShapeViewItem>
{
};

namespace {
const OSGVertexCloudShapeViewItemFactory s_vertex_cloud;
const OSGTriangleMeshShapeViewItemShapeFactory s_triangle_mesh;
const OSGPolyLineShapeViewItemShapeFactory s_polyline;
const OSGPointReferencedImageShapeViewItemFactory s_point_referenced_image;
} // namespace

} // namespace nquarex::vedra::render
