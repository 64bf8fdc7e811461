#pragma once

#include "base/core/TrkDestructor.h"

#include <map>
#include <memory>
#include <string>

namespace nquarex::housekeeping::gui {

class AbstractPresentation;

// Creates one presentation for every key registered with the presentation
// registry and brings them up in three passes over the keys in registration
// order: create all, initialise all (each connects to its controller and
// makes its actions), build all. The presentation that sets up the main
// window registers last, so every other presentation has its actions and
// message subscriptions when the main window asks for them.
//
// Shares ownership of every presentation until it is destroyed in phase 5 of
// the destruction manager. GUI thread only; there is no lock.
class PresentationManager
{
public:
    static PresentationManager& instance();
    static const PresentationManager& const_instance();

    // The three passes. A factory that yields nothing, or a key that is in
    // the map already (a second init), is logged as a failed check; a second
    // init keeps the first presentations and initialises and builds them once
    // more.
    void init();
    // The presentation created for key; empty when there is none.
    std::shared_ptr<AbstractPresentation> presentation(std::string key) const;
    const std::map<std::string, std::shared_ptr<AbstractPresentation>>& presentations() const
    {
        return m_presentations;
    }

protected:
    PresentationManager();
    virtual ~PresentationManager();

private:
    friend class rkBase::TrkDestructor<PresentationManager>;
    friend struct std::default_delete<PresentationManager>;

    PresentationManager(const PresentationManager&) = delete;
    PresentationManager& operator=(const PresentationManager&) = delete;

    static std::unique_ptr<PresentationManager>& get_instance();
    static void destroy_instance();

    std::map<std::string, std::shared_ptr<AbstractPresentation>> m_presentations;
};

} // namespace nquarex::housekeeping::gui
