#include "QuarexViewer/QuarexViewerHelpLauncher.h"
#include "QuarexViewer/ViewerStartup.h"

#include "base/qt/product/rkProductInfo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

using namespace nquarex::viewer;

namespace {

// An argument vector as main receives it, without a terminating null.
class Arguments
{
public:
    Arguments(std::initializer_list<std::string> args)
        : m_texts(args)
    {
        for (auto& text : m_texts)
            m_pointers.push_back(text.data());
    }
    int argc() { return int(m_pointers.size()); }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_pointers;
};

} // namespace

TEST(ViewerStartup, TheVersionLineNamesTheReleaseAndBuild)
{
    EXPECT_EQ(versionLine(), "QuarexViewer 2016.2.2 build 16946");
}

TEST(ViewerStartup, OnlyTheFirstArgumentAsksForTheVersion)
{
    Arguments first {"QuarexViewer", "--version"};
    Arguments second {"QuarexViewer", "model.quarex", "--version"};
    Arguments other {"QuarexViewer", "--Version"};
    Arguments none {"QuarexViewer"};
    EXPECT_TRUE(versionRequested(first.argc(), first.argv()));
    EXPECT_FALSE(versionRequested(second.argc(), second.argv()));
    EXPECT_FALSE(versionRequested(other.argc(), other.argv()));
    EXPECT_FALSE(versionRequested(none.argc(), none.argv()));
}

TEST(ViewerStartup, FontSizesFromSixToNineteenAreTaken)
{
    EXPECT_EQ(requestedFontSize("6"), 6);
    EXPECT_EQ(requestedFontSize("19"), 19);
    for (const char* refused : {"5", "20", "abc", "", "12pt", "-8"})
        EXPECT_FALSE(requestedFontSize(refused).has_value()) << refused;
}

TEST(ViewerStartup, OnlyExistingModelPathsAreOpenedInCommandLineOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    for (const char* name : {"B.QUAREX", "a.rkx", "notes.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dir.mkdir("project.quarexz"));

    const std::string base = folder.path().toStdString() + "/";
    Arguments args {"QuarexViewer", base + "B.QUAREX", base + "notes.txt", base + "missing.rkx", "--version",
        base + "project.quarexz", base + "a.rkx"};
    const QStringList files = documentsToOpen(args.argc(), args.argv());
    EXPECT_EQ(files,
        QStringList({dir.filePath("B.QUAREX"), dir.filePath("project.quarexz"), dir.filePath("a.rkx")}));

    Arguments nothing {"QuarexViewer", base + "notes.txt"};
    EXPECT_TRUE(documentsToOpen(nothing.argc(), nothing.argv()).isEmpty());
}

TEST(ViewerStartup, GdalErrorsGoToStandardErrorWithTheirClassButNotTheirNumber)
{
    testing::internal::CaptureStderr();
    gdalErrorHandler(3, 42, "cannot open file");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MyErrorHandler( 3 -- cannot open file\n");
}

TEST(QuarexViewerHelpLauncher, AnswersEveryPageWithANoticeAndFails)
{
    rkBase::rkProductInfo::init("QuarexViewer");
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        }
    });
    QuarexViewerHelpLauncher launcher;
    EXPECT_FALSE(launcher.show_page("QUAREX_CONTENTS", false));
    EXPECT_EQ(title, "QuarexViewer Help");
    EXPECT_EQ(text, "Help is currently not available for this product");
}
