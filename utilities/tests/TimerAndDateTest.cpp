#include "utilities/AbstractProgress.h"
#include "utilities/RegValue.h"
#include "utilities/TimeDate.h"
#include "utilities/Timer.h"

#include <QDate>

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

using nquarex::utilities::Timer;

namespace {

void sleepFor(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Sleeping gives at least the time asked for; a loaded machine may add more.
// The waits that must not be counted are longer than this.
constexpr double slack = 0.25;

} // namespace

TEST(Timer, AddsUpItsRunsUntilRestarted)
{
    Timer timer;
    timer.start("first");
    sleepFor(150);
    timer.stop("first");
    sleepFor(300); // standing: not counted
    timer.start("second");
    sleepFor(50);
    timer.stop("second");

    const double total = timer.check();
    EXPECT_GE(total, 0.2);
    EXPECT_LT(total, 0.2 + slack);
    EXPECT_DOUBLE_EQ(timer.check(), total); // standing: unchanged

    timer.stop(); // stop on a standing timer changes nothing
    EXPECT_DOUBLE_EQ(timer.check(), total);

    timer.restart("again");
    EXPECT_LT(timer.check(), 0.05);
}

TEST(Timer, SecondStartKeepsTheFirstAndCheckKeepsItRunning)
{
    Timer timer;
    timer.start();
    sleepFor(100);
    timer.start();
    const double first = timer.check();
    EXPECT_GE(first, 0.1);
    const double second = timer.check();
    EXPECT_GE(second, first);
    sleepFor(20);
    EXPECT_GT(timer.check(), second);
}

TEST(Timer, ElapsedTimeCountsFromTheLastStartOnly)
{
    Timer never;
    EXPECT_DOUBLE_EQ(never.elapsed_time(), 0.0);
    EXPECT_DOUBLE_EQ(never.check(), 0.0);

    Timer timer;
    timer.start();
    sleepFor(300);
    timer.stop();
    timer.start();
    sleepFor(30);
    const double elapsed = timer.elapsed_time();
    EXPECT_GE(elapsed, 0.03);
    EXPECT_LT(elapsed, 0.03 + slack); // the first run is not added
    // Standing, it still counts from the last start.
    timer.stop();
    sleepFor(30);
    EXPECT_GE(timer.elapsed_time(), 0.06);
}

TEST(TimeDate, TodayIsWrittenInIsoForm)
{
    const QDate before = QDate::currentDate();
    const std::string today = nquarex::utilities::TimeDate::current_iso_date();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(std::regex_match(today, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))) << today;
    EXPECT_TRUE(today == before.toString("yyyy-MM-dd").toStdString()
        || today == after.toString("yyyy-MM-dd").toStdString());
}

TEST(RegValue, EveryValueIsMissingOnThisDesktop)
{
    EXPECT_EQ(nquarex::utilities::regvalue::RegKeyValue("SOFTWARE\\Kestrane\\Quarex", "InstallDir"), "");
}

namespace {

class SilentProgress : public nquarex::utilities::AbstractProgress
{
public:
    void set_caption(const QString&) override { }
    bool set_progress(int value) override
    {
        m_value = value;
        return false;
    }
    int get_progress() override { return m_value; }
    void start_progress(bool) override { }
    void finish_progress() override { }
    void pause_progress() override { }
    bool is_cancelled() override { return false; }
    bool is_started() override { return true; }
    void set_non_determinate(bool) override { }

private:
    int m_value = 0;
};

} // namespace

TEST(AbstractProgress, ServesWhereverTheBaseInterfaceIsTaken)
{
    SilentProgress progress;
    rkBase::AbstractProgress& base = progress;
    base.set_progress(40);
    EXPECT_EQ(progress.get_progress(), 40);
    EXPECT_EQ(progress.metaObject(), &rkBase::AbstractProgress::staticMetaObject);
}
