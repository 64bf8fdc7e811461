// The render items of this library, entered in the render-item registry
// while the library loads. Each factory registers under the run-time class
// name of the shape kind it draws (AbstractGeoShape::keyOf), the key the 3D
// render manager asks with; none is the registry's default.
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "utilities/TConcreteFactory.h"
#include "vedra/render/shapes/src/OSGGridShapeViewItem.h"
#include "vedra/render/shapes/src/OSGLabelShapeViewItem.h"
#include "vedra/render/shapes/src/OSGPolyLineShapeViewItem.h"
#include "vedra/render/shapes/src/OSGPolygonShapeViewItem.h"
#include "vedra/render/shapes/src/OSGWellShapeViewItem.h"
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
class OSGPolygonShapeViewItemShapeFactory : public ShapeItemFactory<shapes::GeoPolygon, OSGPolygonShapeViewItem>
{
};
class OSGWellShapeViewItemFactory : public ShapeItemFactory<shapes::GeoWell, OSGWellShapeViewItem>
{
};
class OSGLabelShapeViewItemFactory : public ShapeItemFactory<shapes::GeoLabel, OSGLabelShapeViewItem>
{
};
class OSGGridShapeViewItemShapeFactory : public ShapeItemFactory<shapes::GeoGrid, OSGGridShapeViewItem>
{
};

namespace {
const OSGVertexCloudShapeViewItemFactory s_vertex_cloud;
const OSGPolygonShapeViewItemShapeFactory s_polygon;
const OSGWellShapeViewItemFactory s_well;
const OSGLabelShapeViewItemFactory s_label;
const OSGGridShapeViewItemShapeFactory s_grid;
const OSGTriangleMeshShapeViewItemShapeFactory s_triangle_mesh;
const OSGPolyLineShapeViewItemShapeFactory s_polyline;
const OSGPointReferencedImageShapeViewItemFactory s_point_referenced_image;
} // namespace

} // namespace nquarex::vedra::render
