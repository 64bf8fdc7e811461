#pragma once

#include "housekeeping/DataSource.h"
#include "model/builder/AbstractEntityBuilder.h"
#include "model/inc/Geo.h"

#include <Qt>

#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class AbstractGeoShape;
class Set;
} // namespace nquarex::model

namespace nquarex::model::builder {

// The base of every builder that makes one geo. start (in the concrete
// builder) creates the geo and its empty shape and chooses its identifier;
// the concrete builder fills the shape; finish ends the build through
// complete, which derives display settings, hands the geo to the model with
// a model message, adds it to the builder's sets and resets the builder.
// finish_unattached hands the geo back instead and leaves the model alone.
//
// Coordinates arrive in the source's units: concrete builders multiply x and
// y by xyFactor() and z by zFactor(), which carries the sign of the z axis
// (depth). Set the units before the first vertex. Units, the source folder
// and the two display-setting flags persist from one build to the next.
//
// One thread at a time drives a builder; it holds no lock. Model::insert and
// Model::createUniqueId lock the model themselves.
class AbstractGeoBuilder : public AbstractEntityBuilder
{
public:
    ~AbstractGeoBuilder() override;

    // finish_attached, then the geo's identifier (null without a geo).
    GeoId finish() override;
    // Releases the geo and empties the set list.
    void clear() override;
    std::shared_ptr<ModelEntity> entity() override;
    std::shared_ptr<const ModelEntity> entity() const override;
    virtual GeoId start(const GeoId& id) = 0;
    // Whether the shape is usable; true here.
    virtual bool valid() const;
    virtual double objLength();

    std::shared_ptr<Geo> finish_attached() { return complete(true); }
    std::shared_ptr<Geo> finish_unattached() { return complete(false); }

    std::shared_ptr<Geo> geo() { return m_geo; }
    std::shared_ptr<const Geo> geo() const { return m_geo; }
    std::shared_ptr<AbstractGeoShape> shape();
    std::shared_ptr<const AbstractGeoShape> shape() const;

    // Sets the geo joins when it is completed attached; each set once.
    void add2Set(std::shared_ptr<Set> set);
    void add2Sets(const std::vector<std::shared_ptr<Set>>& sets);
    void removeFromSet(std::shared_ptr<Set> set);
    const std::vector<std::shared_ptr<Set>>& sets() const { return m_sets; }
    void setSourceFolder(const std::string& folder) { m_sourceFolder = folder; }

    void xy_units(const housekeeping::DataSource::Units& units);
    void z_units(const housekeeping::DataSource::Units& units);
    void z_sign(const housekeeping::DataSource::Sign& sign);
    double xyFactor() const { return m_xyMapping; }
    double zFactor() const { return m_zMapping; }
    housekeeping::DataSource::Units zUnits() const { return m_zUnits; }

    void setColourSetting(Geo::ColourSetting setting);
    void setSizeSetting(Geo::SizeSetting setting);
    void setLineStyle(Qt::PenStyle style, double width);
    void setPatternStyle(int pattern, const QColor& background, int display);

    // The identifier rule: the wanted one when it is free (and identifiers
    // are not reset on open), else a fresh one; given to the geo.
    GeoId setValidId(const GeoId& id);

protected:
    AbstractGeoBuilder();
    AbstractGeoBuilder(const AbstractGeoBuilder&) = default;
    AbstractGeoBuilder& operator=(const AbstractGeoBuilder&) = default;

    // The first steps of every start: the status check, a new geo of unknown
    // type over the model's registry, holding shape.
    void begin_geo(std::shared_ptr<AbstractGeoShape> shape);
    virtual std::shared_ptr<Geo> complete(bool attach);
    void calculate_current_xy_mapping();
    void calculate_current_z_mapping();

    housekeeping::DataSource::Sign m_zSign = housekeeping::DataSource::Elevation;
    housekeeping::DataSource::Units m_zUnits = housekeeping::DataSource::Metres;
    double m_zMapping = 1.0;
    housekeeping::DataSource::Units m_xyUnits = housekeeping::DataSource::Metres;
    double m_xyMapping = 1.0;
    std::shared_ptr<Geo> m_geo;
    std::vector<std::shared_ptr<Set>> m_sets;
    std::string m_sourceFolder;
    bool m_colourSettingGiven = true;
    bool m_sizeSettingGiven = true;
};

} // namespace nquarex::model::builder
