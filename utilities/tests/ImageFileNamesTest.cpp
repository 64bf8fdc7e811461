#include "utilities/FileNaming.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace nquarex::utilities;

TEST(ImageFileNames, CommonFilterListsTheFourFormats)
{
    EXPECT_EQ(getCommonImageFileFormatsFilter(),
        "PNG (*.png);;JPEG (*.jpg *.jpeg);;TIFF (*.tif *.tiff);;BMP (*.bmp)");
}

TEST(ImageFileNames, NamesWithoutAnImageExtensionGetOne)
{
    struct Case
    {
        const char* name;
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"view.PNG", "BMP (*.bmp)", "view.PNG"},
        {"view.jpeg", "", "view.jpeg"},
        {"view.Tiff", "PNG (*.png)", "view.Tiff"},
        {"view", "JPEG (*.jpg *.jpeg)", "view.jpg"},
        {"view", "TIFF (*.tif *.tiff)", "view.tif"},
        {"view", "BMP (*.bmp)", "view.bmp"},
        {"view", "", "view.png"},
        {"view.txt", "BMP (*.bmp)", "view.txt.bmp"},
        {"view.jpe", "", "view.jpe.png"}, // jpe is followed by g in the common filter
        {"view", "All files (*)", "view.png"},
        {"view", "Images (*.jpeg)", "view.png"},
        {"/data/a.b/view", "", "/data/a.b/view.png"},
    };
    for (const Case& c : cases) {
        QString name = c.name;
        makeValidImageFileName(name, c.filter);
        EXPECT_EQ(name.toStdString(), c.expected) << c.name << " with " << c.filter;
    }
}

TEST(ImageFileNames, DialogsStartInTheLastFolderTheDocumentsOrTheRoot)
{
    QSettings settings;
    settings.remove(QStringLiteral("file_paths"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(QDir::homePath())); // the test's own home

    QDir(documents).removeRecursively();
    QString path = "unchanged";
    getFilePath(path);
    EXPECT_EQ(path, QDir::rootPath());

    ASSERT_TRUE(QDir().mkpath(documents));
    getFilePath(path);
    EXPECT_EQ(path, documents + "/");

    settings.setValue(QStringLiteral("file_paths/last_open"), QStringLiteral("/work/models/model.txt"));
    getFilePath(path);
    EXPECT_EQ(path, "/work/models");
    settings.remove(QStringLiteral("file_paths"));
}
