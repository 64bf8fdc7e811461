#include "housekeeping/HousekeepingException.h"
#include "housekeeping/InvalidPath.h"
#include "housekeeping/OSGLogFileHandler.h"
#include "housekeeping/ThreadLocal.h"
#include "housekeeping/TimerObject.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <osg/ref_ptr>

#include <sstream>
#include <thread>

using namespace nquarex::housekeeping;

namespace {

TEST(ThreadLocal, NumbersEachThreadOnceAndKnowsTheMainThread)
{
    const ThreadLocal& threads = ThreadLocal::const_instance();
    // Made here first, on the main thread, as the viewer program does.
    EXPECT_EQ(threads.main_thread_id(), 1u);
    EXPECT_EQ(threads.thread_local_id(), threads.main_thread_id());
    EXPECT_TRUE(threads.is_main_thread());

    std::uint32_t first = 0, firstAgain = 0, second = 0;
    bool firstIsMain = true;
    std::thread([&] {
        first = threads.thread_local_id();
        firstAgain = threads.thread_local_id();
        firstIsMain = threads.is_main_thread();
    }).join();
    std::thread([&] { second = threads.thread_local_id(); }).join();

    EXPECT_GT(first, threads.main_thread_id());
    EXPECT_EQ(first, firstAgain);
    EXPECT_FALSE(firstIsMain);
    EXPECT_EQ(second, first + 1) << "numbers are never reused";
}

TEST(ThreadLocal, GivesThreadsAskingAtOnceDifferentNumbers)
{
    constexpr int count = 8;
    std::vector<std::uint32_t> ids(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&ids, i] { ids[i] = ThreadLocal::const_instance().thread_local_id(); });
    for (auto& thread : threads)
        thread.join();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
}

TEST(TimerObject, ReportsStepsInFirstAppearanceOrderWithSumsAndMeans)
{
    TimerObject timer(QStringLiteral("Load"));
    timer.addStep(QStringLiteral("A"));
    timer.addStep(QStringLiteral("B"));
    timer.addStep(QStringLiteral("A"));
    const QString report = timer.report();
    const QStringList lines = report.split('\n');
    ASSERT_EQ(lines.size(), 3) << report.toStdString();
    const QString number = QStringLiteral("[0-9.e+-]+|inf|nan");
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Task Load \\(\\d+ ms total\\)$")).match(lines[0]).hasMatch());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^  1\\. A in (%1) ms \\((%1)%, mean (%1) µs\\)$").arg(number))
            .match(lines[1])
            .hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^  2\\. B in (%1) ms \\((%1)%\\)$").arg(number))
                    .match(lines[2])
                    .hasMatch())
        << lines[2].toStdString();
}

TEST(TimerObject, WritesItsReportToTheLogOnce)
{
    hk_test::LogWatch log;
    {
        TimerObject timer(QStringLiteral("Quiet %1 task"));
    }
    const std::string added = log.added();
    EXPECT_EQ(added.rfind("Task Quiet %1 task (", 0), 0u) << added;
    EXPECT_EQ(log.count("Task Quiet"), 1);
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << "a timer without steps writes one line";
}

TEST(OSGLogFileHandler, LogsOnlyTheMostSeriousNotices)
{
    osg::ref_ptr<OSGLogFileHandler> handler = new OSGLogFileHandler;
    hk_test::LogWatch log;
    for (osg::NotifySeverity quiet : {osg::WARN, osg::NOTICE, osg::INFO, osg::DEBUG_INFO, osg::DEBUG_FP})
        handler->notify(quiet, "dropped notice");
    handler->notify(osg::FATAL, "fatal notice");
    handler->notify(osg::ALWAYS, "always notice");
    EXPECT_EQ(log.added(), "fatal notice\nalways notice\n");
}

TEST(FrameExceptions, InvalidPathEndsItsReportWithTheFaultyPath)
{
    InvalidPath error(1003, std::string("Folder missing"), "/src/x.cpp", 12, "/no/such/folder");
    error.caught_here("/src/y.cpp", 40);
    std::ostringstream out;
    error.log_information(out);
    const std::string text = out.str();
    const std::string tail = "Faulty path = \"/no/such/folder\"\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find("Number : 1003"), std::string::npos);
    EXPECT_EQ(error.path(), "/no/such/folder");

    // The frame's kinds are caught as the system's exception.
    try {
        throw HousekeepingCommandException(1028, "cancelled", __FILE__, __LINE__);
    } catch (const HousekeepingException& caught) {
        EXPECT_EQ(caught.number(), 1028u);
    }
}

} // namespace
