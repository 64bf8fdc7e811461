#pragma once

#include <QString>

namespace quarex_test {

// Absolute path of a fixture in the tests/data folder of the library under test.
QString dataPath(const QString& relative);

} // namespace quarex_test
