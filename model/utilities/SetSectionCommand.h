#pragma once

#include "model/inc/GeoId.h"
#include "model/utilities/AbstractModelCommand.h"

#include <map>

namespace nquarex::model::mdl_utilities {

// Assigns geos to one section, or with the null section takes them out of
// every section, with undo. A geo is in at most one section: assigning it
// moves it out of the one it was in. Each geo's "Section" object attribute
// follows its membership. A target that names no section of the model is
// refused before anything changes.
class SetSectionCommand : public AbstractModelCommand
{
public:
    SetSectionCommand(Model& model, const GeoId& section, const GeoId& geo);
    SetSectionCommand(Model& model, const GeoId& section);
    SetSectionCommand(const SetSectionCommand& other) = default;
    ~SetSectionCommand() override;

    std::uint64_t size() const override { return m_geos.size(); }
    // Remembers the geo with the section that holds it now; once per geo.
    void rememberGeo(const GeoId& geo);
    void rememberGeo(std::uint64_t geo) override;

protected:
    void rollback() override;
    void remember() override { }
    void do_command() override;
    void undo_command() override;

private:
    // Geo to the section that held it when remembered (null: none).
    std::map<GeoId, GeoId> m_geos;
    GeoId m_sectionId;
    bool m_runChanged = false;
};

} // namespace nquarex::model::mdl_utilities
