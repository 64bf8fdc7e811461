#include "docview/AbstractViewLauncher.h"

#include "docview/AbstractViewLauncherFactory.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"

#include <QAction>

#include <memory>

namespace nquarex::docview {

AbstractViewLauncher::~AbstractViewLauncher() = default;

QAction* AbstractViewLauncher::createAction()
{
    m_action = new QAction(m_icon, m_text, nullptr);
    return m_icon.isNull() ? nullptr : m_action;
}

void AbstractViewLauncher::updateAction()
{
    if (m_action)
        m_action->setEnabled(housekeeping::DocumentManager::const_instance().num_documents() != 0);
}

namespace {

std::unique_ptr<AbstractViewLauncher> launcherOf(const std::string& key)
{
    return std::unique_ptr<AbstractViewLauncher>(key.empty()
            ? AbstractViewLauncherFactory::create_unmanaged()
            : AbstractViewLauncherFactory::create_unmanaged(key));
}

} // namespace

AbstractView* AbstractViewLauncher::create(const std::string& key, const Document& document)
{
    const std::unique_ptr<AbstractViewLauncher> launcher = launcherOf(key);
    NQUAREX_CHECK(launcher);
    if (!launcher)
        return nullptr;
    AbstractView* view = launcher->create(document);
    NQUAREX_CHECK(view);
    return view;
}

AbstractView* AbstractViewLauncher::create(
    const std::string& key, const Document& document, const std::vector<boost::any>& args)
{
    const std::unique_ptr<AbstractViewLauncher> launcher = launcherOf(key);
    NQUAREX_CHECK(launcher);
    if (!launcher)
        return nullptr;
    return launcher->create(document, args);
}

} // namespace nquarex::docview
