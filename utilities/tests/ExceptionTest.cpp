#include "utilities/Exception.h"
#include "utilities/ExceptionTemplate.h"
#include "utilities/FileExceptions.h"
#include "utilities/InvalidPath.h"
#include "utilities/ObjectException.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using nquarex::Exception;

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::string logText(const Exception& e)
{
    std::ostringstream out;
    out << e;
    return out.str();
}

const std::string separator(40, '=');

} // namespace

TEST(Exception, NewExceptionReportsItsConstructorValuesInFiveLogLines)
{
    const Exception e(42, std::string("disk full"), "/src/a.cpp", 17);
    EXPECT_EQ(e.number(), 42u);
    EXPECT_EQ(e.message(), "disk full");
    EXPECT_STREQ(e.what(), "disk full");
    EXPECT_EQ(e.file_name(), "/src/a.cpp");
    EXPECT_EQ(e.line_number(), 17u);

    EXPECT_EQ(
        logText(e), "Number : 42\nText   : disk full\nFile   : /src/a.cpp\nLine   : 17\n" + separator + "\n");
}

TEST(Exception, CatchEntriesFollowTheRootCauseInTheLogAndLeaveTheAccessorsAlone)
{
    Exception e(7, "root", "thrower.cpp", 1);
    e.caught_here("first.cpp", 2);
    e.caught_here("second.cpp", 3);

    EXPECT_EQ(e.number(), 7u);
    EXPECT_EQ(e.message(), "root");
    EXPECT_EQ(e.file_name(), "thrower.cpp");
    EXPECT_EQ(e.line_number(), 1u);

    const auto log = lines(logText(e));
    ASSERT_EQ(log.size(), 15u);
    EXPECT_EQ(log[1], "Text   : root");
    EXPECT_EQ(log[5], "Number : 0");
    EXPECT_EQ(log[6], "Text   : Caught here");
    EXPECT_EQ(log[7], "File   : first.cpp");
    EXPECT_EQ(log[12], "File   : second.cpp");
    EXPECT_EQ(log[14], separator);
}

TEST(Exception, TransferredHistoryKeepsTheRootCauseAndLogsOldestFirst)
{
    // Thrown at place 1, caught at 2 and 3, wrapped at 4.
    Exception original(5, "root cause", "p1.cpp", 1);
    original.caught_here("p2.cpp", 2);
    original.caught_here("p3.cpp", 3);
    nquarex::InvalidArgumentException wrapper(9, "wrapper text", "p4.cpp", 4);
    wrapper.catch_and_transfer(original);

    EXPECT_EQ(wrapper.number(), 5u);
    EXPECT_EQ(wrapper.message(), "root cause");
    EXPECT_EQ(wrapper.file_name(), "p1.cpp");

    std::vector<std::string> files;
    for (const auto& line : lines(logText(wrapper)))
        if (line.rfind("File   : ", 0) == 0)
            files.push_back(line.substr(9));
    EXPECT_EQ(files, (std::vector<std::string> {"p1.cpp", "p2.cpp", "p3.cpp", "p4.cpp"}));
}

TEST(Exception, CopyKeepsTheWholeTrail)
{
    Exception e(3, "text", "a.cpp", 10);
    e.caught_here("b.cpp", 20);
    const Exception copy(e);
    EXPECT_EQ(logText(copy), logText(e));

    Exception assigned(1, "other", "c.cpp", 1);
    assigned = e;
    EXPECT_EQ(logText(assigned), logText(e));
}

TEST(Exception, QStringTextIsStoredAsUtf8)
{
    const Exception e(1, QString::fromUtf8("Höhe ∆"), "a.cpp", 1);
    EXPECT_EQ(e.message(), "H\xC3\xB6he \xE2\x88\x86");
}

TEST(Exception, ObjectExceptionKindsSerialiseUnderTheirOwnNames)
{
    const nquarex::InvalidIndexException e(1, "index 7 out of range", "a.cpp", 1);
    std::ostringstream out;
    out << e;
    EXPECT_EQ(out.str(), "InvalidIndexException\n{\nexception: index 7 out of range\n}\n");
    EXPECT_EQ(e.ExceptionThrown(), "");

    std::ostringstream base;
    base << nquarex::ObjectException(1, "x", "a.cpp", 1);
    EXPECT_EQ(lines(base.str()).front(), "ObjectException");
}

TEST(Exception, InvalidPathEndsItsLogWithTheFaultyPath)
{
    nquarex::utilities::InvalidPath e(1003, std::string("missing"), "a.cpp", 5, "/home/u/Documents/");
    e.caught_here("b.cpp", 6);
    const auto log = lines(logText(e));
    ASSERT_EQ(log.size(), 11u);
    EXPECT_EQ(log[9], separator);
    EXPECT_EQ(log[10], "Faulty path = \"/home/u/Documents/\"");

    const nquarex::utilities::InvalidPath copy(e);
    EXPECT_EQ(copy.path(), "/home/u/Documents/");
}

TEST(Exception, TemplateKindsAreCaughtByKindAndAsTheRoot)
{
    struct LibraryTag
    {
    };
    struct FinerTag
    {
    };
    using LibraryException = nquarex::ExceptionTemplate<Exception, LibraryTag>;
    using FinerException = nquarex::ExceptionTemplate<LibraryException, FinerTag>;

    try {
        throw FinerException(12, "finer", "a.cpp", 3);
    } catch (const LibraryException& e) {
        EXPECT_EQ(e.number(), 12u);
        EXPECT_EQ(logText(e), logText(Exception(12, "finer", "a.cpp", 3)));
    }

    bool caughtAsRoot = false;
    try {
        throw nquarex::utilities::FileRemoveException(8008, "gone", "a.cpp", 4);
    } catch (const nquarex::UnknownException&) {
        FAIL() << "a file exception is not of the unknown kind";
    } catch (const Exception& e) {
        caughtAsRoot = e.number() == 8008;
    }
    EXPECT_TRUE(caughtAsRoot);
}
