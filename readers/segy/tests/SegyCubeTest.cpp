// The in-memory cube: loading from a SEG-Y file, down-sampled volumes,
// amplitude percentiles and the side file of a byte cube.

#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SimpleDataCube.h"
#include "readers/tests/SegyTestFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

class SegyCubeTest : public ::testing::Test
{
protected:
    void indexed(
        SegyFileInfo& info, const segytest::CubeSpec& spec, const QString& name = QStringLiteral("cube.sgy"))
    {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(segytest::makeCube(spec).write(path));
        ASSERT_TRUE(segytest::describeCube(info, path, spec));
        ASSERT_TRUE(info.IndexCube());
    }

    // A 3 × 3 cube of 255 samples whose middle inline holds `middle(k)` in
    // every trace and whose other traces hold zeros.
    template<class Values>
    void percentileCube(SegyFileInfo& info, Values middle)
    {
        segytest::CubeSpec spec;
        spec.inlines = 3;
        spec.crosslines = 3;
        spec.samples = 255;
        segytest::SegyTestFile file = segytest::makeCube(spec);
        for (int t = 0; t < 9; ++t)
            for (int k = 0; k < 255; ++k)
                file.traces[std::size_t(t)].samples[std::size_t(k)] = t / 3 == 1 ? middle(k) : 0.0;
        const QString path = dir.filePath(QStringLiteral("percentiles.sgy"));
        ASSERT_TRUE(file.write(path));
        ASSERT_TRUE(segytest::describeCube(info, path, spec));
        ASSERT_TRUE(info.IndexCube());
    }

    std::fstream openStream(const QString& name, std::ios::openmode mode)
    {
        return std::fstream(dir.filePath(name).toLocal8Bit().constData(), mode | std::ios::binary);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SegyCubeTest, LoadsBytesWithNullTracesAtTheirPlace)
{
    segytest::CubeSpec spec;
    spec.missing = {{1, 2}};
    SegyFileInfo info;
    indexed(info, spec);
    ASSERT_NE(info.m_dMinRange, info.m_dMaxRange);
    SimpleDataCube cube;
    ASSERT_TRUE(info.ReadCubeIntoMemory(cube));
    EXPECT_EQ(cube.m_nISize, 3);
    EXPECT_EQ(cube.m_nJSize, 4);
    EXPECT_EQ(cube.m_nKSize, 10);
    EXPECT_EQ(cube.m_nNullByte, 255);
    EXPECT_FLOAT_EQ(cube.m_fRangeMin, float(info.m_dMinRange));
    const float scale = float(info.CalculateScale(info.m_dMaxRange - info.m_dMinRange, 4, 256));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 10; ++k) {
                const std::size_t index = std::size_t((i * 4 + j) * 10 + k);
                if (i == 1 && j == 2) {
                    ASSERT_EQ(cube.m_byteData[index], 255) << index;
                    continue;
                }
                double v
                    = std::min(std::max(segytest::cubeValue(i, j, k), info.m_dMinRange), info.m_dMaxRange);
                const int expected = int(float(v - info.m_dMinRange) * scale);
                ASSERT_EQ(cube.m_byteData[index], expected) << i << " " << j << " " << k;
                ASSERT_LE(cube.m_byteData[index], 254);
            }
}

TEST_F(SegyCubeTest, ByteStoreClampsAndSaysSoFloatStoreKeepsTrueValues)
{
    segytest::CubeSpec spec;
    spec.inlines = 2;
    spec.crosslines = 2;
    spec.samples = 4;
    segytest::SegyTestFile file = segytest::makeCube(spec);
    for (auto& t : file.traces)
        t.samples = {254.0, 300.0, -5.0, 12.7};
    const QString path = dir.filePath(QStringLiteral("clamp.sgy"));
    ASSERT_TRUE(file.write(path));
    SegyFileInfo info;
    ASSERT_TRUE(segytest::describeCube(info, path, spec));
    ASSERT_TRUE(info.IndexCube());
    info.m_dMinRange = 0.0;
    info.m_dMaxRange = 254.0;

    SimpleDataCube bytes;
    ASSERT_TRUE(info.ReadCubeIntoMemory(bytes));
    EXPECT_EQ(bytes.m_byteData[0], 254);
    EXPECT_EQ(bytes.m_byteData[1], 254);
    EXPECT_EQ(bytes.m_byteData[2], 0);
    EXPECT_EQ(bytes.m_byteData[3], 12);
    // 300 and -5 of each of the four traces did not fit the byte range.
    EXPECT_TRUE(info.summaryText().startsWith(QStringLiteral("8 of the 16 sample values of clamp.sgy lay "
                                                              "outside the value range 0 to 254")))
        << info.summaryText().toStdString();

    SimpleDataCube floats;
    floats.setUseFloatData(true);
    ASSERT_TRUE(info.ReadCubeIntoMemory(floats));
    ASSERT_EQ(floats.m_floatData.size(), 16u);
    EXPECT_FLOAT_EQ(floats.m_floatData[1], 300.0f);
    EXPECT_FLOAT_EQ(floats.m_floatData[2], -5.0f);
    EXPECT_FLOAT_EQ(floats.m_floatData[15], 12.7f);
    // The cube's extremes are those of every trace loaded; the display
    // range stays as chosen.
    EXPECT_FLOAT_EQ(floats.m_fMin, -5.0f);
    EXPECT_FLOAT_EQ(floats.m_fMax, 300.0f);
    EXPECT_FLOAT_EQ(floats.m_fRangeMax, 254.0f);
}

TEST_F(SegyCubeTest, LoadingRefusesWhatCannotBeRead)
{
    SimpleDataCube cube;
    SegyFileInfo unindexed;
    EXPECT_FALSE(unindexed.ReadCubeIntoMemory(cube));

    segytest::CubeSpec spec;
    SegyFileInfo info;
    indexed(info, spec);

    SegyFileInfo noStep(info);
    noStep.m_nSampleInterval = 0;
    EXPECT_FALSE(noStep.ReadCubeIntoMemory(cube));

    // No value range: the store is made and left null.
    SegyFileInfo noRange(info);
    noRange.m_dMinRange = noRange.m_dMaxRange = 3.0;
    EXPECT_FALSE(noRange.ReadCubeIntoMemory(cube));
    ASSERT_EQ(cube.binnedDataSize(), 120u);
    EXPECT_EQ(cube.m_byteData[0], 255);

    // An index that does not match the number lists is not followed.
    SegyFileInfo damaged(info);
    damaged.m_tracePositions.pop_back();
    EXPECT_FALSE(damaged.ReadCubeIntoMemory(cube));

    // The file was cut after indexing: its last traces are gone.
    SegyFileInfo cut(info);
    {
        QFile file(cut.FileName());
        ASSERT_TRUE(file.resize(file.size() - 500));
    }
    EXPECT_FALSE(cut.ReadCubeIntoMemory(cube));

    // Samples per trace that the file cannot hold.
    SegyFileInfo absurd(info);
    absurd.m_nSamplesPerTrace = 1000000000;
    EXPECT_FALSE(absurd.ReadCubeIntoMemory(cube));

    SegyFileInfo gone(info);
    gone.SetFileName(dir.filePath(QStringLiteral("gone.sgy")));
    EXPECT_FALSE(gone.ReadCubeIntoMemory(cube));
}

TEST_F(SegyCubeTest, SampledVolumeOfTheCube)
{
    SimpleDataCube cube;
    std::vector<std::uint8_t> out(64 * 64 * 50, 7);
    EXPECT_FALSE(cube.createSampledVolume(64, 64, 64, out.data()));
    EXPECT_EQ(out[0], 7);

    cube.m_nISize = 200;
    cube.m_nJSize = 100;
    cube.m_nKSize = 50;
    cube.assignBinnedData(200 * 100 * 50, 0);
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 100; ++j)
            cube.m_byteData[(std::size_t(i) * 100 + std::size_t(j)) * 50 + 49] = std::uint8_t(i);
    ASSERT_TRUE(cube.createSampledVolume(64, 64, 64, out.data()));
    const std::size_t lastLayer = 64 * 64 * 49;
    EXPECT_EQ(out[lastLayer + 1], 3); // u 1 comes from i = floor(1 × 200 / 64)
    EXPECT_EQ(out[lastLayer + 63], 196);
    EXPECT_EQ(out[1], 0);
}

TEST_F(SegyCubeTest, SampledVolumeFromTheFileMatchesTheLoadedCube)
{
    segytest::CubeSpec spec;
    spec.inlines = 5;
    spec.crosslines = 6;
    spec.samples = 8;
    spec.missing = {{2, 3}};
    SegyFileInfo info;
    indexed(info, spec);
    SimpleDataCube cube;
    ASSERT_TRUE(info.ReadCubeIntoMemory(cube));
    std::vector<std::uint8_t> fromCube(3 * 4 * 5), fromFile(3 * 4 * 5, 1);
    ASSERT_TRUE(cube.createSampledVolume(3, 4, 5, fromCube.data()));
    ASSERT_TRUE(info.ReadSampledVolume(3, 4, 5, fromFile.data()));
    EXPECT_EQ(fromFile, fromCube);

    SegyFileInfo noRange(info);
    noRange.m_dMaxRange = noRange.m_dMinRange;
    EXPECT_FALSE(noRange.ReadSampledVolume(3, 4, 5, fromFile.data()));
}

TEST_F(SegyCubeTest, PercentilesOfUniformAmplitudes)
{
    // Sample k of the middle inline maps onto byte k: a uniform histogram.
    SegyFileInfo info;
    percentileCube(info, [](int k) { return k + 0.5; });
    info.m_dMinRange = 0.0;
    info.m_dMaxRange = 254.0;
    ASSERT_TRUE(info.calculatePValues());
    const double h = 254.0 / 256.0;
    EXPECT_DOUBLE_EQ(info.m_dP10, 5 * h);
    EXPECT_DOUBLE_EQ(info.m_dP50, 126 * h);
    EXPECT_DOUBLE_EQ(info.m_dP90, 247 * h);
}

TEST_F(SegyCubeTest, PercentilesOfDataAboutZeroAreCentred)
{
    SegyFileInfo info;
    percentileCube(info, [](int k) { return -127.0 + k + 0.5; });
    info.m_dMinRange = -127.0;
    info.m_dMaxRange = 127.0;
    ASSERT_TRUE(info.calculatePValues());
    const double h = 254.0 / 256.0;
    EXPECT_DOUBLE_EQ(info.m_dP10, 5 * h - 127.0);
    EXPECT_DOUBLE_EQ(info.m_dP90, -(5 * h - 127.0));
    EXPECT_DOUBLE_EQ(info.m_dP50, 0.0);

    // Not symmetric: 100 is not below twice 10.
    SegyFileInfo lopsided;
    percentileCube(lopsided, [](int k) { return -10.0 + 110.0 * k / 254.0; });
    lopsided.m_dMinRange = -10.0;
    lopsided.m_dMaxRange = 100.0;
    ASSERT_TRUE(lopsided.calculatePValues());
    EXPECT_NE(lopsided.m_dP50, 0.0);
    EXPECT_LT(lopsided.m_dP10, lopsided.m_dP50);
    EXPECT_LT(lopsided.m_dP50, lopsided.m_dP90);
}

TEST_F(SegyCubeTest, PercentilesOfAConstantMiddleInline)
{
    SegyFileInfo info;
    percentileCube(info, [](int) { return 3.0; });
    info.m_dMinRange = 0.0;
    info.m_dMaxRange = 254.0;
    ASSERT_TRUE(info.calculatePValues());
    const double h = 254.0 / 256.0;
    EXPECT_DOUBLE_EQ(info.m_dP10, 0.0);
    EXPECT_DOUBLE_EQ(info.m_dP50, 127 * h);
    EXPECT_DOUBLE_EQ(info.m_dP90, 255 * h);

    SegyFileInfo noRange(info);
    noRange.m_dMaxRange = noRange.m_dMinRange;
    EXPECT_FALSE(noRange.calculatePValues());
}

TEST_F(SegyCubeTest, SideFileHeaderRoundTrip)
{
    SimpleDataCube empty;
    {
        auto out = openStream(QStringLiteral("empty.qbd"), std::ios::out | std::ios::trunc);
        EXPECT_FALSE(empty.writeHeader(out));
    }
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("empty.qbd"))).size(), 0);

    SimpleDataCube cube;
    cube.m_nISize = 2;
    cube.m_nJSize = 3;
    cube.m_nKSize = 4;
    cube.m_nNullByte = 255;
    cube.m_nHeaderWord = 99;
    for (int i = 0; i < 7; ++i)
        cube.m_headerValues[i] = 1.5 * (i + 1);
    std::vector<std::uint8_t> values(24);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::uint8_t(i);
    {
        auto out = openStream(QStringLiteral("cube.qbd"), std::ios::out | std::ios::trunc);
        ASSERT_TRUE(cube.writeHeader(out));
        EXPECT_FALSE(cube.writeData(out, std::vector<std::uint8_t>(23)));
        ASSERT_TRUE(cube.writeData(out, values));
    }
    const QByteArray bytes = [this] {
        QFile f(dir.filePath(QStringLiteral("cube.qbd")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(bytes.startsWith("Quarex Binary Data File"));
    EXPECT_EQ(bytes.size(), 23 + 1 + 4 + 4 + 1 + 7 * 8 + 12 + 24);

    SimpleDataCube read;
    auto in = openStream(QStringLiteral("cube.qbd"), std::ios::in);
    ASSERT_TRUE(read.readDataFileIntoMemory(in));
    EXPECT_EQ(read.m_nISize, 2);
    EXPECT_EQ(read.m_nKSize, 4);
    EXPECT_EQ(read.m_nHeaderWord, 99u);
    EXPECT_EQ(read.m_nNullByte, 255);
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(read.m_headerValues[i], 1.5 * (i + 1));
    ASSERT_EQ(read.binnedDataSize(), 24u);
    EXPECT_EQ(read.m_byteData[23], 23);

    // A version-1 header has no seventh value: it keeps what it held.
    SimpleDataCube old;
    old.m_nHeaderVersion = 1;
    old.m_nKSize = 1;
    old.m_nISize = old.m_nJSize = 1;
    old.m_headerValues[6] = 42.0;
    {
        auto out = openStream(QStringLiteral("old.qbd"), std::ios::out | std::ios::trunc);
        ASSERT_TRUE(old.writeHeader(out));
        old.writeData(out, std::uint8_t(9));
    }
    SimpleDataCube oldRead;
    oldRead.m_headerValues[6] = -1.0;
    auto oldIn = openStream(QStringLiteral("old.qbd"), std::ios::in);
    ASSERT_TRUE(oldRead.readDataFileIntoMemory(oldIn));
    EXPECT_EQ(oldRead.m_nHeaderVersion, 1);
    EXPECT_DOUBLE_EQ(oldRead.m_headerValues[6], -1.0);
    EXPECT_EQ(oldRead.m_byteData[0], 9);
}

TEST_F(SegyCubeTest, SideFileSlicesAreReadAndUpdated)
{
    SimpleDataCube cube;
    cube.m_nISize = 3;
    cube.m_nJSize = 2;
    cube.m_nKSize = 2;
    std::vector<std::uint8_t> values(12);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::uint8_t(10 + i);
    {
        auto out = openStream(QStringLiteral("slices.qbd"), std::ios::out | std::ios::trunc);
        ASSERT_TRUE(cube.writeHeader(out));
        ASSERT_TRUE(cube.writeData(out, values));
    }
    auto file = openStream(QStringLiteral("slices.qbd"), std::ios::in | std::ios::out);
    SimpleDataCube slice;
    ASSERT_TRUE(slice.readISliceIntoMemory(file, 1));
    EXPECT_EQ(slice.binnedDataSize(), 4u);
    EXPECT_EQ(slice.m_byteData[0], 14);
    EXPECT_EQ(slice.m_byteData[3], 17);

    file.clear();
    file.seekg(0);
    ASSERT_TRUE(slice.readJSliceIntoMemory(file, 1));
    ASSERT_EQ(slice.binnedDataSize(), 6u);
    EXPECT_EQ((std::vector<int>(slice.m_byteData, slice.m_byteData + 6)),
        (std::vector<int> {12, 13, 16, 17, 20, 21}));
    for (int i = 0; i < 6; ++i)
        slice.m_byteData[i] = std::uint8_t(200 + i);
    ASSERT_TRUE(slice.updateJSliceInFile(file, 1));

    file.clear();
    file.seekg(0);
    SimpleDataCube whole;
    ASSERT_TRUE(whole.readDataFileIntoMemory(file));
    EXPECT_EQ((std::vector<int>(whole.m_byteData, whole.m_byteData + 12)),
        (std::vector<int> {10, 11, 200, 201, 14, 15, 202, 203, 18, 19, 204, 205}));

    file.clear();
    file.seekg(0);
    ASSERT_TRUE(slice.readISliceIntoMemory(file, 2));
    slice.m_byteData[0] = 1;
    ASSERT_TRUE(slice.updateISliceInFile(file, 2));
    file.clear();
    file.seekg(0);
    ASSERT_TRUE(whole.readDataFileIntoMemory(file));
    EXPECT_EQ(whole.m_byteData[8], 1);
    EXPECT_EQ(whole.m_byteData[9], 19);
    EXPECT_FALSE(slice.readISliceIntoMemory(file, 3));
}

TEST_F(SegyCubeTest, SideFilesThatLieAreRefused)
{
    // A header that promises far more samples than the file holds.
    SimpleDataCube big;
    big.m_nISize = 100000;
    big.m_nJSize = 100000;
    big.m_nKSize = 1000;
    {
        auto out = openStream(QStringLiteral("lying.qbd"), std::ios::out | std::ios::trunc);
        ASSERT_TRUE(big.writeHeader(out));
        big.writeData(out, std::uint8_t(1));
    }
    SimpleDataCube read;
    auto in = openStream(QStringLiteral("lying.qbd"), std::ios::in);
    EXPECT_FALSE(read.readDataFileIntoMemory(in));
    EXPECT_EQ(read.binnedDataSize(), 0u);

    // Another kind of file, a flag that is set, a version of 0.
    QFile other(dir.filePath(QStringLiteral("other.qbd")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray("Another Binary Data File and more"));
    other.close();
    auto otherIn = openStream(QStringLiteral("other.qbd"), std::ios::in);
    EXPECT_FALSE(read.readHeader(otherIn));

    QByteArray flagged("Quarex Binary Data File");
    flagged.append('\1').append(QByteArray(100, '\0'));
    QFile flaggedFile(dir.filePath(QStringLiteral("flagged.qbd")));
    ASSERT_TRUE(flaggedFile.open(QIODevice::WriteOnly));
    flaggedFile.write(flagged);
    flaggedFile.close();
    auto flaggedIn = openStream(QStringLiteral("flagged.qbd"), std::ios::in);
    EXPECT_FALSE(read.readHeader(flaggedIn));

    QByteArray versionless("Quarex Binary Data File");
    versionless.append(QByteArray(100, '\0'));
    QFile versionlessFile(dir.filePath(QStringLiteral("versionless.qbd")));
    ASSERT_TRUE(versionlessFile.open(QIODevice::WriteOnly));
    versionlessFile.write(versionless);
    versionlessFile.close();
    auto versionlessIn = openStream(QStringLiteral("versionless.qbd"), std::ios::in);
    EXPECT_FALSE(read.readHeader(versionlessIn));
}
