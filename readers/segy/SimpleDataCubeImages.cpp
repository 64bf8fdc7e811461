// Images cut from a cube in memory.

#include "readers/segy/SimpleDataCube.h"

#include "base/qt/matrixdata/RKColormap.h"

#include <QImage>

#include <cmath>
#include <new>

namespace {

// A new 8-bit indexed image with the cube colour table (blue through white to
// red, last entry transparent); null when it cannot be made.
QImage* newCubeImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* image = new (std::nothrow) QImage(width, height, QImage::Format_Indexed8);
    if (image == nullptr || image->isNull() || image->bits() == nullptr) {
        delete image;
        return nullptr;
    }
    RKColormap::setColourRange(image, 256, QColor(Qt::red), QColor(Qt::white), QColor(Qt::blue), true);
    return image;
}

} // namespace

bool SimpleDataCube::validImage(const QImage* image)
{
    return image != nullptr && !image->isNull() && image->bits() != nullptr;
}

QImage* SimpleDataCube::createImageFromISlice(int i) const
{
    QImage* image = newCubeImage(m_nJSize, m_nKSize);
    if (image == nullptr)
        return nullptr;
    for (int x = 0; x < m_nJSize; ++x) {
        std::size_t start = 0;
        const bool present = traceStart(i, x, start);
        for (int y = 0; y < m_nKSize; ++y)
            image->scanLine(y)[x] = present ? pixelAt(start + std::size_t(y)) : m_nNullByte;
    }
    return image;
}

QImage* SimpleDataCube::createImageFromJSlice(int j) const
{
    QImage* image = newCubeImage(m_nISize, m_nKSize);
    if (image == nullptr)
        return nullptr;
    for (int x = 0; x < m_nISize; ++x) {
        std::size_t start = 0;
        const bool present = traceStart(x, j, start);
        for (int y = 0; y < m_nKSize; ++y)
            image->scanLine(y)[x] = present ? pixelAt(start + std::size_t(y)) : m_nNullByte;
    }
    return image;
}

QImage* SimpleDataCube::createImageFromKSlice(int k) const
{
    QImage* image = newCubeImage(m_nJSize, m_nISize);
    if (image == nullptr)
        return nullptr;
    const bool inside = k >= 0 && k < m_nKSize;
    for (int y = 0; y < m_nISize; ++y) {
        uchar* line = image->scanLine(y);
        for (int x = 0; x < m_nJSize; ++x) {
            std::size_t start = 0;
            line[x] = inside && traceStart(y, x, start) ? pixelAt(start + std::size_t(k)) : m_nNullByte;
        }
    }
    return image;
}

QImage* SimpleDataCube::createImageFromIJValues(const std::vector<std::pair<int, int>>& ij) const
{
    QImage* image = newCubeImage(int(ij.size()), m_nKSize);
    if (image == nullptr)
        return nullptr;
    for (int x = 0; x < int(ij.size()); ++x) {
        std::size_t start = 0;
        const bool present = traceStart(ij[std::size_t(x)].first, ij[std::size_t(x)].second, start);
        for (int y = 0; y < m_nKSize; ++y)
            image->scanLine(y)[x] = present ? pixelAt(start + std::size_t(y)) : m_nNullByte;
    }
    return image;
}

QImage* SimpleDataCube::createImageFromStraightSlice(int i0, int j0, int i1, int j1) const
{
    const int columns = m_nISize + m_nJSize;
    QImage* image = newCubeImage(columns, m_nKSize);
    if (image == nullptr)
        return nullptr;
    const double ti = double(i1 - i0 + 1) / columns;
    const double tj = double(j1 - j0 + 1) / columns;
    for (int x = 0; x < columns; ++x) {
        const long i = long(std::floor(std::fabs(i0 + x * ti + 0.5)));
        const long j = long(std::floor(std::fabs(j0 + x * tj + 0.5)));
        // A trace beyond the cube on either axis is a null column, also where
        // its linear index would still fall inside the store.
        std::size_t start = 0;
        const bool present = traceStart(i, j, start);
        for (int y = 0; y < m_nKSize; ++y)
            image->scanLine(y)[x] = present ? pixelAt(start + std::size_t(y)) : m_nNullByte;
    }
    return image;
}

QImage* SimpleDataCube::createImageFromObliqueSlice(int, int, int, int, double) const
{
    return nullptr;
}

bool SimpleDataCube::createBrick(
    int i0, int j0, int i1, int j1, int k0, int k1, std::vector<QImage*>& images) const
{
    const int ni = i1 - i0 + 1;
    const int nj = j1 - j0 + 1;
    const int nk = k1 - k0 + 1;
    if (ni <= 0 || nj <= 0 || nk <= 0)
        return false;
    const auto sample = [this](int i, int j, int k) {
        std::size_t start = 0;
        if (k < 0 || k >= m_nKSize || !traceStart(i, j, start))
            return m_nNullByte;
        return pixelAt(start + std::size_t(k));
    };

    QImage* walls = newCubeImage(2 * (ni + nj), nk);
    if (walls == nullptr)
        return false;
    images.push_back(walls);
    int column = 0;
    const auto wall = [&](int i, int j) {
        for (int y = 0; y < nk; ++y)
            walls->scanLine(y)[column] = sample(i, j, k0 + y);
        ++column;
    };
    for (int j = j0; j <= j1; ++j)
        wall(i0, j);
    for (int i = i0; i <= i1; ++i)
        wall(i, j1);
    for (int j = j1; j >= j0; --j)
        wall(i1, j);
    for (int i = i1; i >= i0; --i)
        wall(i, j0);

    for (int k : {k0, k1}) {
        QImage* face = newCubeImage(nj, ni);
        if (face == nullptr)
            return false;
        images.push_back(face);
        for (int i = i0; i <= i1; ++i) {
            uchar* line = face->scanLine(ni - 1 - (i - i0));
            for (int j = j0; j <= j1; ++j)
                line[j - j0] = sample(i, j, k);
        }
    }
    return true;
}
