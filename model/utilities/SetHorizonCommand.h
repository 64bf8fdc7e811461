#pragma once

#include "model/inc/GeoId.h"
#include "model/utilities/AbstractModelCommand.h"

#include <QColor>
#include <QVector>

#include <map>
#include <memory>
#include <string>

namespace nquarex::model {
class AttributeHandler;
class Model;
} // namespace nquarex::model

namespace nquarex::model::mdl_utilities {

// Assigns geos to the horizon of a name: each leaves the horizon set it was
// in, joins the named horizon set (created when missing), carries the name
// in its "Horizon" attribute and, unless told otherwise, takes the set's
// colour; the vertices of point clouds are marked with the set's colour and
// the horizon name. An empty name takes the geos out of their horizons.
// Undo puts every geo back into its former horizon set.
class SetHorizonCommand : public AbstractModelCommand
{
public:
    SetHorizonCommand(Model& model, const std::string& name);
    SetHorizonCommand(Model& model, const std::string& name, const GeoId& geo);
    SetHorizonCommand(Model& model, const std::string& name, const QColor& colour, const GeoId& geo);
    template<class Iterator>
    SetHorizonCommand(Model& model, const std::string& name, Iterator first, Iterator last)
        : SetHorizonCommand(model, name)
    {
        m_colour = QColor();
        if (first != last)
            m_colour = colourOf(*first, QColor());
        for (; first != last; ++first)
            rememberGeo(GeoId(*first));
    }
    ~SetHorizonCommand() override;

    void rememberGeo(const GeoId& geo);
    void rememberGeo(std::uint64_t geo) override;
    void updateColours(bool on) { m_updateColours = on; }
    std::uint64_t size() const override { return m_geos.size(); }

protected:
    void rollback() override { undo_command(); }
    void remember() override { }
    void do_command() override;
    void undo_command() override;

private:
    QColor colourOf(const GeoId& geo, const QColor& fallback) const;
    void markVertices(const GeoId& geo, const QColor& colour);

    std::map<GeoId, GeoId> m_geos;
    std::string m_horizonName;
    QColor m_colour;
    QVector<QColor> m_oldColours;
    bool m_created = false;
    bool m_updateColours = true;
    // The attributes each point cloud had before its vertices were marked
    // by the last run; undo gives them back.
    std::map<GeoId, std::shared_ptr<AttributeHandler>> m_vertexSnapshots;
};

} // namespace nquarex::model::mdl_utilities
