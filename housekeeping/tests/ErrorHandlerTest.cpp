#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "utilities/Exception.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

using nquarex::housekeeping::ApplicationManager;
using nquarex::housekeeping::ErrorHandler;
using nquarex::housekeeping::ErrorProtocol;

namespace {

// Captures what is written to the standard error stream meanwhile.
class CerrCapture
{
public:
    CerrCapture()
        : m_saved(std::cerr.rdbuf(m_text.rdbuf()))
    {
    }
    ~CerrCapture() { std::cerr.rdbuf(m_saved); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};

std::string logFile()
{
    return ErrorProtocol::const_instance().log_file_name();
}

TEST(ErrorHandler, ShowsAWarningOnTheGuiThreadAndReturnsTheAnswer)
{
    hk_test::LogWatch log;
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::No);
    const auto answer = ErrorHandler::instance().message(
        "Import", "Replace the horizon?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answer, QMessageBox::No);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, "Import");
    EXPECT_EQ(answers.seen[0].text, "Replace the horizon?");
    EXPECT_EQ(answers.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answers.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(log.added(), "Replace the horizon?\n");
}

TEST(ErrorHandler, ShowsTheTextOfAnExceptionAndLogsIt)
{
    hk_test::LogWatch log;
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Ok);
    ErrorHandler::instance().message(
        "Error", nquarex::Exception(55, "Model is locked", "/src/m.cpp", 3), QMessageBox::Ok);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, "Model is locked\n");
    EXPECT_TRUE(log.contains("NQUAREX EXCEPTION THROWN:\nNumber : 55\n"));

    answers.button(QMessageBox::Ok);
    ErrorHandler::instance().message("Error", std::runtime_error("disk full"), QMessageBox::Ok);
    EXPECT_EQ(answers.seen.back().text, "disk full\n");
    EXPECT_TRUE(log.contains("STD EXCEPTION THROWN:disk full\n\n"));
}

TEST(ErrorHandler, AsksOnTheGuiThreadForAWorkerWhileTheMainLoopRuns)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Cancel);
    QMessageBox::StandardButton workerAnswer = QMessageBox::NoButton;
    bool askedOnGuiThread = false;
    std::thread worker;
    const bool ended = hk_test::runMainLoop([&] {
        worker = std::thread([&] {
            workerAnswer = ErrorHandler::instance().message(
                "Warning", "Continue ?", QMessageBox::Yes | QMessageBox::Cancel);
            askedOnGuiThread = !answers.seen.empty();
            ApplicationManager::const_instance().exit_main_loop();
        });
    });
    worker.join();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(askedOnGuiThread);
    EXPECT_EQ(workerAnswer, QMessageBox::Cancel) << "the user's answer reaches the worker";
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, "Continue ?");
}

TEST(ErrorHandler, AnswersAWorkerOkWithoutAMainLoop)
{
    hk_test::LogWatch log;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    std::thread([&answer] {
        answer = ErrorHandler::instance().message(
            "Warning", "from a worker", QMessageBox::Yes | QMessageBox::No);
    }).join();
    EXPECT_EQ(answer, QMessageBox::Ok);
    EXPECT_EQ(log.added(), "from a worker\n");
}

TEST(ErrorHandler, ReportsWithoutShowing)
{
    hk_test::LogWatch log;
    ErrorHandler::instance().report_command("DO>\tMove - Succeeded.\n");
    ErrorHandler::instance().report_exception(std::string("plain text"));
    ErrorHandler::instance().report_exception(std::logic_error("logic"));
    EXPECT_EQ(log.added(), "DO>\tMove - Succeeded.\nplain text\nSTD EXCEPTION THROWN:logic\n\n");
}

TEST(ErrorHandler, FatalTextWithoutAWindowGoesToStandardErrorAndEndsTheLoop)
{
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    hk_test::LogWatch log;
    hk_test::DialogAnswers answers;
    CerrCapture cerr;
    const bool ended
        = hk_test::runMainLoop([] { ErrorHandler::instance().fatal_error(std::string("store lost")); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(answers.seen.empty()) << "no box without a window";
    const std::string expected
        = "Fatal error!  QuarexViewer has terminated unexpectedly. Please contact Kestrane with "
          "a bug report.A full failure report can be found in the file : "
        + logFile() + "\nDetail: store lost\n\n\n\n";
    EXPECT_EQ(cerr.text(), expected + "\n");
    EXPECT_TRUE(log.contains("FATAL ERROR!\nFurther Information: store lost\n\n"));
}

TEST(ErrorHandler, FatalExceptionShowsTheBoxEvenWithoutAWindow)
{
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::Ok).button(QMessageBox::No);
    const bool ended = hk_test::runMainLoop(
        [] { ErrorHandler::instance().fatal_error(nquarex::Exception(2, "unknown", "/src/c.cpp", 7)); });
    EXPECT_TRUE(ended);
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].title, "Fatal Error");
    EXPECT_EQ(answers.seen[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(answers.seen[0].hasParent);
    EXPECT_TRUE(answers.seen[0].text.startsWith("Fatal error!  QuarexViewer has terminated unexpectedly."));
    EXPECT_TRUE(answers.seen[0].text.contains(
        QString::fromStdString("A full failure report can be found in the file : " + logFile()
            + "\nDetail: "
              "A C++ fatal error has occured : \nNumber : 2\n")));
    EXPECT_EQ(answers.seen[1].title, "Quarex Fatal Error");
    EXPECT_EQ(answers.seen[1].text, "Save error log to file for RKX support");
    EXPECT_EQ(answers.seen[1].buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST(ErrorHandler, AFatalErrorOnAWorkerEndsTheLoopThroughTheGuiThread)
{
    hk_test::DialogAnswers answers;
    CerrCapture cerr;
    std::thread worker;
    const bool ended = hk_test::runMainLoop([&worker] {
        worker
            = std::thread([] { ErrorHandler::instance().fatal_error(std::runtime_error("worker failed")); });
    });
    worker.join();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(answers.seen.empty());
    EXPECT_NE(cerr.text().find("Detail: An Exception creating a fatal error has occured : worker failed"),
        std::string::npos);
}

TEST(ErrorHandler, SavesACopyOfTheLogOverAnExistingFile)
{
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath("support.log");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    ErrorProtocol::const_instance().log_message("entry before saving");
    hk_test::DialogAnswers answers;
    // The dialog itself asks before it names an existing file.
    answers.button(QMessageBox::Yes).file(target).button(QMessageBox::Yes);
    EXPECT_TRUE(ErrorHandler::const_instance().request_save_log_file("Quarex Fatal Error"));
    ASSERT_EQ(answers.seen.size(), 3u);
    EXPECT_EQ(answers.seen[1].title, "Save Quarex Error Log");
    EXPECT_EQ(answers.seen[1].text, "Log files (*.log)");
    EXPECT_EQ(hk_test::readFile(target.toStdString()), hk_test::readFile(logFile()));
}

TEST(ErrorHandler, SavesNothingWhenTheUserDeclines)
{
    QTemporaryDir folder;
    hk_test::DialogAnswers answers;
    answers.button(QMessageBox::No);
    EXPECT_FALSE(ErrorHandler::const_instance().request_save_log_file("Title"));
    answers.button(QMessageBox::Yes).file(QString());
    EXPECT_FALSE(ErrorHandler::const_instance().request_save_log_file("Title"));
    EXPECT_TRUE(answers.exhausted());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    bool onWorker = true;
    std::thread([&onWorker] { onWorker = ErrorHandler::const_instance().save_log_file(); }).join();
    EXPECT_FALSE(onWorker);
}

} // namespace
