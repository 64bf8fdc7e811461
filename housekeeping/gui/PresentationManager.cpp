#include "housekeeping/gui/PresentationManager.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"

namespace nquarex::housekeeping::gui {

PresentationManager::PresentationManager() = default;

PresentationManager::~PresentationManager() = default;

std::unique_ptr<PresentationManager>& PresentationManager::get_instance()
{
    return rkBase::singletonHolder<PresentationManager>([] { return new PresentationManager(); });
}

void PresentationManager::destroy_instance()
{
    get_instance().reset();
}

PresentationManager& PresentationManager::instance()
{
    return *get_instance();
}

const PresentationManager& PresentationManager::const_instance()
{
    return *get_instance();
}

void PresentationManager::init()
{
    // A copy of the keys: a presentation that registers another factory while
    // it is made must not invalidate the walk.
    const std::vector<std::string> keys = AbstractPresentationFactory::products();

    for (const std::string& key : keys) {
        std::shared_ptr<AbstractPresentation> sp_presentation = AbstractPresentationFactory::create(key);
        NQUAREX_CHECK_TEXT(sp_presentation, "!utilities::null_pointer( sp_presentation )");
        const bool inserted = m_presentations.emplace(key, sp_presentation).second;
        NQUAREX_CHECK(inserted);
    }
    for (const std::string& key : keys) {
        const std::shared_ptr<AbstractPresentation> sp_presentation = presentation(key);
        NQUAREX_CHECK_TEXT(sp_presentation, "!utilities::null_pointer( sp_presentation )");
        if (sp_presentation)
            sp_presentation->init();
    }
    for (const std::string& key : keys) {
        const std::shared_ptr<AbstractPresentation> sp_presentation = presentation(key);
        NQUAREX_CHECK_TEXT(sp_presentation, "!utilities::null_pointer( sp_presentation )");
        if (sp_presentation)
            sp_presentation->build();
    }
}

std::shared_ptr<AbstractPresentation> PresentationManager::presentation(std::string key) const
{
    const auto it = m_presentations.find(key);
    return it == m_presentations.end() ? std::shared_ptr<AbstractPresentation>() : it->second;
}

} // namespace nquarex::housekeeping::gui
