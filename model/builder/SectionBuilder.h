#pragma once

#include "model/builder/SetBuilder.h"
#include "model/inc/Point3.h"

#include <string>
#include <vector>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// Builds a section (or line set) from a list of geos. With the straight-line
// flag it also makes a straight section trace over the members' widest
// horizontal extent, 5 % of their height range above the highest vertex,
// and two posts from the trace down to the lowest vertex at its ends; all
// join the section.
class SectionBuilder : public SetBuilder
{
public:
    explicit SectionBuilder(const housekeeping::DocumentId& document);
    explicit SectionBuilder(Model* model);
    SectionBuilder(const SectionBuilder&) = default;
    ~SectionBuilder() override;

    static std::shared_ptr<SectionBuilder> create(const housekeeping::DocumentId& document);

    // A section without members is not stored: null, and the builder keeps
    // its state.
    GeoId finish() override;
    // Collects the member; nothing reaches the set before finish.
    void insert_object(const GeoId& id) override;
    virtual GeoId start(const std::string& name, bool straight_line, bool really_build_section);
    using SetBuilder::start;

    void setCreateStraightLineSection(bool on) { m_createStraightLineSection = on; }
    void setReallyBuildSection(bool on) { m_reallyBuildSection = on; }

protected:
    void collectMinMax(const GeoId& id, Point3<double>& min_x, Point3<double>& max_x, Point3<double>& min_y,
        Point3<double>& max_y, double& min_z, double& max_z);

private:
    std::vector<GeoId> m_members;
    std::string m_sectionName;
    bool m_createStraightLineSection = false;
    bool m_reallyBuildSection = false;
};

} // namespace nquarex::model::builder
