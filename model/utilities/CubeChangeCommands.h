#pragma once

#include "model/utilities/CubeCommand.h"

namespace nquarex::model {
class Model;
}

namespace nquarex::model::mdl_utilities {

// Switches a seismic cube between time and depth. A cube that is gone by
// the time the command runs is left alone; the description then names
// "n/a".
class CubeChangeTimeDepthCommand : public CubeCommand
{
public:
    CubeChangeTimeDepthCommand(Model& model, const GeoId& cube, bool toTime);
    CubeChangeTimeDepthCommand(const CubeChangeTimeDepthCommand& other) = default;
    ~CubeChangeTimeDepthCommand() override;

protected:
    void rollback() override { undo_command(); }
    void remember() override;
    void do_command() override;
    void undo_command() override;

private:
    Model* m_model;
    bool m_toTime;
    bool m_wasTime = true;
};

// Moves the top of a seismic cube and its slices.
class CubeChangeTopCommand : public CubeCommand
{
public:
    CubeChangeTopCommand(Model& model, const GeoId& cube, double top);
    CubeChangeTopCommand(const CubeChangeTopCommand& other) = default;
    ~CubeChangeTopCommand() override;

protected:
    void rollback() override { undo_command(); }
    void remember() override;
    void do_command() override;
    void undo_command() override;

private:
    Model* m_model;
    double m_top;
    double m_oldTop = 0.0;
};

} // namespace nquarex::model::mdl_utilities
