#pragma once

#include "docview/Document.h"
#include "tools/gui/AbstractToolLauncher.h"
#include "tools/gui/Tool.h"

#include <memory>
#include <string>
#include <vector>

namespace tls_test {

// Every call the test tools receive, as "<call>:<title>", in order.
std::vector<std::string>& calls();
// The calls made since the last clear, joined with blanks.
std::string joinedCalls();

// A tool whose answers the test sets, and which records its life.
class TestTool : public nquarex::tools::gui::Tool
{
    Q_OBJECT

public:
    explicit TestTool(const QString& title);

    ToolAction startup(nquarex::tools::gui::ToolStack* stack, const nquarex::model::SelectionItemList& list) override;
    void shutdown(nquarex::tools::gui::ToolStack* stack) override;
    void resume(nquarex::tools::gui::ToolStack* stack, const nquarex::model::SelectionItemList& list) override;
    void suspend(nquarex::tools::gui::ToolStack* stack) override;
    void clicked(nquarex::tools::gui::ToolStack* stack) override;
    ToolAction view_created(nquarex::tools::gui::ToolStack* stack, const nquarex::docview::ViewId& view) override;
    ToolAction mousePressEvent(nquarex::tools::gui::ToolStack* stack, nquarex::docview::AbstractView* view,
        QWidget* widget, const nquarex::docview::AbstractEvent& event) override;
    nquarex::docview::AbstractToolManager::CloseType canDocumentClose(nquarex::tools::gui::ToolStack*) override
    {
        return closeAnswer;
    }
    void document_updating(nquarex::tools::gui::ToolStack*, bool updating) override;
    ToolAction view_activated(nquarex::tools::gui::ToolStack* stack, const nquarex::docview::ViewId& view) override;

    void makeTemporary() { m_temporary = true; }
    void makeFinal() { m_final = true; }
    using Tool::blockChildrenSignals;
    using Tool::setWorkList;

    ToolAction startupAnswer = Handled;
    ToolAction mouseAnswer = Ignored;
    ToolAction viewCreatedAnswer = Handled;
    nquarex::docview::AbstractToolManager::CloseType closeAnswer = nquarex::docview::AbstractToolManager::CLOSE;
    nquarex::model::SelectionItemList startupList;
    nquarex::model::SelectionItemList resumeList;
};

// Tools of distinct classes, so that stacks and launchers tell them apart.
template<int N>
class ToolKind : public TestTool
{
public:
    explicit ToolKind(const QString& title)
        : TestTool(title)
    {
    }
    const std::type_info& type() const override { return typeid(ToolKind<N>); }
};

// The tool the next launch of kind N makes; the launcher makes a fresh one
// titled "K<N>" when none is waiting.
template<int N>
std::shared_ptr<ToolKind<N>>& nextTool()
{
    static std::shared_ptr<ToolKind<N>> tool;
    return tool;
}

template<int N>
class KindLauncher : public nquarex::tools::gui::AbstractToolLauncher
{
public:
    explicit KindLauncher(bool atStartup = false)
        : AbstractToolLauncher(QStringLiteral("Kind %1").arg(N), QStringLiteral("K%1").arg(N), testIcon(),
            QStringLiteral("tip"), QStringLiteral("help"), true, atStartup)
    {
    }
    const std::type_info& type() const override { return typeid(ToolKind<N>); }
    std::shared_ptr<nquarex::tools::gui::Tool> create(nquarex::tools::gui::ToolStack*) const override
    {
        auto& waiting = nextTool<N>();
        std::shared_ptr<nquarex::tools::gui::Tool> tool = waiting;
        waiting.reset();
        return tool ? tool : std::make_shared<ToolKind<N>>(QStringLiteral("K%1").arg(N));
    }
    static QIcon testIcon();
};

template<int N>
QIcon KindLauncher<N>::testIcon()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// The start-up launcher's kind, registered as launching at start-up.
constexpr int StartupKind = 9;

// What the error log gained since the watch was made.
class LogWatch
{
public:
    LogWatch();
    int count(const std::string& text) const;

private:
    std::size_t m_start = 0;
};

// A document made by the document manager, closed by the destructor.
nquarex::docview::Document& newDocument();
void closeAllDocuments();

} // namespace tls_test
