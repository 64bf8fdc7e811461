#include "tests/support/TestData.h"

#include <QDir>

namespace quarex_test {

QString dataPath(const QString& relative)
{
    const QString root = qEnvironmentVariable("QUAREX_TEST_DATA");
    return QDir(root).filePath(relative);
}

} // namespace quarex_test
