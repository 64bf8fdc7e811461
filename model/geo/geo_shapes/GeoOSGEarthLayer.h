#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/AbstractGeoShape.h"

#include <osg/ref_ptr>

#include <set>
#include <string>

namespace osgEarth {
class ElevationLayer;
class ImageLayer;
class TerrainLayer;
} // namespace osgEarth

namespace nquarex::model::geo::geo_shapes {

// The shape of a map-layer geo: one image layer or one elevation layer read
// through GDAL from an image source file. The layers of all map-layer geos
// of a document live together in the document's one map, which the map
// manager owns: the shape's layer joins that map while at least one
// rendered instance of it is registered. Every access to the shared map
// and to the instance set runs under the map manager's recursive lock.
class GeoOSGEarthLayer : public AbstractGeoShape
{
public:
    enum LayerType
    {
        LAYER_IMAGE = 0,
        LAYER_ELEVATION = 1,
        LAYER_NONE = 2
    };

    GeoOSGEarthLayer();
    // Copies index, type, referrer and source and makes new layers from the
    // other's layer options; no rendered instance and no document.
    GeoOSGEarthLayer(const GeoOSGEarthLayer& other);
    GeoOSGEarthLayer& operator=(const GeoOSGEarthLayer& other) = delete;
    // Releases the layers; the shared map is not touched.
    ~GeoOSGEarthLayer() override;

    AbstractGeoShape* clone() const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // The centre of the bounding box.
    Point3<double> centroid() override;
    // A layer has no mean height.
    bool averageZ(double& out) const override;
    bool isValid() const override { return true; }
    // Layers are placed by their own coordinate system: nothing moves.
    void transform(const Matrix4x4<double>&) override { }
    housekeeping::AbstractModel::Transformability transformable() override
    {
        return housekeeping::AbstractModel::eTransformable;
    }
    // Warps the image source into the target system (a new GeoTIFF in the
    // document's work folder) and replaces the layer by one that reads it.
    // Discards the document's map, forgets the rendered instances and marks
    // the box out of date. True unless a step throws; an unreadable source
    // leaves the layer as it was.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;

    void setDocId(const housekeeping::DocumentId& id) { m_document = id; }
    const housekeeping::DocumentId& docId() const { return m_document; }

    osgEarth::ImageLayer* imageLayer() const { return m_imageLayer.get(); }
    osgEarth::ElevationLayer* elevationLayer() const { return m_elevationLayer.get(); }
    // The image layer when set, else the elevation layer; null without one.
    osgEarth::TerrainLayer* terrainLayer() const;
    // Holds the layer (dropping the other kind) at index of its stack and
    // takes the image source from its GDAL options.
    void setImageLayer(osgEarth::ImageLayer* layer, int index);
    void setElevationLayer(osgEarth::ElevationLayer* layer, int index);
    int index() const { return m_index; }
    LayerType layerType() const { return m_layerType; }

    const std::string& getURIReferrer() const { return m_uriReferrer; }
    void setURIReferrer(const std::string& referrer) { m_uriReferrer = referrer; }
    // The raster the layer reads.
    const std::string& getImageSource() const { return m_imageSource; }
    void setImageSource(const std::string& source) { m_imageSource = source; }

    // Registers one rendered instance under an id of the caller's choice:
    // the first one puts the layer into the document's map.
    void addRenderedInstance(quint64 id);
    // The last one to go takes the layer out of the map again.
    void removeRenderedInstance(quint64 id);
    const std::set<quint64>& renderedInstances() const { return m_renderedInstances; }

    // Reorders the layer to the bottom or top of its stack, renumbering the
    // other map layers of the same type of the document's model.
    void moveToFront();
    void moveToBack();

    // The layer's configuration text: one element "image" or "elevation"
    // holding its options with the GDAL source url, the profile of an image
    // layer and the driver; the text of an empty configuration without a
    // layer.
    std::string getConfigXmlString() const;

protected:
    void layerSetupCommon();
    // The layer's extent in the map's coordinate system with heights -418
    // to 8848 m; for a layer in degrees of a document, the extent of the
    // document's map.
    BoundingBox<double> updatedBoundingBox() const override;

private:
    housekeeping::DocumentId m_document;
    osg::ref_ptr<osgEarth::ImageLayer> m_imageLayer;
    osg::ref_ptr<osgEarth::ElevationLayer> m_elevationLayer;
    int m_index = 0;
    LayerType m_layerType = LAYER_NONE;
    std::string m_uriReferrer;
    std::string m_imageSource;
    std::set<quint64> m_renderedInstances;
};

} // namespace nquarex::model::geo::geo_shapes
