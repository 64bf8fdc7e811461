#include "model/db/DBCptVolFiles.h"
#include "model/db/DBReaderContext.h"
#include "model/inc/Model.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

// Writes a side file as the store writes it: the header block's length,
// the block (type text and count), then the elements.
void writeFile(const QString& path, const QString& type, quint64 count, const std::function<void(QDataStream&)>& body)
{
    QByteArray block;
    QDataStream header(&block, QIODevice::WriteOnly);
    header.setVersion(QDataStream::Qt_4_6);
    header << type << count;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint64(block.size());
    out.writeRawData(block.constData(), block.size());
    body(out);
}

class CptVolFiles : public ::testing::Test
{
protected:
    CptVolFiles() : m_context(m_model, m_dir.path() + "/", 2, 2, nullptr, false) { }
    QString path(const char* name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    Model m_model;
    DBReaderContext m_context;
};

} // namespace

TEST_F(CptVolFiles, NodesAreShiftedByTheOriginAndInvalidOnesBecomeNaN)
{
    writeFile(path("v.nod"), "CptVolNodes", 3, [](QDataStream& out) {
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << 1.0f << 2.0f << 3.0f;
        out << std::numeric_limits<float>::max() << 0.0f << 0.0f;
        out << 0.0f << 0.0f << std::numeric_limits<float>::quiet_NaN();
    });
    std::vector<Point3<double>> nodes;
    ASSERT_TRUE(readCptVolNodes(m_context, path("v.nod"), Point3<double>(100, 200, 300), nodes));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0], Point3<double>(101, 202, 303));
    EXPECT_TRUE(std::isnan(nodes[1].x()));
    EXPECT_EQ(nodes[1].y(), 200);
    EXPECT_TRUE(std::isnan(nodes[2].z()));
}

TEST_F(CptVolFiles, ACellComesBackWithItsLastTwoValuesExchanged)
{
    writeFile(path("v.cel"), "CptVolCells", 1, [](QDataStream& out) {
        for (qint64 v = 0; v < 12; ++v)
            out << v;
    });
    std::vector<std::array<qint64, 12>> cells;
    ASSERT_TRUE(readCptVolCells(m_context, path("v.cel"), cells));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][10], 11);
    EXPECT_EQ(cells[0][11], 10);
}

// Counts come from the file: one that announces more than it holds is
// reported and nothing is allocated for the announced count.
TEST_F(CptVolFiles, AFileAnnouncingMoreElementsThanItHoldsIsRejected)
{
    struct Case
    {
        const char* name;
        const char* type;
        std::function<bool(DBReaderContext&, const QString&)> read;
    };
    const Case cases[] = {
        {"a.nod", "CptVolNodes",
            [](DBReaderContext& c, const QString& p) {
                std::vector<Point3<double>> out;
                return readCptVolNodes(c, p, Point3<double>(), out);
            }},
        {"a.cel", "CptVolCells",
            [](DBReaderContext& c, const QString& p) {
                std::vector<std::array<qint64, 12>> out;
                return readCptVolCells(c, p, out);
            }},
        {"a.spl", "CptVolSplitFlags",
            [](DBReaderContext& c, const QString& p) {
                std::vector<quint64> out;
                return readCptVolSplitFlags(c, p, out);
            }},
        {"a.nbr", "CptVolNeighbors",
            [](DBReaderContext& c, const QString& p) {
                std::vector<CptVolNeighbourDefinition> out;
                return readCptVolNeighbours(c, p, out);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.name), c.type, quint64(1) << 60, [](QDataStream& out) { out << qint64(1) << qint64(2); });
        DBReaderContext context(m_model, m_dir.path() + "/", 2, 2, nullptr, false);
        EXPECT_FALSE(c.read(context, path(c.name)));
        EXPECT_EQ(context.errors().count(ErrDataFileCorrupt), 1u);
    }
}

TEST_F(CptVolFiles, NeighbourElementCountsAreCheckedToo)
{
    writeFile(path("v.nbr"), "CptVolNeighbors", 2, [](QDataStream& out) {
        out << qint64(1) << qint64(2) << qint64(3);
        for (int l = 0; l < 8; ++l)
            out << quint8(l == 0 ? 9 : 1);
        out << quint32(0);
        out << qint64(4) << qint64(5) << qint64(6);
        for (int l = 0; l < 8; ++l)
            out << quint8(2);
        out << quint32(1000000); // far more than follows
        out << qint64(7) << qint64(8) << qint64(9) << quint8(4) << quint8(1) << quint8(2);
    });
    std::vector<CptVolNeighbourDefinition> definitions;
    EXPECT_FALSE(readCptVolNeighbours(m_context, path("v.nbr"), definitions));
    ASSERT_EQ(definitions.size(), 1u);
    EXPECT_EQ(definitions[0].locations[0], 0); // out of range: taken as 0
    EXPECT_EQ(definitions[0].k, 3);
}

TEST_F(CptVolFiles, MissingOptionalFilesAreFineAndMissingNodesAreNot)
{
    std::vector<quint64> flags;
    EXPECT_TRUE(readCptVolSplitFlags(m_context, path("none.spl"), flags));
    std::vector<Point3<double>> nodes;
    EXPECT_FALSE(readCptVolNodes(m_context, path("none.nod"), Point3<double>(), nodes));
    EXPECT_EQ(m_context.errors().count(ErrDataFileOpen), 1u);
}

TEST_F(CptVolFiles, AnAttributeColumnReadsItsDescriptionAndValues)
{
    writeFile(path("v0001.att"), "CptVolAttributes", 2, [](QDataStream& out) {
        QByteArray meta;
        QDataStream m(&meta, QIODevice::WriteOnly);
        m.setVersion(QDataStream::Qt_4_6);
        m << QString("Porosity") << QString("fraction") << QString() << QString() << -999.0 << 0.1 << 0.3;
        out << quint16(meta.size());
        out.writeRawData(meta.constData(), meta.size());
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << 0.25f << std::numeric_limits<float>::quiet_NaN();
    });
    CptVolAttributeColumn column;
    ASSERT_TRUE(readCptVolAttributes(m_context, path("v0001.att"), column));
    EXPECT_EQ(column.name.toStdString(), "Porosity");
    EXPECT_FLOAT_EQ(column.minimum, 0.1f);
    ASSERT_EQ(column.values.size(), 2u);
    EXPECT_EQ(column.values[0], 0.25f);
    EXPECT_TRUE(std::isnan(column.values[1]));
}
