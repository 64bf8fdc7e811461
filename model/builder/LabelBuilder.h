#pragma once

#include "model/builder/AbstractGeoVertexBuilder.h"
#include "model/geo/Label.h"

#include <QString>

#include <memory>
#include <string>

namespace nquarex::model::geo::geo_shapes {
class GeoLabel;
}

namespace nquarex::model::builder {

// Makes text labels: a Label geo on a one-vertex GeoLabel. Placement values
// are taken in the caller's units and scaled by the builder's unit factors;
// every other setting goes to the label as given. The label's single vertex
// is vertex index 0, so vertex attributes attached to index 0 land on it.
class LabelBuilder : public AbstractGeoVertexBuilder
{
public:
    explicit LabelBuilder(const housekeeping::DocumentId& document);
    explicit LabelBuilder(Model* model);
    ~LabelBuilder() override;

    static std::shared_ptr<LabelBuilder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<LabelBuilder> create(Model* model);

    GeoId start(const GeoId& id) override;
    void clear() override;
    // A label has its one vertex from the start: these add nothing.
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;

    // Before start every setter only logs a failed check.
    void text(const char* text);
    void text(const QString& text);
    void text(const std::string& text);
    void alignment(geo::Label::Alignment alignment);
    void justification(geo::Label::JustificationType justification);
    // The metric height; the sign of the z axis is dropped.
    void height(double height);
    void position(double x, double y, double z);
    // Orientation vectors, unscaled; the angles they imply are set as well
    // unless the model stores them as attributes of their own.
    virtual void horizontal_plane(double nx, double ny, double nz);
    virtual void vertical_plane(double nx, double ny, double nz);
    virtual void azimuth(double azimuth);
    virtual void dip(double dip, bool leftDip);
    virtual void tilt(double tilt);
    void isUserDefinedLabel(bool userDefined);

    std::shared_ptr<geo::Label> label() const { return m_label; }

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    bool hasLabel(const char* check) const;
    bool lacksProperty(const std::string& name) const;

    std::shared_ptr<geo::geo_shapes::GeoLabel> m_labelShape;
    std::shared_ptr<geo::Label> m_label;
};

} // namespace nquarex::model::builder
