#pragma once

#include "model/utilities/SetCommand.h"

#include <QColor>

#include <functional>
#include <vector>

namespace nquarex::model::mdl_utilities {

// Creates a set of a type and name and puts geos into it; an existing set
// of that type and name is reused. Undo takes a created set out of the
// model (redo puts the very same set back); for a reused set it takes out
// only the geos this command added.
class SetAddCommand : public SetCommand
{
public:
    SetAddCommand(Model& model, const std::string& name, const std::string& type);
    SetAddCommand(Model& model, const std::string& name, const std::string& type, const QColor& colour,
        const std::vector<GeoId>& geos);

    // Called once, on the first run, with the set's identifier.
    void addCallBack(const std::function<void(const GeoId&)>& callback) { m_callback = callback; }
    std::shared_ptr<Set> createdSet() const { return m_createdSet; }

protected:
    void rollback() override { undo_command(); }
    void remember() override { }
    void do_command() override;
    void undo_command() override;

private:
    std::string m_setName;
    std::string m_setType;
    QColor m_colour;
    std::shared_ptr<Set> m_createdSet;
    std::function<void(const GeoId&)> m_callback;
    int m_indexOrder = -1;
    bool m_reused = false;
    // Of a reused set: the geos this command made members.
    std::set<GeoId> m_addedToReused;
    // The horizon values of the geos before the first run.
    SavedValues m_horizonValues;
    SurfaceNames m_surfaceNames;
};

} // namespace nquarex::model::mdl_utilities
