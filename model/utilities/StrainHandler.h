#pragma once

#include "model/utilities/StrainHandlerStepId.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::mdl_utilities {

// The recorded strain states of one deformable geo: an ordered list of
// steps, an active flag that switches recording on, and an edited flag that
// asks for every state to be written again. The geo owns its handler and
// the handler points back at the geo that holds it. This holds the steps'
// identities and the flags that the geo itself uses; the vertex snapshots,
// strain points and state files belong with the strain computations.
class StrainHandler
{
public:
    struct StrainSet
    {
        StrainHandlerStepId id;
        std::string name;
    };

    // A handler without steps; logs the check "m_geo" for a null geo.
    explicit StrainHandler(Geo* geo);
    // A copy of other's steps for another geo; logs a check when the geos
    // are missing or of different types.
    StrainHandler(const StrainHandler& other, Geo* geo);
    StrainHandler& operator=(const StrainHandler& other) = default;
    ~StrainHandler();

    Geo* geo() const { return m_geo; }
    // Makes geo the holder of this handler.
    void setGeo(Geo* geo) { m_geo = geo; }

    // Appends a state and returns its index.
    int saveState(const StrainHandlerStepId& id, const std::string& name);
    // Removes all states.
    void reset();
    int size() const { return int(m_sets.size()); }
    bool empty() const { return m_sets.empty(); }
    const std::vector<StrainSet>& steps() const { return m_sets; }

    bool active() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // The geo's vertices changed after the states were stored.
    void geoEdited() { m_geoEdited = true; }
    bool isGeoEdited() const { return m_geoEdited; }

    // Writes the files of the recorded states into folder and returns their
    // paths; nothing is written for states that hold no snapshot.
    QStringList attachments(const QString& folder) const;

private:
    StrainHandler(const StrainHandler&) = delete;

    Geo* m_geo;
    std::vector<StrainSet> m_sets;
    bool m_active = false;
    bool m_geoEdited = false;
};

} // namespace nquarex::model::mdl_utilities
