#pragma once

#include "model/utilities/SetCommand.h"

#include <vector>

namespace nquarex::model::mdl_utilities {

// Deletes sets; undo puts the same set objects back with their members and,
// for section sets, at their place in the section tree.
class SetDeleteCommand : public SetCommand
{
public:
    SetDeleteCommand(Model& model, const std::vector<GeoId>& sets);
    SetDeleteCommand(Model& model, const GeoId& set);

    std::uint64_t size() const override { return m_requested.size(); }

protected:
    void rollback() override { undo_command(); }
    void remember() override;
    void do_command() override;
    void undo_command() override;

private:
    struct Record
    {
        std::shared_ptr<Set> set;
        std::set<GeoId> members;
        bool hasOrder = false;
        int order = -1;
        // Of a horizon set: its members' horizon values before deletion.
        SavedValues horizonValues;
        SurfaceNames surfaceNames;
    };

    std::set<GeoId> m_requested;
    std::vector<Record> m_records;
};

} // namespace nquarex::model::mdl_utilities
