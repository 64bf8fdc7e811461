#pragma once

#include <QImage>

#include <gtest/gtest.h>

// Compares two pictures pixel by pixel and, when they differ, names the size
// mismatch or the number of differing pixels and the first of them.
inline ::testing::AssertionResult sameImage(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
            << "size " << actual.width() << "x" << actual.height() << " instead of " << expected.width()
            << "x" << expected.height();
    }
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
        << "): " << std::hex << actual.pixel(first) << " instead of " << expected.pixel(first);
}
