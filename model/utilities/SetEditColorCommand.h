#pragma once

#include "model/utilities/SetCommand.h"

#include <QColor>

namespace nquarex::model::mdl_utilities {

// Recolours a set or a seismic cube; an invalid colour changes nothing.
class SetEditColorCommand : public SetCommand
{
public:
    SetEditColorCommand(Model& model, const GeoId& set, const QColor& colour);

protected:
    const QColor& oldColour() const { return m_oldColour; }
    void rollback() override { undo_command(); }
    void remember() override;
    void do_command() override { apply(m_newColour); }
    void undo_command() override { apply(m_oldColour); }

private:
    void apply(const QColor& colour);

    QColor m_newColour;
    QColor m_oldColour;
};

} // namespace nquarex::model::mdl_utilities
