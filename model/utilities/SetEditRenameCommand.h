#pragma once

#include "model/utilities/SetCommand.h"

namespace nquarex::model::mdl_utilities {

// Renames a set or a seismic cube; the members of a "Surface" set follow
// with their surface names. An empty name changes nothing.
class SetEditRenameCommand : public SetCommand
{
public:
    SetEditRenameCommand(Model& model, const GeoId& set, const std::string& name);

protected:
    void setOldName(const std::string& name) { m_oldName = name; }
    void rollback() override { undo_command(); }
    void remember() override;
    void do_command() override;
    void undo_command() override;
    void done(bool ok) override;

private:
    void apply(const std::string& name);

    std::string m_newName;
    std::string m_oldName = "No name";
    SurfaceNames m_surfaceNames;
};

} // namespace nquarex::model::mdl_utilities
