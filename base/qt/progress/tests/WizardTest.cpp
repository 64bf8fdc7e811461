#include "base/qt/tests/SheetTestHelpers.h"

#include "base/qt/progress/Wizard.h"
#include "base/qt/progress/WizardProgress.h"
#include "base/qt/product/rkProductInfo.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QScrollArea>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace {

using rkBase::AbstractSheet;
using rkBase::Wizard;
using rkBase::WizardProgress;
using sheet_test::RecordingSheet;

// One call of the wizard's progress operations, with the thread it ran on.
struct Report
{
    std::string what;
    int value;
    QThread* thread;
};

// A wizard whose sheets the test makes before the first show and whose
// progress page records every report it gets.
class TestWizard : public Wizard
{
public:
    explicit TestWizard(QWidget* parent = nullptr)
        : Wizard(parent, Qt::WindowFlags())
    {
    }
    ~TestWizard() override { sheets.clear(); }

    RecordingSheet* sheet(const QString& title, AbstractSheet* parent = nullptr)
    {
        sheets.push_back(std::make_unique<RecordingSheet>(this, title, &log, parent));
        return sheets.back().get();
    }

    using Wizard::add_sheet;
    using Wizard::insert_sheet;
    using Wizard::remove_sheet;
    using Wizard::set_cancel_button_mode;
    using Wizard::set_close_button_mode;
    using Wizard::show_next_previous;
    using Wizard::shutdown;

    AbstractSheet* current() const { return m_currentSheet; }
    AbstractSheet* last() const { return m_lastSheet; }

    std::vector<Report> reports() const
    {
        std::lock_guard<std::mutex> lock(m_reportsLock);
        return m_reports;
    }
    bool finished() const
    {
        std::lock_guard<std::mutex> lock(m_reportsLock);
        return !m_reports.empty() && m_reports.back().what == "finished";
    }
    // The spread of the stack between the deepest and the shallowest value shown.
    std::uintptr_t valueStackSpread() const
    {
        return m_shallowestFrame >= m_deepestFrame ? m_shallowestFrame - m_deepestFrame : 0;
    }
    void clearReports()
    {
        std::lock_guard<std::mutex> lock(m_reportsLock);
        m_reports.clear();
    }

    // Public, so that a test can ask for the busy bar directly.
    void progress_determinate_changed_impl(bool nonDeterminate) override
    {
        record("busy", nonDeterminate ? 1 : 0);
        Wizard::progress_determinate_changed_impl(nonDeterminate);
    }

    // Called on the wizard's thread after each value is shown, and after the end.
    std::function<void(int)> onValue;
    std::function<void()> onFinished;
    std::vector<AbstractSheet*> toAdd;
    std::vector<std::string> log;
    // Made before the form, deleted before the dialog's widgets.
    std::vector<std::unique_ptr<RecordingSheet>> sheets;

protected:
    void populate_sheets() override
    {
        for (AbstractSheet* sheet : toAdd)
            add_sheet(sheet);
    }
    void progress_changed_impl(int value) override
    {
        record("value", value);
        // How deep the stack is while a value is shown: reports that nest
        // inside each other leave it ever deeper.
        const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        m_deepestFrame = std::min(m_deepestFrame, frame);
        m_shallowestFrame = std::max(m_shallowestFrame, frame);
        Wizard::progress_changed_impl(value);
        if (onValue)
            onValue(value);
    }
    void progress_caption_impl(const QString& caption) override
    {
        record("caption:" + caption.toStdString(), 0);
        Wizard::progress_caption_impl(caption);
    }
    void progress_started_impl(bool canCancel) override
    {
        record("started", canCancel ? 1 : 0);
        Wizard::progress_started_impl(canCancel);
    }
    void progress_finished_impl() override
    {
        record("finished", 0);
        Wizard::progress_finished_impl();
        if (onFinished)
            onFinished();
    }
    void progress_paused_impl() override { record("paused", 0); }

private:
    void record(const std::string& what, int value)
    {
        std::lock_guard<std::mutex> lock(m_reportsLock);
        m_reports.push_back({what, value, QThread::currentThread()});
    }

    mutable std::mutex m_reportsLock;
    std::vector<Report> m_reports;
    std::uintptr_t m_deepestFrame = UINTPTR_MAX;
    std::uintptr_t m_shallowestFrame = 0;
};

std::vector<int> valuesOf(const std::vector<Report>& reports)
{
    std::vector<int> values;
    for (const Report& report : reports) {
        if (report.what == "value")
            values.push_back(report.value);
    }
    return values;
}

// Shows the wizard and lets its first sheet be activated after the show.
void showAndSettle(TestWizard& wizard)
{
    wizard.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.current() && wizard.current()->isActive(); }, 5000));
}

// Sets the product for the window icon and puts the application's names back
// afterwards.
class ProductScope
{
public:
    explicit ProductScope(const std::string& product)
        : m_organisation(QCoreApplication::organizationName())
        , m_application(QCoreApplication::applicationName())
        , m_domain(QCoreApplication::organizationDomain())
        , m_version(QCoreApplication::applicationVersion())
    {
        rkBase::rkProductInfo::instance().init("RKX", product, 2016, 2, 2, "");
    }
    ~ProductScope()
    {
        rkBase::rkProductInfo::instance().init("", "", 0, 0, 0, "");
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setApplicationName(m_application);
        QCoreApplication::setOrganizationDomain(m_domain);
        QCoreApplication::setApplicationVersion(m_version);
    }

private:
    QString m_organisation;
    QString m_application;
    QString m_domain;
    QString m_version;
};

std::vector<AbstractSheet*> chainFrom(AbstractSheet* first)
{
    std::vector<AbstractSheet*> result;
    for (AbstractSheet* sheet = first; sheet && result.size() < 100; sheet = sheet->next()) {
        if (!result.empty()) {
            EXPECT_EQ(sheet->previous(), result.back()) << sheet->title().toStdString();
        }
        result.push_back(sheet);
    }
    return result;
}

TEST(Wizard, CountsTheWizardsThatExist)
{
    const int before = Wizard::numActiveWizards();
    {
        TestWizard one;
        auto two = std::make_unique<TestWizard>();
        EXPECT_EQ(Wizard::numActiveWizards(), before + 2);
        two.reset();
        EXPECT_EQ(Wizard::numActiveWizards(), before + 1);
    }
    EXPECT_EQ(Wizard::numActiveWizards(), before);
}

TEST(Wizard, WithoutParentTheActiveWindowBecomesTheParent)
{
    QWidget mainWindow;
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    {
        TestWizard wizard;
        EXPECT_EQ(wizard.parentWidget(), &mainWindow);
        EXPECT_TRUE(wizard.isWindow());
    }
    QWidget other;
    TestWizard wizard(&other);
    EXPECT_EQ(wizard.parentWidget(), &other);
}

TEST(Wizard, WindowIconIsNamedAfterTheProduct)
{
    {
        ProductScope product("QuarexTests");
        TestWizard wizard;
        EXPECT_FALSE(wizard.windowIcon().availableSizes().isEmpty());
        EXPECT_EQ(wizard.property("nosheet"), QVariant(true));
    }
    ProductScope product("NoSuchProduct");
    TestWizard wizard;
    EXPECT_TRUE(wizard.windowIcon().availableSizes().isEmpty());
}

TEST(Wizard, ProgressIsMadeOnceAndBelongsToTheWizardsThread)
{
    TestWizard wizard;
    WizardProgress* fromWorker = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = wizard.get_progress(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    ASSERT_NE(fromWorker, nullptr);
    EXPECT_EQ(wizard.get_progress(), fromWorker);
    EXPECT_EQ(fromWorker->thread(), wizard.thread());
}

TEST(Wizard, FirstShowBuildsTheFormAndActivatesTheFirstSheet)
{
    TestWizard wizard;
    RecordingSheet* a = wizard.sheet(QStringLiteral("Choose files"));
    RecordingSheet* b = wizard.sheet(QStringLiteral("Options"));
    wizard.toAdd = {a, b};
    EXPECT_EQ(wizard.current(), nullptr);
    showAndSettle(wizard);

    EXPECT_EQ(wizard.objectName(), "Wizard");
    EXPECT_EQ(wizard.current(), a);
    EXPECT_EQ(wizard.windowTitle(), "Choose files");
    EXPECT_EQ(std::count(wizard.log.begin(), wizard.log.end(), "Choose files:activate"), 1);
    EXPECT_EQ(chainFrom(a), (std::vector<AbstractSheet*> {a, b}));
    EXPECT_EQ(wizard.last(), b);

    // The tree, the description pane, Save to Journal and the question box are hidden.
    EXPECT_TRUE(wizard.mq_workflowtree->isHidden());
    EXPECT_TRUE(wizard.mq_description_text->isHidden());
    EXPECT_TRUE(wizard.mq_journal_button->isHidden());
    EXPECT_TRUE(wizard.mq_question_check->isHidden());
    EXPECT_EQ(wizard.mq_bottomStack->currentIndex(), 0);
    EXPECT_NE(qobject_cast<QScrollArea*>(wizard.mq_splitter->widget(1)), nullptr);

    // The Help button carries the library's own icon.
    EXPECT_FALSE(wizard.mq_help_button->icon().availableSizes().isEmpty());

    // No help key: no Help button. a is not complete yet: no Next.
    EXPECT_TRUE(wizard.mq_help_button->isHidden());
    EXPECT_FALSE(wizard.mq_next_button->isEnabled());
    EXPECT_FALSE(wizard.mq_previous_button->isEnabled());
    a->complete = true;
    wizard.update_navigation();
    ASSERT_TRUE(wizard.mq_next_button->isEnabled());
    wizard.mq_next_button->click();
    EXPECT_EQ(wizard.current(), b);
    EXPECT_EQ(wizard.windowTitle(), "Options");
    EXPECT_TRUE(wizard.mq_previous_button->isEnabled());

    // Showing again after a hide keeps the form and the sheets.
    wizard.hide();
    wizard.show();
    QTest::qWait(10);
    EXPECT_EQ(wizard.current(), b);
    EXPECT_EQ(wizard.mq_workflowtree->topLevelItemCount(), 2);
}

TEST(Wizard, F1AsksForTheCurrentSheetsHelpPage)
{
    TestWizard wizard;
    RecordingSheet* a = wizard.sheet(QStringLiteral("Choose files"));
    wizard.toAdd = {a};
    showAndSettle(wizard);
    QApplication::setActiveWindow(&wizard);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    QSignalSpy inside(&rkBase::rkProductInfo::instance(), &rkBase::rkProductInfo::openHelp);
    QSignalSpy outside(&rkBase::rkProductInfo::instance(), &rkBase::rkProductInfo::openHelpExternal);

    QTest::keyClick(&wizard, Qt::Key_F1);
    EXPECT_EQ(inside.count() + outside.count(), 0);

    a->setHelpKey(QStringLiteral("wizards/import"));
    wizard.update_navigation();
    EXPECT_FALSE(wizard.mq_help_button->isHidden());
    QTest::keyClick(&wizard, Qt::Key_F1);
    ASSERT_EQ(inside.count(), 1);
    EXPECT_EQ(inside.at(0).at(0).toString(), "wizards/import");

    // A modal wizard asks for the help window outside the program.
    wizard.setModal(true);
    wizard.mq_help_button->click();
    ASSERT_EQ(outside.count(), 1);
    EXPECT_EQ(outside.at(0).at(0).toString(), "wizards/import");
}

TEST(Wizard, CloseAndCancelModes)
{
    TestWizard wizard;
    RecordingSheet* a = wizard.sheet(QStringLiteral("Run"));
    wizard.toAdd = {a};
    showAndSettle(wizard);

    wizard.set_close_button_mode();
    EXPECT_EQ(wizard.mq_close_button->text(), "Close");
    EXPECT_FALSE(wizard.mq_close_button->isHidden());
    EXPECT_FALSE(wizard.mq_journal_button->isHidden());
    EXPECT_TRUE(wizard.mq_next_button->isHidden());
    EXPECT_TRUE(wizard.mq_previous_button->isHidden());

    wizard.set_cancel_button_mode();
    EXPECT_EQ(wizard.mq_close_button->text(), "Cancel");
    wizard.show_next_previous(true, QStringLiteral("Finish"));
    EXPECT_FALSE(wizard.mq_next_button->isHidden());
    EXPECT_EQ(wizard.mq_next_button->text(), "Finish");
    wizard.show_next_previous(false, QStringLiteral("Ignored"));
    EXPECT_TRUE(wizard.mq_next_button->isHidden());
    EXPECT_EQ(wizard.mq_next_button->text(), "Finish");

    wizard.mq_close_button->click();
    EXPECT_FALSE(wizard.isVisible());
}

TEST(Wizard, SheetsFormOneChainThroughAddInsertAndRemove)
{
    TestWizard wizard;
    RecordingSheet* a = wizard.sheet(QStringLiteral("A"));
    RecordingSheet* b = wizard.sheet(QStringLiteral("B"));
    RecordingSheet* c = wizard.sheet(QStringLiteral("C"));
    wizard.toAdd = {a, b, c};
    showAndSettle(wizard);
    EXPECT_EQ(chainFrom(a), (std::vector<AbstractSheet*> {a, b, c}));

    RecordingSheet* x = wizard.sheet(QStringLiteral("X"));
    wizard.insert_sheet(x, b);
    EXPECT_EQ(chainFrom(a), (std::vector<AbstractSheet*> {a, x, b, c}));
    RecordingSheet* front = wizard.sheet(QStringLiteral("Front"));
    wizard.insert_sheet(front, a);
    EXPECT_EQ(chainFrom(front), (std::vector<AbstractSheet*> {front, a, x, b, c}));
    EXPECT_EQ(wizard.last(), c);

    // In front of a sheet the wizard does not hold: appended at the end.
    RecordingSheet* stranger = wizard.sheet(QStringLiteral("Stranger"));
    RecordingSheet* y = wizard.sheet(QStringLiteral("Y"));
    wizard.insert_sheet(y, stranger);
    EXPECT_EQ(chainFrom(front), (std::vector<AbstractSheet*> {front, a, x, b, c, y}));
    EXPECT_EQ(wizard.last(), y);

    wizard.remove_sheet(x);
    EXPECT_EQ(chainFrom(front), (std::vector<AbstractSheet*> {front, a, b, c, y}));
    wizard.remove_sheet(front);
    EXPECT_EQ(a->previous(), nullptr);

    // The tail goes: the next sheet follows the remaining chain.
    wizard.remove_sheet(y);
    RecordingSheet* z = wizard.sheet(QStringLiteral("Z"));
    wizard.add_sheet(z);
    EXPECT_EQ(chainFrom(a), (std::vector<AbstractSheet*> {a, b, c, z}));

    // A child sheet is appended like any other, never linked to itself.
    RecordingSheet* child = wizard.sheet(QStringLiteral("Z child"), z);
    wizard.add_sheet(child);
    EXPECT_EQ(chainFrom(a), (std::vector<AbstractSheet*> {a, b, c, z, child}));
    EXPECT_NE(child->next(), child);
    EXPECT_EQ(wizard.last(), child);
    c->complete = true;
    z->complete = true;
    EXPECT_FALSE(child->isAvailable()); // a and b are not complete
}

TEST(Wizard, BusyBarNeedsAProgress)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    wizard.progress_determinate_changed_impl(true);
    EXPECT_EQ(wizard.mq_progress_bar->maximum(), 100);
    wizard.get_progress();
    wizard.progress_determinate_changed_impl(true);
    EXPECT_EQ(wizard.mq_progress_bar->maximum(), 0);
    wizard.progress_determinate_changed_impl(false);
    EXPECT_EQ(wizard.mq_progress_bar->maximum(), 100);
}

TEST(Wizard, ProgressPageReplacesTheButtonsWhileATaskRuns)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();
    QSignalSpy cancelled(progress, &WizardProgress::progress_cancelled);

    progress->start_progress(true);
    EXPECT_TRUE(progress->is_started());
    EXPECT_EQ(wizard.mq_bottomStack->currentIndex(), 1);
    EXPECT_FALSE(wizard.mq_cancel_button->isHidden());
    EXPECT_TRUE(wizard.mq_cancel_button->isDefault());
    EXPECT_FALSE(wizard.mq_workflowtree->isEnabled());
    progress->set_caption(QStringLiteral("Reading wells"));
    EXPECT_EQ(wizard.mq_progress_label->text(), "Reading wells");
    EXPECT_FALSE(progress->set_progress(42));
    EXPECT_EQ(wizard.mq_progress_bar->value(), 42);
    EXPECT_EQ(progress->get_progress(), 42);

    wizard.mq_cancel_button->click();
    EXPECT_TRUE(progress->is_cancelled());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(progress->set_progress(43));
    EXPECT_EQ(wizard.mq_progress_bar->value(), 42);

    progress->finish_progress();
    EXPECT_FALSE(progress->is_started());
    EXPECT_FALSE(progress->is_cancelled());
    EXPECT_EQ(wizard.mq_bottomStack->currentIndex(), 0);
    EXPECT_TRUE(wizard.mq_workflowtree->isEnabled());
    EXPECT_FALSE(wizard.mq_cancel_button->isDefault());

    progress->start_progress(false);
    EXPECT_TRUE(wizard.mq_cancel_button->isHidden());
    EXPECT_FALSE(wizard.mq_cancel_button->isDefault());
    progress->finish_progress();
}

TEST(WizardProgress, ReportsOfAWorkerArriveInOrderOnTheWizardsThread)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();

    std::unique_ptr<QThread> worker(QThread::create([progress] {
        progress->start_progress(true);
        progress->set_caption(QStringLiteral("Counting"));
        for (int value = 1; value <= 100; ++value)
            progress->set_progress(value);
        progress->set_non_determinate(true);
        progress->pause_progress();
        progress->finish_progress();
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.finished(); }, 10000));

    const std::vector<Report> reports = wizard.reports();
    std::vector<int> expected;
    for (int value = 0; value <= 100; ++value)
        expected.push_back(value);
    EXPECT_EQ(valuesOf(reports), expected);
    ASSERT_GE(reports.size(), 5u);
    EXPECT_EQ(reports.front().what, "started");
    EXPECT_EQ(reports.front().value, 1);
    EXPECT_EQ(reports[2].what, "caption:Counting");
    EXPECT_EQ(reports[reports.size() - 3].what, "busy");
    EXPECT_EQ(reports[reports.size() - 2].what, "paused");
    for (const Report& report : reports)
        EXPECT_EQ(report.thread, wizard.thread()) << report.what;
    EXPECT_EQ(wizard.mq_progress_bar->maximum(), 0);
}

TEST(WizardProgress, QueuedReportsAreShownOneAfterAnotherNotInsideEachOther)
{
    // A worker reports while the wizard's thread is still showing the value
    // before, as happens under load: each value shown waits until the worker
    // has queued the next. Each report must return before the next one is
    // shown. A report that processed events ran the next one inside itself,
    // and that one the next, ever deeper, until the stack overflowed.
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();
    ASSERT_TRUE(progress->shouldProcessEvents());

    constexpr int count = 2000;
    QSemaphore queued; // released once per value the worker has queued
    QSemaphore shown; // released once per value the wizard has shown
    wizard.onValue = [&](int value) {
        shown.release();
        if (value < count)
            queued.tryAcquire(1, 5000);
    };
    std::unique_ptr<QThread> worker(QThread::create([&] {
        progress->start_progress(true);
        for (int value = 1; value <= count; ++value) {
            shown.tryAcquire(1, 5000); // value - 1 is on show
            progress->set_progress(value);
            queued.release();
        }
        progress->finish_progress();
    }));
    // The wizard's own event loop shows the reports until the end arrives
    // (QTest::qWaitFor would sleep between rounds). The worker cannot end
    // before the loop runs: it waits for the values to be shown.
    QEventLoop loop;
    wizard.onFinished = [&loop] { loop.quit(); };
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    wizard.onFinished = nullptr;
    wizard.onValue = nullptr;
    ASSERT_TRUE(wizard.finished());
    ASSERT_TRUE(worker->wait(10000));

    const std::vector<int> values = valuesOf(wizard.reports());
    ASSERT_EQ(values.size(), std::size_t(count + 1));
    for (int value = 0; value <= count; ++value)
        ASSERT_EQ(values[std::size_t(value)], value);
    EXPECT_LT(wizard.valueStackSpread(), std::uintptr_t(64 * 1024));
}

TEST(WizardProgress, ACancelOnTheWizardReachesTheWorker)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();

    std::atomic<bool> sawCancel {false};
    std::unique_ptr<QThread> worker(QThread::create([progress, &sawCancel] {
        progress->start_progress(true);
        // Bounded, so that a lost cancellation fails the test instead of hanging it.
        for (int step = 1; step < 100000; ++step) {
            if (progress->set_progress(step % 100)) {
                sawCancel = true;
                break;
            }
            QThread::usleep(100);
        }
        progress->finish_progress();
    }));
    worker->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return valuesOf(wizard.reports()).size() > 3; }, 10000));
    ASSERT_FALSE(wizard.mq_cancel_button->isHidden());
    wizard.mq_cancel_button->click();
    ASSERT_TRUE(worker->wait(30000));
    EXPECT_TRUE(sawCancel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.finished(); }, 10000));
    EXPECT_FALSE(progress->is_cancelled());
}

TEST(WizardProgress, RepeatedValuesPassAtMostOncePer200Milliseconds)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();

    progress->start_progress(true);
    // The start has passed 0 on already.
    progress->set_progress(0);
    EXPECT_EQ(valuesOf(wizard.reports()), (std::vector<int> {0}));

    progress->set_progress(5);
    progress->set_progress(5);
    progress->set_progress(6);
    progress->set_progress(5);
    EXPECT_EQ(valuesOf(wizard.reports()), (std::vector<int> {0, 5, 6, 5}));

    QThread::msleep(250);
    progress->set_progress(5);
    progress->set_progress(5);
    EXPECT_EQ(valuesOf(wizard.reports()), (std::vector<int> {0, 5, 6, 5, 5}));
    progress->finish_progress();
}

TEST(WizardProgress, CancellationLastsUntilFinish)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();

    progress->start_progress(true);
    progress->cancel_progress();
    wizard.clearReports();
    EXPECT_TRUE(progress->set_progress(7));
    EXPECT_TRUE(valuesOf(wizard.reports()).empty());

    // A new start does not forget the cancellation.
    progress->start_progress(true);
    EXPECT_TRUE(progress->is_cancelled());
    EXPECT_TRUE(progress->set_progress(8));
    EXPECT_EQ(valuesOf(wizard.reports()), (std::vector<int> {0}));

    progress->finish_progress();
    EXPECT_FALSE(progress->is_cancelled());
    EXPECT_FALSE(progress->set_progress(9));
    EXPECT_EQ(valuesOf(wizard.reports()), (std::vector<int> {0, 9}));
}

TEST(WizardProgress, BusyModeChangesAreReportedOnce)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();
    progress->start_progress(false);
    wizard.clearReports();

    progress->set_non_determinate(false); // already determinate
    progress->set_non_determinate(true);
    progress->set_non_determinate(true);
    progress->set_non_determinate(false);
    const std::vector<Report> reports = wizard.reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].what, "busy");
    EXPECT_EQ(reports[0].value, 1);
    EXPECT_EQ(reports[1].value, 0);
    EXPECT_TRUE(progress->is_non_determinate() == false);
    progress->finish_progress();
}

TEST(WizardProgress, EnsureStartedConnectsWithoutReporting)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();
    EXPECT_FALSE(progress->is_started());
    // Not started and not connected: a value goes nowhere.
    progress->set_progress(3);
    EXPECT_TRUE(wizard.reports().empty());

    progress->ensure_progress_is_started();
    EXPECT_TRUE(progress->is_started());
    EXPECT_TRUE(wizard.reports().empty());
    progress->set_progress(4);
    EXPECT_EQ(valuesOf(wizard.reports()), (std::vector<int> {4}));
    progress->finish_progress();
}

TEST(WizardProgress, PendingEventsAreProcessedAfterEachValueUnlessSwitchedOff)
{
    TestWizard wizard;
    wizard.toAdd = {wizard.sheet(QStringLiteral("Run"))};
    showAndSettle(wizard);
    WizardProgress* progress = wizard.get_progress();
    progress->start_progress(true);
    EXPECT_TRUE(progress->shouldProcessEvents());

    for (bool process : {true, false}) {
        progress->setProcessEvents(process);
        EXPECT_EQ(progress->shouldProcessEvents(), process);
        bool ran = false;
        QMetaObject::invokeMethod(
            &wizard, [&ran] { ran = true; }, Qt::QueuedConnection);
        progress->set_progress(process ? 10 : 11);
        EXPECT_EQ(wizard.mq_progress_bar->value(), process ? 10 : 11);
        EXPECT_EQ(ran, process) << "process events " << process;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran);
    }
    progress->finish_progress();
}

} // namespace
