#pragma once

#include "model/builder/AbstractGeoEdgeBuilder.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {
class GeoPost;
class GeoPolylineCollection;
} // namespace nquarex::model::geo::geo_shapes

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// Makes posts: objects of a single line, such as the vertical posts that
// mark the ends of a section trace. There are no parts or further lines.
class Post2Builder : public AbstractGeoEdgeBuilder
{
public:
    explicit Post2Builder(const housekeeping::DocumentId& document);
    explicit Post2Builder(Model* model);
    ~Post2Builder() override;

    static std::shared_ptr<Post2Builder> create(const housekeeping::DocumentId& document);

    GeoId start(const GeoId& id) override;
    void clear() override;
    // More than one vertex.
    bool valid() const override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    // A collection that is no post leaves the builder and the geo shapeless.
    void setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape) override;

    std::shared_ptr<geo::geo_shapes::GeoPost> postShape() { return m_post_shape; }
    std::shared_ptr<const geo::geo_shapes::GeoPost> postShape() const { return m_post_shape; }

private:
    bool checkShape() const;

    std::shared_ptr<geo::geo_shapes::GeoPost> m_post_shape;
};

} // namespace nquarex::model::builder
