#include "model/utilities/CubeChangeCommands.h"

#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/SegyCube.h"

#include <QString>

namespace nquarex::model::mdl_utilities {

namespace {

std::shared_ptr<SegyCube> findCube(Model& model, const GeoId& id)
{
    return std::dynamic_pointer_cast<SegyCube>(model.seismic_cubes().find(id));
}

const char* domain(bool time)
{
    return time ? "time" : "depth";
}

} // namespace

CubeChangeTimeDepthCommand::CubeChangeTimeDepthCommand(Model& model, const GeoId& cube, bool toTime)
    : CubeCommand(model.id(), cube, "Edit Seismic Cube Time/Depth", ModelMessage::SetEdited)
    , m_model(&model)
    , m_toTime(toTime)
{
    remember();
}

CubeChangeTimeDepthCommand::~CubeChangeTimeDepthCommand() = default;

void CubeChangeTimeDepthCommand::remember()
{
    const auto cube = findCube(*m_model, setId());
    m_wasTime = cube ? cube->inTime() : true;
    const std::string name = cube ? cube->name() : "n/a";
    setDescription(QString("'%1' to '%2' for \"%3\"")
                       .arg(domain(m_wasTime), domain(m_toTime), QString::fromStdString(name))
                       .toStdString());
}

void CubeChangeTimeDepthCommand::do_command()
{
    if (const auto cube = findCube(*m_model, setId()))
        cube->setInTime(m_toTime);
    done(true);
}

void CubeChangeTimeDepthCommand::undo_command()
{
    if (const auto cube = findCube(*m_model, setId()))
        cube->setInTime(m_wasTime);
    done(true);
}

CubeChangeTopCommand::CubeChangeTopCommand(Model& model, const GeoId& cube, double top)
    : CubeCommand(model.id(), cube, "Edit Seismic Cube Top Position", ModelMessage::SetEdited)
    , m_model(&model)
    , m_top(top)
{
    remember();
}

CubeChangeTopCommand::~CubeChangeTopCommand() = default;

void CubeChangeTopCommand::remember()
{
    const auto cube = findCube(*m_model, setId());
    m_oldTop = cube ? cube->top() : 0.0;
    const std::string name = cube ? cube->name() : "n/a";
    setDescription(QString("%1 to %2 for \"%3\"")
                       .arg(QString::number(m_oldTop, 'g', 6), QString::number(m_top, 'g', 6),
                           QString::fromStdString(name))
                       .toStdString());
}

void CubeChangeTopCommand::do_command()
{
    if (const auto cube = findCube(*m_model, setId()))
        cube->setTopPosition(*m_model, m_top, false);
    done(true);
}

void CubeChangeTopCommand::undo_command()
{
    if (const auto cube = findCube(*m_model, setId()))
        cube->setTopPosition(*m_model, m_oldTop, false);
    done(true);
}

} // namespace nquarex::model::mdl_utilities
