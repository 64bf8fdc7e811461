#include "tests/support/TestData.h"

#include <QDir>

namespace quarex_test {

QString dataPath(const QString& relative, const char* fallbackRoot)
{
    QString root = qEnvironmentVariable("QUAREX_TEST_DATA");
    if (root.isEmpty())
        root = QString::fromUtf8(fallbackRoot);
    return QDir(root).filePath(relative);
}

} // namespace quarex_test
