#pragma once

#include <QString>

namespace quarex_test {

// Absolute path of a fixture under root: the QUAREX_TEST_DATA folder that
// CTest sets, or fallbackRoot when the variable is not set.
QString dataPath(const QString& relative, const char* fallbackRoot);

// Absolute path of a fixture in the tests/data folder of the library under
// test. The build gives each test executable its own folder, so a test
// binary run by hand finds its fixtures as under CTest.
inline QString dataPath(const QString& relative)
{
#ifdef QUAREX_TEST_DATA_DIR
    return dataPath(relative, QUAREX_TEST_DATA_DIR);
#else
    return dataPath(relative, "");
#endif
}

} // namespace quarex_test
