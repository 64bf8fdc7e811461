#include "base/qt/widgets/QLogFileViewer.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using rkBase::QLogFileViewer;

class Viewer : public QLogFileViewer
{
public:
    explicit Viewer(int reloadIntervalMs) { m_reloadIntervalMs = reloadIntervalMs; }
    using QLogFileViewer::clearLog;
    using QLogFileViewer::printLog;
    using QLogFileViewer::redirectCerrTo;
    using QLogFileViewer::setPath;
};

QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return result;
}

void writeFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode));
    file.write(bytes);
}

class LogFileViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel_test::clearSettingsGroup(QStringLiteral("LogViewer"));
        m_log = m_folder.filePath(QStringLiteral("app.log"));
    }
    QString viewText(const QLogFileViewer& viewer) const { return viewer.textView()->toPlainText(); }
    // The reload inside setPath runs before the window shows, so it shows
    // nothing; the next reload does.
    void showFollowing(Viewer& viewer)
    {
        viewer.setPath(m_log, true);
        EXPECT_TRUE(viewText(viewer).isEmpty());
        viewer.reloadFile();
    }

    panel_test::ScopedProduct m_product {"QuarexStudio"};
    QTemporaryDir m_folder;
    QString m_log;
};

TEST_F(LogFileViewerTest, TheWindowOffersOnlyTheCommandsOfAReadOnlyLog)
{
    Viewer viewer(0);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("QuarexStudio Log File"));
    EXPECT_EQ(viewer.objectName(), QStringLiteral("QSimpleTextEditor"));
    EXPECT_TRUE(viewer.textView()->isReadOnly());
    EXPECT_FALSE(viewer.testAttribute(Qt::WA_DeleteOnClose));
    const auto* toolBar = viewer.findChild<QToolBar*>(QStringLiteral("toolBar"));
    EXPECT_EQ(
        texts(toolBar->actions()), QStringList({"Save Text As...", "Print", "Copy", "|", "Clear", "Close"}));
    // The leading separator collapses away.
    const auto* edit = viewer.findChild<QMenu*>(QStringLiteral("menuEdit"));
    EXPECT_TRUE(edit->separatorsCollapsible());
    EXPECT_EQ(texts(edit->actions()), QStringList({"|", "Copy", "|", "Select All"}));
    EXPECT_EQ(texts(viewer.findChild<QMenu*>(QStringLiteral("menuFile"))->actions()),
        QStringList({"Save Text As...", "Print", "Reload", "|", "Close"}));
    EXPECT_EQ(
        texts(viewer.textView()->actions()), QStringList({"Select All", "Copy", "|", "Clear", "Reload"}));
    // Reload waits for a file to follow.
    EXPECT_FALSE(viewer.findChild<QAction*>(QStringLiteral("m_reloadAction"))->isEnabled());
    EXPECT_TRUE(viewer.findChild<QAction*>(QStringLiteral("m_printAction"))->isEnabled());
}

TEST_F(LogFileViewerTest, TheVisibleSettingDecidesWhetherTheWindowOpens)
{
    writeFile(m_log, "started\n");
    {
        Viewer viewer(0);
        viewer.setPath(m_log);
        EXPECT_FALSE(viewer.isVisible());
        EXPECT_TRUE(viewer.findChild<QAction*>(QStringLiteral("m_reloadAction"))->isEnabled());
        viewer.show();
        EXPECT_TRUE(QSettings().value(QStringLiteral("LogViewer/visible")).toBool());
        viewer.close();
        EXPECT_FALSE(QSettings().value(QStringLiteral("LogViewer/visible")).toBool());
        EXPECT_TRUE(viewer.isHidden());
    }
    QSettings().setValue(QStringLiteral("LogViewer/visible"), true);
    Viewer viewer(0);
    viewer.setPath(m_log);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.path(), m_log);
}

TEST_F(LogFileViewerTest, AGrowingFileIsShownWholeAtMostOncePerInterval)
{
    QByteArray lines;
    for (int i = 0; i < 200; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    writeFile(m_log, lines);
    Viewer viewer(300);
    viewer.setPath(m_log, true);
    // The first reload comes right after the clock started: held back.
    EXPECT_TRUE(viewText(viewer).isEmpty());
    QTest::qWait(350);
    viewer.reloadFile();
    EXPECT_TRUE(viewText(viewer).startsWith(QStringLiteral("line 0\n")));
    EXPECT_TRUE(viewText(viewer).endsWith(QStringLiteral("line 199\n")));
    const QScrollBar* bar = viewer.textView()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->sliderPosition(), bar->maximum());

    writeFile(m_log, "appended\n", QIODevice::Append);
    viewer.reloadFile();
    EXPECT_FALSE(viewText(viewer).contains(QStringLiteral("appended")));
    QTest::qWait(350);
    viewer.reloadFile();
    EXPECT_TRUE(viewText(viewer).startsWith(QStringLiteral("line 0\n")));
    EXPECT_TRUE(viewText(viewer).endsWith(QStringLiteral("appended\n")));
}

TEST_F(LogFileViewerTest, ChangesOfTheFileReloadTheView)
{
    writeFile(m_log, "first\n");
    Viewer viewer(0);
    showFollowing(viewer);
    EXPECT_EQ(viewText(viewer), QStringLiteral("first\n"));
    writeFile(m_log, "second\n", QIODevice::Append);
    EXPECT_TRUE(panel_test::waitUntil([&] { return viewText(viewer).contains(QStringLiteral("second")); }));
}

TEST_F(LogFileViewerTest, ClearShowsOnlyWhatIsAppendedAfterwards)
{
    writeFile(m_log, "old one\nold two\n");
    Viewer viewer(0);
    showFollowing(viewer);
    EXPECT_TRUE(viewText(viewer).contains(QStringLiteral("old two")));
    viewer.clearLog();
    EXPECT_TRUE(viewText(viewer).isEmpty());
    writeFile(m_log, "new \xce\xa9\n", QIODevice::Append);
    viewer.reloadFile();
    EXPECT_EQ(viewText(viewer), QStringLiteral("new \u03a9\n"));
}

TEST_F(LogFileViewerTest, AMissingFileLeavesTheViewAsItWas)
{
    writeFile(m_log, "kept\n");
    Viewer viewer(0);
    showFollowing(viewer);
    ASSERT_TRUE(QFile::remove(m_log));
    viewer.reloadFile();
    EXPECT_EQ(viewText(viewer), QStringLiteral("kept\n"));
    // Nothing shows while the window is hidden.
    viewer.hide();
    writeFile(m_log, "back\n");
    viewer.reloadFile();
    EXPECT_EQ(viewText(viewer), QStringLiteral("kept\n"));
}

// Answers the next save dialog with the name (done directly, so that the
// dialog's own checks of the name do not interfere), and remembers what the
// dialog proposed.
struct SaveDialogDriver
{
    QString proposed;
    QString caption;
    bool sawErrorBox = false;

    void answer(const QString& name, bool expectError)
    {
        QTimer::singleShot(0, [this, name, expectError] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            caption = dialog->windowTitle();
            proposed = dialog->selectedFiles().value(0);
            if (expectError) {
                QTimer::singleShot(0, [this] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    sawErrorBox = box->text() == QStringLiteral("An error occurred while saving data to file")
                        && box->windowTitle() == QStringLiteral("Error Saving File");
                    box->accept();
                });
            }
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        });
    }
};

TEST_F(LogFileViewerTest, SavingAddsTheSuffixAndRemembersTheName)
{
    writeFile(m_log, "caf\xc3\xa9 \xce\xa9\n");
    Viewer viewer(0);
    showFollowing(viewer);

    SaveDialogDriver driver;
    const QString chosen = m_folder.filePath(QStringLiteral("copy"));
    driver.answer(chosen, false);
    viewer.saveFile();
    EXPECT_EQ(driver.caption, QStringLiteral("Save Text To File"));
    EXPECT_EQ(QFileInfo(driver.proposed).fileName(), QStringLiteral("QuarexStudio.txt"));
    QFile saved(chosen + QStringLiteral(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("caf\u00e9 \u03a9\n"));
    EXPECT_EQ(
        QSettings().value(QStringLiteral("LogViewer/log_file")).toString(), chosen + QStringLiteral(".txt"));

    // The next save proposes the last name; a failed write is reported and
    // its name remembered all the same.
    const QString folderName = m_folder.filePath(QStringLiteral("taken.txt"));
    ASSERT_TRUE(QDir().mkdir(folderName));
    SaveDialogDriver second;
    second.answer(folderName, true);
    viewer.saveFile();
    EXPECT_EQ(second.proposed, chosen + QStringLiteral(".txt"));
    EXPECT_TRUE(second.sawErrorBox);
    EXPECT_EQ(QSettings().value(QStringLiteral("LogViewer/log_file")).toString(), folderName);
}

TEST_F(LogFileViewerTest, PrintingWithASelectionOffersToPrintIt)
{
    writeFile(m_log, "one\ntwo\n");
    Viewer viewer(0);
    showFollowing(viewer);
    for (bool select : {false, true}) {
        if (select)
            viewer.textView()->selectAll();
        bool offered = !select;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            title = dialog->windowTitle();
            dialog->reject();
        });
        viewer.printLog();
        EXPECT_EQ(offered, select);
        EXPECT_EQ(title, QStringLiteral("Print Log"));
    }
}

TEST_F(LogFileViewerTest, StandardErrorGoesIntoTheLogUntilReleased)
{
    std::streambuf* original = std::cerr.rdbuf();
    const QString errors = m_folder.filePath(QStringLiteral("errors.log"));
    {
        Viewer viewer(0);
        ASSERT_TRUE(viewer.redirectCerrTo(errors));
        EXPECT_TRUE(viewer.isCerrRedirected());
        std::cerr << "redirected line" << std::endl;
        viewer.releaseCerr();
        EXPECT_EQ(std::cerr.rdbuf(), original);
        EXPECT_FALSE(viewer.isCerrRedirected());

        // The window's end gives the stream back too.
        ASSERT_TRUE(viewer.redirectCerrTo(errors));
    }
    EXPECT_EQ(std::cerr.rdbuf(), original);
    QFile file(errors);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray()); // truncated by the second redirection
}

TEST_F(LogFileViewerTest, AnUnopenableErrorLogLeavesStandardErrorAlone)
{
    std::streambuf* original = std::cerr.rdbuf();
    Viewer viewer(0);
    EXPECT_FALSE(viewer.redirectCerrTo(m_folder.filePath(QStringLiteral("no/such/folder/errors.log"))));
    EXPECT_EQ(std::cerr.rdbuf(), original);
    EXPECT_FALSE(viewer.isCerrRedirected());
    viewer.releaseCerr();
    EXPECT_EQ(std::cerr.rdbuf(), original);
}

TEST_F(LogFileViewerTest, HighjackingFollowsAFreshFileInTheTemporaryFolder)
{
    std::streambuf* original = std::cerr.rdbuf();
    Viewer viewer(0);
    viewer.highjackCerr();
    EXPECT_TRUE(viewer.isCerrRedirected());
    const QFileInfo info(viewer.path());
    EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("QuarexStudioLog")));
    std::cerr << "to the log" << std::endl;
    viewer.releaseCerr();
    EXPECT_EQ(std::cerr.rdbuf(), original);
    QFile file(viewer.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("to the log\n"));
    file.remove();
}

TEST(LogFileViewerSingleton, IsOneWindow)
{
    QLogFileViewer& first = QLogFileViewer::instance();
    EXPECT_EQ(&first, &QLogFileViewer::instance());
    EXPECT_EQ(first.parent(), nullptr);
}

} // namespace
