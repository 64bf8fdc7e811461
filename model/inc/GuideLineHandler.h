#pragma once

#include "model/inc/GeoSetHandler.h"

#include <QColor>
#include <QString>

#include <memory>

namespace nquarex::model {

class Geo;
namespace mdl_utilities {
class SetCommand;
}

// The store of a model's guide-line sets (sets of type "GuideLine"); the set
// of smallest identifier is the active one. Besides the store it carries
// four marks with which background work rebuilds or resizes the guide lines
// after the model changed: two "needed" marks, which can be set through a
// const handler and only stick while the handler holds a set, and two
// "in progress" marks. The marks are plain flags: clients run the guide-line
// tasks one at a time.
class GuideLineHandler : public GeoSetHandler
{
public:
    explicit GuideLineHandler(Model* owner);
    GuideLineHandler(const GuideLineHandler& other) = default;
    GuideLineHandler& operator=(const GuideLineHandler& other) = default;
    ~GuideLineHandler() override;

    // Puts a guide line the owner model already holds into the guide-line
    // set of that name (made, in the geo's colour, when there is none) as
    // one undoable step "Create Guide Line", and marks the guide lines for
    // rebuilding. The geo must not be empty. A busy document drops the step.
    void addGuideLine(const std::shared_ptr<const Geo>& geo, const QString& setName);
    // The guide line of that id in the guide-line set of that name.
    std::shared_ptr<Geo> findGuideLine(const GeoId& id, const QString& setName) const;
    // The active set exists and holds more than one geo, or exactly one.
    bool multiGeosInActiveSet() const;
    bool singleGeoInActiveSet() const;

    // need = on && the handler holds a set.
    void setGuideLinesNeedRebuilding(bool on) const { m_needRebuilding = on && !empty(); }
    void setGuideLinesNeedResizing(bool on) const { m_needResizing = on && !empty(); }
    // A run starts (true) or ends (false, which also clears the need).
    void setRebuildingGuideLines(bool on);
    void setResizingGuideLines(bool on);
    bool guideLinesNeedRebuilding() const { return m_needRebuilding; }
    bool guideLinesNeedResizing() const { return m_needResizing; }
    bool rebuildingGuideLines() const { return m_rebuilding; }
    bool resizingGuideLines() const { return m_resizing; }

private:
    std::shared_ptr<Set> activeSet() const;
    // The unrun command that puts the geo into the named set, creating the
    // set under a name unique among the model's sets when none exists;
    // empty for an empty geo.
    std::shared_ptr<mdl_utilities::SetCommand> insertGeoInSet(
        const std::shared_ptr<const Geo>& geo, const QString& setName, const QColor& colour);

    mutable bool m_needResizing = false;
    mutable bool m_needRebuilding = false;
    bool m_resizing = false;
    bool m_rebuilding = false;
};

} // namespace nquarex::model
