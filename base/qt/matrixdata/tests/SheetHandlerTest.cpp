#include "base/qt/tests/SheetTestHelpers.h"

#include "base/qt/matrixdata/AbstractSheetHandler.h"
#include "base/qt/progress/WorkFlowTree.h"
#include "base/qt/product/rkProductInfo.h"

#include <QDesktopServices>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using rkBase::AbstractSheet;
using rkBase::AbstractSheetHandler;
using rkBase::WorkFlowTree;
using sheet_test::chain;
using sheet_test::RecordingSheet;

// A dialog-less handler: the widgets a wizard would supply live in one host
// widget. The splitter holds the tree and the description pane; start-up
// puts the sheets' scroll area between them.
class TestHandler : public AbstractSheetHandler
{
public:
    explicit TestHandler(bool withDescriptionView = true)
    {
        m_host = std::make_unique<QWidget>();
        m_splitter = new QSplitter(Qt::Vertical, m_host.get());
        m_tree = new WorkFlowTree(static_cast<QWidget*>(m_splitter));
        m_splitter->addWidget(m_tree);
        m_sheetArea = new QWidget(m_host.get());
        if (withDescriptionView) {
            m_descriptionView = new QTextBrowser;
            m_splitter->addWidget(m_descriptionView);
        }
        m_helpButton = new QPushButton(QStringLiteral("Help"), m_host.get());
        m_previousButton = new QPushButton(QStringLiteral("Previous"), m_host.get());
        m_nextButton = new QPushButton(QStringLiteral("Next"), m_host.get());
        m_cancelButton = new QPushButton(QStringLiteral("Cancel"), m_host.get());
    }

    RecordingSheet* sheet(const QString& title, AbstractSheet* parent = nullptr)
    {
        m_owned.push_back(std::make_unique<RecordingSheet>(this, title, &log, parent));
        return m_owned.back().get();
    }

    using AbstractSheetHandler::add_sheet;
    using AbstractSheetHandler::insert_sheet;
    using AbstractSheetHandler::remove_sheet;
    using AbstractSheetHandler::shutdown;
    using AbstractSheetHandler::startup;

    AbstractSheet* current() const { return m_currentSheet; }
    AbstractSheet* last() const { return m_lastSheet; }
    bool showsDescription() const { return m_showDescription; }
    bool holdsSheet(AbstractSheet* sheet) const { return holds(sheet); }
    std::size_t sheetCount() const { return m_sheets.size(); }
    QSplitter* splitter() const { return m_splitter; }
    QWidget* sheetArea() const { return m_sheetArea; }
    QTextBrowser* view() const { return m_descriptionView; }
    QAbstractButton* help() const { return m_helpButton; }
    QAbstractButton* nextButton() const { return m_nextButton; }
    QAbstractButton* previousButton() const { return m_previousButton; }
    QAbstractButton* cancelButton() const { return m_cancelButton; }
    QWidget* host() const { return m_host.get(); }

    bool modal = false;
    int cancelCalls = 0;
    // The sheets that populate_sheets adds, in this order.
    std::vector<AbstractSheet*> toAdd;
    std::vector<std::string> log;

protected:
    void populate_sheets() override
    {
        for (AbstractSheet* sheet : toAdd)
            add_sheet(sheet);
    }
    bool is_modal() const override { return modal; }
    void cancel_button_pressed() override { ++cancelCalls; }

private:
    // The host goes before the sheets: their widgets sit in its sheet area.
    std::vector<std::unique_ptr<RecordingSheet>> m_owned;
    std::unique_ptr<QWidget> m_host;
};

QString itemText(QTreeWidgetItem* item)
{
    return item ? item->text(0) : QString();
}

bool shown(QWidget* widget)
{
    return widget && !widget->isHidden();
}

void setShowDescriptionSetting(const QVariant& value)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("AbstractSheetHandler"));
    if (value.isValid())
        settings.setValue(QStringLiteral("showDescription"), value);
    else
        settings.remove(QStringLiteral("showDescription"));
}

QVariant showDescriptionSetting()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("AbstractSheetHandler"));
    return settings.value(QStringLiteral("showDescription"));
}

class SheetHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override { setShowDescriptionSetting(QVariant()); }
    void TearDown() override { setShowDescriptionSetting(QVariant()); }
};

TEST(AbstractSheet, TitleParentAndChildren)
{
    std::vector<std::string> log;
    RecordingSheet parent(nullptr, QStringLiteral("Parent"), &log);
    RecordingSheet child(nullptr, QStringLiteral("Child"), &log, &parent);
    EXPECT_EQ(parent.title(), "Parent");
    EXPECT_EQ(child.parent(), &parent);
    ASSERT_EQ(parent.children().size(), 1u);
    EXPECT_EQ(parent.children().front(), &child);

    // Removing a sheet that is not a child changes nothing.
    parent.removeChild(&parent);
    EXPECT_EQ(parent.children().size(), 1u);
    child.shutdown();
    EXPECT_TRUE(parent.children().empty());

    class Bare : public AbstractSheet
    {
    public:
        Bare()
            : AbstractSheet(nullptr)
        {
        }
    } bare;
    EXPECT_EQ(bare.title(), "Unnamed Workflow");
    EXPECT_FALSE(bare.isComplete());
    EXPECT_TRUE(bare.isAvailable());
    EXPECT_FALSE(bare.isActive());
    EXPECT_TRUE(bare.description().isEmpty());
    EXPECT_TRUE(bare.helpkey().isEmpty());
}

TEST(AbstractSheet, OwnsItsWidgetUnlessItIsGoneAlready)
{
    QPointer<QWidget> page;
    {
        RecordingSheet sheet(nullptr, QStringLiteral("Page"), nullptr);
        page = sheet.widget();
        ASSERT_TRUE(page);
    }
    EXPECT_TRUE(page.isNull());

    // The widget's Qt parent deletes it first: the sheet must not delete it again.
    auto host = std::make_unique<QWidget>();
    RecordingSheet sheet(nullptr, QStringLiteral("Page"), nullptr);
    sheet.widget()->setParent(host.get());
    host.reset();
    EXPECT_EQ(sheet.widget(), nullptr);
    EXPECT_EQ(sheet.title(), "Unnamed Workflow");
}

TEST(AbstractSheet, AvailableWhenEveryEarlierSheetIsComplete)
{
    RecordingSheet a(nullptr, QStringLiteral("A"), nullptr);
    RecordingSheet b(nullptr, QStringLiteral("B"), nullptr);
    RecordingSheet c(nullptr, QStringLiteral("C"), nullptr);
    chain({&a, &b, &c});
    EXPECT_TRUE(a.isAvailable()); // no previous sheet: available though incomplete
    EXPECT_FALSE(b.isAvailable());
    b.complete = true;
    EXPECT_FALSE(c.isAvailable()); // b is complete but not available
    a.complete = true;
    EXPECT_TRUE(b.isAvailable());
    EXPECT_TRUE(c.isAvailable());
}

TEST_F(SheetHandlerTest, StartupBuildsTheTreeAndActivatesTheFirstSheet)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* child = handler.sheet(QStringLiteral("B child"), b);
    handler.toAdd = {a, b, child};
    handler.startup();

    WorkFlowTree* tree = handler.workFlowTree();
    EXPECT_EQ(handler.tree(), tree);
    EXPECT_EQ(tree->workFlow(), &handler);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(itemText(tree->topLevelItem(0)), "A");
    EXPECT_EQ(itemText(tree->topLevelItem(1)), "B");
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(itemText(tree->topLevelItem(1)->child(0)), "B child");
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_EQ(int(tree->topLevelItem(0)->flags()), 33);
    EXPECT_EQ(child->treeItem(), tree->topLevelItem(1)->child(0));
    EXPECT_EQ(handler.last(), child);

    // Every sheet was started once; the first sheet added is current and active.
    for (const char* name : {"A:startup", "B:startup", "B child:startup"})
        EXPECT_EQ(std::count(handler.log.begin(), handler.log.end(), name), 1) << name;
    EXPECT_EQ(handler.current(), a);
    EXPECT_TRUE(a->isActive());
    EXPECT_EQ(tree->currentItem(), a->treeItem());
    EXPECT_TRUE(shown(a->widget()));
    EXPECT_FALSE(shown(b->widget()));
    EXPECT_FALSE(shown(child->widget()));

    // The sheets sit in a scroll area at pane 1, stretched twenty times the tree.
    auto* scroll = qobject_cast<QScrollArea*>(handler.splitter()->widget(1));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), handler.sheetArea());
    EXPECT_TRUE(scroll->widgetResizable());
    EXPECT_EQ(scroll->sizePolicy().verticalStretch(), 20);
    EXPECT_EQ(tree->sizePolicy().verticalStretch(), 1);
    QLayout* layout = handler.sheetArea()->layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_GE(layout->indexOf(b->widget()), 0);
}

TEST_F(SheetHandlerTest, SheetsBehindAnIncompleteSheetAreShownDisabled)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* c = handler.sheet(QStringLiteral("C"));
    chain({a, b, c});
    handler.toAdd = {a, b, c};
    handler.startup();

    // a is incomplete: b can be shown but not used.
    EXPECT_FALSE(handler.nextButton()->isEnabled());
    EXPECT_FALSE(handler.previousButton()->isEnabled());
    handler.log.clear();
    handler.activate_sheet(b, true);
    EXPECT_EQ(handler.current(), b);
    EXPECT_TRUE(shown(b->widget()));
    EXPECT_FALSE(b->widget()->isEnabled());
    EXPECT_FALSE(handler.view()->isEnabled());
    EXPECT_FALSE(b->isActive());
    EXPECT_EQ(handler.log, (std::vector<std::string> {"A:deactivate"}));
    EXPECT_FALSE(handler.nextButton()->isEnabled());
    EXPECT_FALSE(handler.previousButton()->isEnabled());

    a->complete = true;
    b->complete = true;
    c->complete = true;
    handler.activate_sheet(b, true);
    EXPECT_TRUE(b->widget()->isEnabled());
    EXPECT_TRUE(b->isActive());
    EXPECT_TRUE(handler.nextButton()->isEnabled());
    EXPECT_TRUE(handler.previousButton()->isEnabled());

    // The last sheet has nowhere to go, complete or not.
    handler.activate_sheet(c, true);
    EXPECT_FALSE(handler.nextButton()->isEnabled());
    EXPECT_TRUE(handler.previousButton()->isEnabled());
}

TEST_F(SheetHandlerTest, ButtonsAndTreeClicksNavigate)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* c = handler.sheet(QStringLiteral("C"));
    chain({a, b, c});
    handler.toAdd = {a, b, c};
    handler.startup();
    WorkFlowTree* tree = handler.workFlowTree();

    // Next needs a complete current sheet, even when the button is clicked.
    handler.nextButton()->setEnabled(true);
    handler.nextButton()->click();
    EXPECT_EQ(handler.current(), a);
    a->complete = true;
    handler.update_navigation();
    handler.nextButton()->click();
    EXPECT_EQ(handler.current(), b);
    EXPECT_EQ(tree->currentItem(), b->treeItem());

    // Previous does not ask for completeness.
    handler.previousButton()->click();
    EXPECT_EQ(handler.current(), a);
    EXPECT_EQ(tree->currentItem(), a->treeItem());

    // A click on an item activates its sheet without moving the selection;
    // the column plays no part.
    handler.log.clear();
    emit tree->itemClicked(c->treeItem(), 7);
    EXPECT_EQ(handler.current(), c);
    EXPECT_EQ(tree->currentItem(), a->treeItem());
    EXPECT_EQ(handler.log, (std::vector<std::string> {"A:deactivate"}));
    tree->changeActiveItem(nullptr, 0);
    EXPECT_EQ(handler.current(), c);

    // The cancel button reaches the handler through the tree.
    handler.cancelButton()->click();
    EXPECT_EQ(handler.cancelCalls, 1);
}

TEST_F(SheetHandlerTest, TheHandlersOwnSelectionDoesNotReenterActivation)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    handler.toAdd = {a, b};
    handler.startup();

    // A tree that reports its current item back as an activation request,
    // as a view listening to its own selection does.
    QObject::connect(handler.workFlowTree(), &QTreeWidget::currentItemChanged,
        [&](QTreeWidgetItem*) { handler.activate_sheet(a, false); });
    handler.log.clear();
    handler.activate_sheet(b, true);
    EXPECT_EQ(handler.current(), b);
    EXPECT_EQ(handler.log, (std::vector<std::string> {"A:deactivate", "B:activate"}));
}

struct DescriptionCase
{
    const char* name;
    const char* description;
    const char* helpKey;
    bool helpShown;
    bool viewHasText;
    const char* plainTextContains;
    bool hasHelpLink;
};

void PrintTo(const DescriptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DescriptionTest : public SheetHandlerTest, public ::testing::WithParamInterface<DescriptionCase>
{
};

TEST_P(DescriptionTest, FillsThePaneAndTheHelpButton)
{
    const DescriptionCase& c = GetParam();
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    a->setHelpKey(QString::fromUtf8(c.helpKey));
    handler.toAdd = {a};
    handler.startup();
    a->description(QString::fromUtf8(c.description));

    EXPECT_EQ(shown(handler.help()), c.helpShown);
    const QString plain = handler.view()->toPlainText();
    EXPECT_EQ(!plain.isEmpty(), c.viewHasText) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8(c.plainTextContains))) << plain.toStdString();
    EXPECT_EQ(
        handler.view()->toHtml().contains(QStringLiteral("help:") + a->helpkey()) && !a->helpkey().isEmpty(),
        c.hasHelpLink);
    if (!c.viewHasText) {
        EXPECT_TRUE(handler.view()->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(SheetHandler, DescriptionTest,
    ::testing::Values(DescriptionCase {"TextAndKey", "<p>Choose the file.</p>", "import/file", true, true,
                          "Choose the file.\nmore help", true},
        DescriptionCase {
            "TextWithoutKey", "<p>Choose the file.</p>", "", true, true, "Choose the file.", false},
        DescriptionCase {"NothingAtAll", "", "", false, false, "", false},
        DescriptionCase {"KeyOnly", "", "import/file", true, false, "", false},
        DescriptionCase {"Resource", ":/rkBaseQtTests/description.html", "", true, true,
            "Plot the poles on the St\u00e9r\u00e9onet \u2014 Schmidt net.", false},
        DescriptionCase {"MissingResource", ":/rkBaseQtTests/missing.html", "", true, true,
            ":/rkBaseQtTests/missing.html", false}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

// Receives the links that the desktop services would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(SheetHandlerTest, HelpButtonOpensHelpWithoutADescription)
{
    for (bool modal : {false, true}) {
        TestHandler handler;
        RecordingSheet* a = handler.sheet(QStringLiteral("A"));
        handler.toAdd = {a};
        handler.modal = modal;
        handler.startup();
        QSignalSpy inside(&rkBase::rkProductInfo::instance(), &rkBase::rkProductInfo::openHelp);
        QSignalSpy outside(&rkBase::rkProductInfo::instance(), &rkBase::rkProductInfo::openHelpExternal);

        // No help key: the button means nothing.
        handler.workFlowTree()->helpClicked();
        EXPECT_EQ(inside.count() + outside.count(), 0);

        a->setHelpKey(QStringLiteral("topics/import"));
        handler.update_navigation();
        handler.help()->click();
        // Modal dialogs block the program's own help window: they ask for the outside one.
        QSignalSpy& used = modal ? outside : inside;
        ASSERT_EQ(used.count(), 1) << "modal " << modal;
        EXPECT_EQ(used.at(0).at(0).toString(), "topics/import");
        EXPECT_EQ(inside.count() + outside.count(), 1);
        EXPECT_FALSE(handler.showsDescription());
    }
}

TEST_F(SheetHandlerTest, HelpButtonTogglesTheDescriptionAndTheChoiceIsKept)
{
    {
        TestHandler handler;
        RecordingSheet* a = handler.sheet(QStringLiteral("A"));
        handler.toAdd = {a};
        handler.startup();
        EXPECT_FALSE(handler.showsDescription());
        a->description(QStringLiteral("<p>About this page</p>"));
        EXPECT_TRUE(handler.view()->isHidden());

        handler.help()->click();
        EXPECT_TRUE(handler.showsDescription());
        EXPECT_FALSE(handler.view()->isHidden());
        EXPECT_GE(handler.splitter()->sizes().last(), 20);
        handler.help()->click();
        EXPECT_FALSE(handler.showsDescription());
        EXPECT_TRUE(handler.view()->isHidden());
        handler.help()->click();

        handler.shutdown();
        EXPECT_EQ(showDescriptionSetting(), QVariant(true));
    }

    // The next handler starts with the pane wanted and shows it as soon as
    // there is a description.
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    a->description(QStringLiteral("<p>About this page</p>"));
    handler.toAdd = {a};
    handler.startup();
    EXPECT_TRUE(handler.showsDescription());
    EXPECT_FALSE(handler.view()->isHidden());
    EXPECT_TRUE(handler.view()->toPlainText().contains(QStringLiteral("About this page")));
    handler.help()->click();
    handler.shutdown();
    EXPECT_EQ(showDescriptionSetting(), QVariant(false));
}

TEST_F(SheetHandlerTest, DescriptionLinksNavigateAndAskForHelp)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("First page"));
    RecordingSheet* b = handler.sheet(QStringLiteral("Second page"));
    RecordingSheet* c = handler.sheet(QStringLiteral("Third page"));
    chain({a, b, c});
    handler.toAdd = {a, b, c};
    handler.startup();
    WorkFlowTree* tree = handler.workFlowTree();
    // The handler follows the links, not the browser.
    EXPECT_FALSE(handler.view()->openLinks());

    tree->activate_description_link(QUrl(QStringLiteral("sheet:next")));
    EXPECT_EQ(handler.current(), a); // a is not complete
    a->complete = true;
    tree->activate_description_link(QUrl(QStringLiteral("sheet:next")));
    EXPECT_EQ(handler.current(), b);
    tree->activate_description_link(QUrl(QStringLiteral("sheet:previous")));
    EXPECT_EQ(handler.current(), a);
    tree->activate_description_link(QUrl(QStringLiteral("sheet:Third%20page")));
    EXPECT_EQ(handler.current(), c);
    EXPECT_EQ(tree->currentItem(), c->treeItem());
    tree->activate_description_link(QUrl(QStringLiteral("sheet:No such page")));
    EXPECT_EQ(handler.current(), c);

    QSignalSpy outside(&rkBase::rkProductInfo::instance(), &rkBase::rkProductInfo::openHelpExternal);
    tree->activate_description_link(QUrl(QStringLiteral("help:topics/sections")));
    ASSERT_EQ(outside.count(), 1);
    EXPECT_EQ(outside.at(0).at(0).toString(), "help:topics/sections");

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("ftp"), &catcher, "open");
    tree->activate_description_link(QUrl(QStringLiteral("http://example.invalid/guide")));
    tree->activate_description_link(QUrl(QStringLiteral("ftp://example.invalid/guide")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("ftp"));
    // Only http links leave the program; other schemes just beep.
    EXPECT_EQ(catcher.urls, QList<QUrl> {QUrl(QStringLiteral("http://example.invalid/guide"))});
    EXPECT_EQ(handler.current(), c);
}

TEST_F(SheetHandlerTest, InsertSheetPutsTheItemInFrontAndStartsTheSheetAndItsChildren)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* b1 = handler.sheet(QStringLiteral("B1"), b);
    RecordingSheet* b2 = handler.sheet(QStringLiteral("B2"), b);
    handler.toAdd = {a, b, b1, b2};
    handler.startup();
    WorkFlowTree* tree = handler.workFlowTree();

    // In front of a top-level sheet, with a child that comes along.
    RecordingSheet* x = handler.sheet(QStringLiteral("X"));
    RecordingSheet* x1 = handler.sheet(QStringLiteral("X1"), x);
    handler.log.clear();
    handler.insert_sheet(x, b);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(itemText(tree->topLevelItem(1)), "X");
    EXPECT_EQ(itemText(tree->topLevelItem(2)), "B");
    EXPECT_EQ(x1->treeItem()->parent(), x->treeItem());
    EXPECT_EQ(handler.log, (std::vector<std::string> {"X:startup", "X1:startup"}));
    EXPECT_EQ(handler.current(), a);
    EXPECT_EQ(handler.last(), x1); // added through add_sheet with a parent
    EXPECT_FALSE(shown(x->widget()));

    // In front of a child, among its siblings.
    RecordingSheet* y = handler.sheet(QStringLiteral("Y"), b);
    handler.insert_sheet(y, b2);
    QTreeWidgetItem* bItem = b->treeItem();
    ASSERT_EQ(bItem->childCount(), 3);
    EXPECT_EQ(itemText(bItem->child(0)), "B1");
    EXPECT_EQ(itemText(bItem->child(1)), "Y");
    EXPECT_EQ(itemText(bItem->child(2)), "B2");
    EXPECT_EQ(handler.last(), x1); // insertion leaves the last sheet alone

    // In front of a sheet that was never added: appended and started.
    RecordingSheet* z = handler.sheet(QStringLiteral("Z"));
    RecordingSheet* stranger = handler.sheet(QStringLiteral("Stranger"));
    handler.log.clear();
    handler.insert_sheet(z, stranger);
    EXPECT_EQ(itemText(tree->topLevelItem(tree->topLevelItemCount() - 1)), "Z");
    EXPECT_EQ(handler.log, (std::vector<std::string> {"Z:startup"}));
    EXPECT_FALSE(handler.holdsSheet(stranger));
}

TEST_F(SheetHandlerTest, RemoveSheetTakesItsChildrenFirstAndKeepsTheSheets)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* b1 = handler.sheet(QStringLiteral("B1"), b);
    RecordingSheet* b2 = handler.sheet(QStringLiteral("B2"), b);
    handler.toAdd = {a, b, b1, b2};
    handler.startup();
    WorkFlowTree* tree = handler.workFlowTree();
    QLayout* layout = handler.sheetArea()->layout();

    handler.log.clear();
    handler.remove_sheet(b);
    EXPECT_EQ(handler.log, (std::vector<std::string> {"B1:shutdown", "B2:shutdown"}));
    EXPECT_TRUE(b->children().empty());
    for (AbstractSheet* sheet :
        {static_cast<AbstractSheet*>(b), static_cast<AbstractSheet*>(b1), static_cast<AbstractSheet*>(b2)}) {
        EXPECT_FALSE(handler.holdsSheet(sheet));
        EXPECT_EQ(sheet->treeItem(), nullptr);
        ASSERT_NE(sheet->widget(), nullptr); // the handler never deletes a sheet's widget
        EXPECT_EQ(layout->indexOf(sheet->widget()), -1);
    }
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(itemText(tree->topLevelItem(0)), "A");
    EXPECT_EQ(handler.current(), a);

    // A sheet that is not held changes nothing, except that it stops being current.
    handler.remove_sheet(b);
    EXPECT_EQ(handler.sheetCount(), 1u);
    handler.activate_sheet(b, false); // shown, though not held
    handler.remove_sheet(b);
    EXPECT_EQ(handler.current(), nullptr);
    EXPECT_EQ(handler.sheetCount(), 1u);
    // Navigation without a current sheet has nothing to offer.
    handler.update_navigation();
    EXPECT_FALSE(handler.nextButton()->isEnabled());
    EXPECT_FALSE(handler.previousButton()->isEnabled());
}

TEST_F(SheetHandlerTest, ShutdownRemovesEverySheet)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* b1 = handler.sheet(QStringLiteral("B1"), b);
    handler.toAdd = {a, b, b1};
    handler.startup();
    handler.shutdown();
    EXPECT_EQ(handler.sheetCount(), 0u);
    EXPECT_EQ(handler.workFlowTree()->topLevelItemCount(), 0);
    EXPECT_EQ(showDescriptionSetting(), QVariant(false));
}

TEST_F(SheetHandlerTest, GetSheetFindsTheFirstTitleInAddressOrder)
{
    TestHandler handler;
    RecordingSheet* one = handler.sheet(QStringLiteral("Same"));
    RecordingSheet* two = handler.sheet(QStringLiteral("Same"));
    RecordingSheet* other = handler.sheet(QStringLiteral("Other"));
    handler.toAdd = {two, one, other};
    handler.startup();
    EXPECT_EQ(handler.getSheet(QStringLiteral("Same")), std::min(one, two, std::less<RecordingSheet*>()));
    EXPECT_EQ(handler.getSheet(QStringLiteral("Other")), other);
    EXPECT_EQ(handler.getSheet(QStringLiteral("same")), nullptr);
}

TEST_F(SheetHandlerTest, RestartGoesBackToTheFirstPageOfTheTree)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    RecordingSheet* c = handler.sheet(QStringLiteral("C"));
    handler.toAdd = {a, b, c};
    handler.startup();
    // The tree's first row, not the first sheet added, is where a restart begins.
    RecordingSheet* front = handler.sheet(QStringLiteral("Front"));
    handler.insert_sheet(front, a);
    handler.activate_sheet(c, true);

    handler.log.clear();
    handler.workFlowTree()->restartClicked();
    for (const char* name : {"A:restart", "B:restart", "C:restart", "Front:restart"})
        EXPECT_EQ(std::count(handler.log.begin(), handler.log.end(), name), 1) << name;
    EXPECT_EQ(handler.current(), front);
    EXPECT_EQ(handler.workFlowTree()->currentItem(), front->treeItem());
}

TEST_F(SheetHandlerTest, ATreeMadeForAHandlerForwardsToIt)
{
    TestHandler handler;
    RecordingSheet* a = handler.sheet(QStringLiteral("A"));
    RecordingSheet* b = handler.sheet(QStringLiteral("B"));
    handler.toAdd = {a, b};
    handler.startup();

    WorkFlowTree second(static_cast<AbstractSheetHandler*>(&handler));
    EXPECT_EQ(second.workFlow(), &handler);
    EXPECT_EQ(second.parentWidget(), nullptr);
    second.changeActiveItem(b->treeItem(), 3);
    EXPECT_EQ(handler.current(), b);
}

TEST(WorkFlowTree, SizeHintIsHalfTheHeightOfTheTopLevelRows)
{
    WorkFlowTree tree(static_cast<QWidget*>(nullptr));
    for (const char* text : {"One", "Two", "Three"}) {
        auto* item = new QTreeWidgetItem(&tree, QStringList(QString::fromLatin1(text)));
        item->setSizeHint(0, QSize(40, 20));
        // Children play no part.
        new QTreeWidgetItem(item, QStringList(QStringLiteral("child")));
        item->setExpanded(true);
    }
    tree.resize(200, 300);
    EXPECT_EQ(tree.sizeHint().height(), 30);
    EXPECT_EQ(tree.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(tree.selectionBehavior(), QAbstractItemView::SelectRows);

    // Without a handler the slots do nothing.
    tree.nextClicked();
    tree.previousClicked();
    tree.helpClicked();
    tree.closeClicked();
    tree.restartClicked();
    tree.cancelClicked();
    tree.activate_description_link(QUrl(QStringLiteral("sheet:next")));
    emit tree.itemClicked(tree.topLevelItem(0), 0);
}

} // namespace

#include "SheetHandlerTest.moc"
