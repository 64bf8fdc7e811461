#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/ErrorProtocolOutput.h"
#include "housekeeping/tests/HkTestSupport.h"

#include "utilities/Exception.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using nquarex::housekeeping::ErrorProtocol;
using nquarex::housekeeping::ErrorProtocolOutput;

namespace {

// A protocol of its own in a folder of the test, beside the process-wide one.
class FolderProtocol : public ErrorProtocol
{
public:
    explicit FolderProtocol(const std::string& base)
        : ErrorProtocol(base)
    {
    }
    using ErrorProtocol::choose_log_file;
};

class ErrorProtocolFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::string base() const { return QDir(m_folder.path()).filePath("QuarexViewer").toStdString(); }
    std::string numbered(int n) const { return base() + "_" + std::to_string(n) + ".log"; }

    void touch(int n, const QDateTime& written)
    {
        QFile file(QString::fromStdString(numbered(n)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier run\n");
        file.flush();
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    QTemporaryDir m_folder;
};

TEST_F(ErrorProtocolFiles, TakesNumberOneInAnEmptyFolder)
{
    EXPECT_EQ(FolderProtocol::choose_log_file(base()), numbered(1));
}

TEST_F(ErrorProtocolFiles, TakesTheFirstFreeNumber)
{
    const QDateTime day = QDateTime::currentDateTime().addDays(-1);
    for (int n = 1; n <= 5; ++n)
        touch(n, day);
    EXPECT_EQ(FolderProtocol::choose_log_file(base()), numbered(6));
}

TEST_F(ErrorProtocolFiles, ReusesTheLeastRecentlyWrittenOfTwenty)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int n = 1; n <= 20; ++n)
        touch(n, now.addSecs(-100 + n));
    touch(13, now.addDays(-3));
    EXPECT_EQ(FolderProtocol::choose_log_file(base()), numbered(13));
}

TEST_F(ErrorProtocolFiles, PrefersTheLowerNumberOnEqualTimes)
{
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    for (int n = 1; n <= 20; ++n)
        touch(n, n == 7 || n == 11 ? old : old.addSecs(3600));
    EXPECT_EQ(FolderProtocol::choose_log_file(base()), numbered(7));
}

TEST_F(ErrorProtocolFiles, EmptiesAReusedFileAndWritesTheHeader)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int n = 1; n <= 20; ++n)
        touch(n, now.addSecs(-n));
    {
        FolderProtocol protocol(base());
        EXPECT_EQ(protocol.log_file_name(), numbered(20));
    }
    const std::string text = hk_test::readFile(numbered(20));
    EXPECT_EQ(text.find("earlier run"), std::string::npos);
    EXPECT_EQ(text.rfind("************ ERROR LOG OPENED ************ \n\nSYSTEM INFROMATION\n", 0), 0u);
    const std::size_t product = text.find("Product Information");
    const std::size_t paths = text.find("System Paths");
    const std::size_t begin = text.find("************ ERROR LOG BEGIN  ************ \n");
    ASSERT_NE(product, std::string::npos);
    ASSERT_NE(paths, std::string::npos);
    ASSERT_NE(begin, std::string::npos);
    EXPECT_LT(product, paths);
    EXPECT_LT(paths, begin);
    EXPECT_NE(text.find("Product name           : QuarexViewer"), std::string::npos);
}

TEST_F(ErrorProtocolFiles, WritesEveryEntryInItsExactForm)
{
    std::string start;
    {
        FolderProtocol protocol(base());
        start = hk_test::readFile(protocol.log_file_name());
        protocol.log_assert("0 == m_p_top_widget", "void f(int)", "/src/a.cpp", 42);
        protocol.log_message("a message");
        protocol.log_command("DO>\tMove");
        protocol.log_command(" - Succeeded.\n");
        protocol.log_exception(std::runtime_error("bad input"));
        protocol.log_exception(nquarex::Exception(7006, "no model", "/src/b.cpp", 9));
        protocol.log_fatal_error(std::string("lost"));
        protocol.log_fatal_error(std::logic_error("broken"));
        protocol.log_fatal_error(nquarex::Exception(2, "unknown", "/src/c.cpp", 3));
    }
    const std::string trailOf7006
        = "Number : 7006\nText   : no model\nFile   : /src/b.cpp\nLine   : 9\n" + std::string(40, '=') + "\n";
    const std::string trailOf2
        = "Number : 2\nText   : unknown\nFile   : /src/c.cpp\nLine   : 3\n" + std::string(40, '=') + "\n";
    const std::string expected = "/src/a.cpp:42 ASSERT FAILED in void f(int): 0 == m_p_top_widget\n"
                                 "a message\n"
                                 "DO>\tMove - Succeeded.\n"
                                 "STD EXCEPTION THROWN:bad input\n\n"
                                 "NQUAREX EXCEPTION THROWN:\n"
        + trailOf7006
        + "\n\n"
          "FATAL ERROR!\nFurther Information: lost\n\n"
          "FATAL ERROR!\nCause: std::exception\nFurther Information: broken\n"
          "fatal error!\nCause: nquarex::Exception\nFurther Information: "
        + trailOf2 + "************** END OF ERROR LOG ***************\n";
    const std::string text = hk_test::readFile(numbered(1));
    ASSERT_EQ(text.rfind(start, 0), 0u);
    EXPECT_EQ(text.substr(start.size()), expected);
}

TEST_F(ErrorProtocolFiles, ContinuesWithoutAFileWhenTheFolderIsMissing)
{
    const std::string missing = QDir(m_folder.path()).filePath("absent/QuarexViewer").toStdString();
    FolderProtocol protocol(missing);
    protocol.log_message("goes nowhere");
    protocol.log_fatal_error(std::string("still nowhere"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing + "_1.log")));
}

TEST_F(ErrorProtocolFiles, KeepsEntriesOfManyThreadsWhole)
{
    FolderProtocol protocol(base());
    const std::string start = hk_test::readFile(protocol.log_file_name());
    constexpr int threads = 6;
    constexpr int lines = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&protocol, t] {
            for (int i = 0; i < lines; ++i)
                protocol.log_message("thread " + std::to_string(t) + " line " + std::to_string(i) + " "
                    + std::string(64, 'a' + t));
        });
    }
    for (auto& worker : workers)
        worker.join();
    const std::string text = hk_test::readFile(protocol.log_file_name()).substr(start.size());
    int count = 0;
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        const std::string line = text.substr(from, end - from);
        const int t = line.at(7) - '0';
        EXPECT_EQ(line.substr(line.size() - 64), std::string(64, 'a' + t)) << line;
        ++count;
        from = end + 1;
    }
    EXPECT_EQ(count, threads * lines);
}

TEST(ErrorProtocol, NamesTheRunsFileAfterTheProductInThePreferencesFolder)
{
    const std::string name = ErrorProtocol::const_instance().log_file_name();
    ASSERT_FALSE(name.empty());
    EXPECT_NE(name.find("QuarexViewer_"), std::string::npos);
    EXPECT_EQ(name.substr(name.size() - 4), ".log");
    // The test main moved the home folder: the real one is never written.
    EXPECT_EQ(name.rfind(qEnvironmentVariable("HOME").toStdString(), 0), 0u);
}

TEST(ErrorProtocolOutput, WritesTheNoPositionMarkerAsNull)
{
    hk_test::LogWatch watch;
    {
        ErrorProtocolOutput out;
        out << "position " << std::string::npos << " and " << std::size_t(17) << " and " << 5u;
    }
    EXPECT_EQ(watch.added(), "position NULL and 17 and 5\n");
}

TEST(ErrorProtocolOutput, KeepsOtherWritersOutUntilItIsGone)
{
    hk_test::LogWatch watch;
    std::thread other;
    {
        ErrorProtocolOutput out;
        out << "first block";
        other = std::thread([] { ErrorProtocol::const_instance().log_message("second entry"); });
        // The other thread is now waiting for the lock; give it every chance
        // to overtake if the lock did not hold it back.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        out << " still first";
    }
    other.join();
    EXPECT_EQ(watch.added(), "first block still first\nsecond entry\n");
}

} // namespace
