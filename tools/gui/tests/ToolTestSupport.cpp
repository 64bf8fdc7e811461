#include "tools/gui/tests/ToolTestSupport.h"

#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/HelpLauncherFactory.h"
#include "housekeeping/gui/TConcreteUiFactory.h"
#include "tools/gui/AbstractToolLauncherFactory.h"

#include <QPixmap>

#include <fstream>
#include <sstream>

namespace tls_test {

namespace {

class QuietHelpLauncher : public nquarex::housekeeping::gui::HelpLauncher
{
public:
    bool show_page(const QString&, bool) override { return false; }
};

// Help is asked for by product name; the tests run as the viewer.
const nquarex::housekeeping::gui::TConcreteUiFactory<nquarex::housekeeping::gui::HelpLauncherFactory,
    QuietHelpLauncher>
    s_help("QuarexViewer");

template<int N, bool AtStartup = false>
class KindLauncherFactory : public nquarex::tools::gui::AbstractToolLauncherFactory
{
public:
    explicit KindLauncherFactory(const std::string& key)
        : AbstractToolLauncherFactory(key, false)
    {
    }
    std::shared_ptr<nquarex::tools::gui::AbstractToolLauncher> create_product() override
    {
        return std::make_shared<KindLauncher<N>>(AtStartup);
    }
    nquarex::tools::gui::AbstractToolLauncher* create_unmanaged_product() override
    {
        return new KindLauncher<N>(AtStartup);
    }
};

const KindLauncherFactory<1> s_kind1("TestKind1");
const KindLauncherFactory<2> s_kind2("TestKind2");
const KindLauncherFactory<3> s_kind3("TestKind3");
const KindLauncherFactory<StartupKind, true> s_startup("TestStartupKind");

} // namespace

std::vector<std::string>& calls()
{
    static std::vector<std::string> list;
    return list;
}

std::string joinedCalls()
{
    std::string text;
    for (const auto& call : calls())
        text += (text.empty() ? "" : " ") + call;
    return text;
}

TestTool::TestTool(const QString& title)
    : Tool(title, KindLauncher<1>::testIcon(), QStringLiteral("help/") + title)
{
}

namespace {
void record(const char* call, const QString& title)
{
    calls().push_back(std::string(call) + ":" + title.toStdString());
}
} // namespace

TestTool::ToolAction TestTool::startup(
    nquarex::tools::gui::ToolStack* stack, const nquarex::model::SelectionItemList& list)
{
    record("startup", title());
    startupList = list;
    Tool::startup(stack, list);
    return startupAnswer;
}

void TestTool::shutdown(nquarex::tools::gui::ToolStack* stack)
{
    record("shutdown", title());
    Tool::shutdown(stack);
}

void TestTool::resume(nquarex::tools::gui::ToolStack* stack, const nquarex::model::SelectionItemList& list)
{
    record("resume", title());
    resumeList = list;
    Tool::resume(stack, list);
}

void TestTool::suspend(nquarex::tools::gui::ToolStack* stack)
{
    record("suspend", title());
    Tool::suspend(stack);
}

void TestTool::clicked(nquarex::tools::gui::ToolStack* stack)
{
    record("clicked", title());
    Tool::clicked(stack);
}

TestTool::ToolAction TestTool::view_created(nquarex::tools::gui::ToolStack*, const nquarex::docview::ViewId&)
{
    record("view_created", title());
    return viewCreatedAnswer;
}

TestTool::ToolAction TestTool::view_activated(nquarex::tools::gui::ToolStack*, const nquarex::docview::ViewId&)
{
    record("view_activated", title());
    return Handled;
}

void TestTool::document_updating(nquarex::tools::gui::ToolStack*, bool updating)
{
    record(updating ? "updating" : "updated", title());
}

TestTool::ToolAction TestTool::mousePressEvent(nquarex::tools::gui::ToolStack*, nquarex::docview::AbstractView*,
    QWidget*, const nquarex::docview::AbstractEvent&)
{
    record("mouse", title());
    return mouseAnswer;
}

namespace {
std::string logText()
{
    std::ifstream in(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

LogWatch::LogWatch()
    : m_start(logText().size())
{
}

int LogWatch::count(const std::string& text) const
{
    const std::string all = logText();
    const std::string tail = all.size() > m_start ? all.substr(m_start) : std::string();
    int n = 0;
    for (std::size_t at = tail.find(text); at != std::string::npos; at = tail.find(text, at + text.size()))
        ++n;
    return n;
}

nquarex::docview::Document& newDocument()
{
    return dynamic_cast<nquarex::docview::Document&>(
        nquarex::housekeeping::DocumentManager::instance().create_document());
}

void closeAllDocuments()
{
    auto& manager = nquarex::housekeeping::DocumentManager::instance();
    for (const auto& id : manager.current_documents())
        manager.destroy_document(id, true, true, false, nquarex::housekeeping::DocumentId::null());
}

} // namespace tls_test
