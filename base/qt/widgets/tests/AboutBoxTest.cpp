#include "base/qt/widgets/QLogFileViewer.h"
#include "base/qt/widgets/QRKAboutBox.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using rkBase::QRKAboutBox;

// Stands in for the desktop: records the URLs the box hands outside.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class AboutBoxTest : public ::testing::Test
{
protected:
    QString writePage(const QString& name, const QString& html)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
        return path;
    }
    static QString text(const QRKAboutBox& box) { return box.textBrowser()->toPlainText(); }
    static QString installFolder()
    {
        QString folder = QCoreApplication::applicationDirPath();
        if (folder.endsWith(QLatin1String("/bin")))
            folder.chop(4);
        return folder;
    }

    panel_test::ScopedProduct m_product {"QuarexStudio"};
    QTemporaryDir m_folder;
};

TEST_F(AboutBoxTest, WithoutAPageTheGenericOneNamesTheProduct)
{
    QRKAboutBox box(QString(), false);
    EXPECT_EQ(text(box).trimmed(), QStringLiteral("About QuarexStudio2016.2"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About QuarexStudio2016.2"));
    EXPECT_TRUE(box.property("nosheet").toBool());
    EXPECT_TRUE(box.isModal());
    EXPECT_TRUE(box.findChild<QPushButton*>(QStringLiteral("showLogPB"))->isHidden());
}

TEST_F(AboutBoxTest, AMissingPageLeavesTheBuiltInHeading)
{
    QRKAboutBox box(m_folder.filePath(QStringLiteral("missing.htm")), false);
    EXPECT_EQ(text(box).trimmed(), QStringLiteral("About QuarexStudio2016.2"));
}

TEST_F(AboutBoxTest, FillsThePlaceholdersOfThePage)
{
    const QString page = writePage(QStringLiteral("about.htm"),
        QStringLiteral(
            "<html><body><p>%APPMKTNAME% in %INSTALLDIR%</p><p>%VERSION_DETAILS%</p></body></html>"));
    QRKAboutBox box(page, false);
    const QString shown = text(box);
    EXPECT_TRUE(shown.contains(QStringLiteral("QuarexStudio2016.2 in ") + installFolder()))
        << shown.toStdString();
    EXPECT_FALSE(installFolder().endsWith(QLatin1String("/bin")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Version: 2016.2.2")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Build number: 16946")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Build date May 13 2016 @ 15:47:37")));
    EXPECT_FALSE(shown.contains(QLatin1Char('%')));
}

TEST_F(AboutBoxTest, TheMailPlaceholderNeedsTheSettingDetails)
{
    const QString alone = writePage(QStringLiteral("alone.htm"),
        QStringLiteral("<p><a href=\"mailto:x@example.org?body=%SETTING_DETAILS_EMAIL%\">mail</a></p>"));
    QRKAboutBox withoutDetails(alone, false);
    EXPECT_TRUE(withoutDetails.textBrowser()->toHtml().contains(QStringLiteral("%SETTING_DETAILS_EMAIL%")));

    // The contact block brings the details, and with them the mail text.
    QRKAboutBox withContact(alone, true);
    const QString html = withContact.textBrowser()->toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("%SETTING_DETAILS_EMAIL%")));
    EXPECT_TRUE(html.contains(QStringLiteral("--------%0AVersion%3A%202016.2.2%0A"))) << html.toStdString();
    EXPECT_TRUE(text(withContact).contains(QStringLiteral("Build number: 16946")));
    EXPECT_TRUE(text(withContact).contains(QStringLiteral("support@")));
}

TEST_F(AboutBoxTest, LinksShowPagesInsideOrOpenThemOutside)
{
    const QString second
        = writePage(QStringLiteral("second.htm"), QStringLiteral("<p>Second page of %APPMKTNAME%</p>"));
    QRKAboutBox box(QString(), false);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");

    emit box.textBrowser()->anchorClicked(
        QUrl(QStringLiteral("dir:") + m_folder.path() + QStringLiteral("/a%20b")));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.at(0), QUrl::fromLocalFile(m_folder.path() + QStringLiteral("/a b")));
    emit box.textBrowser()->anchorClicked(QUrl(QStringLiteral("help:tools/unfold.html")));
    emit box.textBrowser()->anchorClicked(QUrl(QStringLiteral("mailto:support@example.org")));
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened.at(1).scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(text(box).trimmed(), QStringLiteral("About QuarexStudio2016.2"));

    emit box.textBrowser()->anchorClicked(QUrl::fromLocalFile(second));
    EXPECT_EQ(text(box).trimmed(), QStringLiteral("Second page of QuarexStudio2016.2"));
    EXPECT_EQ(recorder.opened.size(), 2);

    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

TEST_F(AboutBoxTest, TheLogButtonIsOfferedForAnExistingLogAndShowsTheLogWindow)
{
    panel_test::clearSettingsGroup(QStringLiteral("LogViewer"));
    const QString log = writePage(QStringLiteral("app.log"), QStringLiteral("log"));
    QRKAboutBox box(QString(), true);
    auto* button = box.findChild<QPushButton*>(QStringLiteral("showLogPB"));
    box.setLogFile(m_folder.filePath(QStringLiteral("missing.log")));
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(box.logFile().isEmpty());
    box.setLogFile(log);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(box.logFile(), log);

    box.show();
    button->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(rkBase::QLogFileViewer::instance().isVisible());
    rkBase::QLogFileViewer::instance().close();

    QRKAboutBox cerrBox(QString(), false);
    cerrBox.logToCerr();
    EXPECT_FALSE(cerrBox.findChild<QPushButton*>(QStringLiteral("showLogPB"))->isHidden());
}

TEST_F(AboutBoxTest, TheCloseKeyAndTheCloseButtonEndTheBox)
{
    QRKAboutBox box(QString(), false);
    box.show();
    auto* shortcut = box.findChild<QShortcut*>();
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->key(), QKeySequence(QKeySequence::Close));
    emit shortcut->activated();
    EXPECT_FALSE(box.isVisible());

    box.show();
    box.findChild<QPushButton*>(QStringLiteral("closePB"))->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace

#include "AboutBoxTest.moc"
