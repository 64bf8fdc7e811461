#include "exports/src/ExportDataInformation.h"
#include "exports/src/ExportDocumentSaver.h"
#include "exports/tests/ExportTestSupport.h"

#include "housekeeping/DataSource.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "housekeeping/DocumentManager.h"
#include "utilities/FileNaming.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::exports;

namespace {

// The smallest saver of the family, keyed as the plain options record so
// that buildDataInfo finds a record factory.
class PlainSaver : public ExportDocumentSaver
{
public:
    PlainSaver()
        : ExportDocumentSaver("ExportDataInformation")
    {
    }
    bool save_document(const std::vector<std::string>&, const docview::Document&, rkBase::AbstractProgress*) override
    {
        return false;
    }
    bool save_document(const std::string&, const docview::Document&, rkBase::AbstractProgress*) override
    {
        return false;
    }
    bool ok_to_save(const housekeeping::AbstractDocument&) const override { return false; }
    bool correct_save_name(QString&) override { return false; }

    using ExportDocumentSaver::fileWriteStatus;
    using ExportDocumentSaver::getUniqueGeoNames;

    // Rejects point clouds, as a saver of a line format would.
    bool rejectClouds = false;

protected:
    bool isValidGeo(const std::shared_ptr<model::Geo>& geo) const override
    {
        if (!ExportDocumentSaver::isValidGeo(geo))
            return false;
        return !(rejectClouds && std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(geo->shape()));
    }
};

class ExportSaverBase : public exports_test::DocumentFixture
{
};

int idOf(const std::shared_ptr<model::Geo>& geo)
{
    return static_cast<int>(geo->id().getId());
}

} // namespace

TEST_F(ExportSaverBase, TheFamilyWritesExactlyTheNineteenObjectKinds)
{
    PlainSaver saver;
    const std::set<std::string> expected { "Label", "FourDQuarexFractureSet", "ThreeDQuarexFractures",
        "CornerPtVolume", "Grid2", "MeshSurface", "Pin2", "Polygon", "PolyLine", "Post2", "Well", "TetraVolume",
        "StratColumn", "VertexCloud", "PointReferencedImage", "NonReferencedImage", "HorizontalImage", "SegyImage",
        "VerticalImage" };
    EXPECT_EQ(saver.supported_types(), expected);
}

TEST_F(ExportSaverBase, SharedNamesGetTheObjectIdWhileOwnNamesStay)
{
    docview::Document& document = newDocument();
    const auto a = addLine(document, "Fault");
    const auto b = addLine(document, "Fault");
    const auto c = addLine(document, "Horizon");
    // A name that looks like a generated one is not compared with them.
    const auto d = addLine(document, "Fault_" + std::to_string(idOf(b)));
    const auto lower = addLine(document, "fault");

    PlainSaver saver;
    std::vector<std::shared_ptr<model::Geo>> geos;
    std::map<int, QString> names;
    saver.getUniqueGeoNames({ idOf(a), idOf(b), idOf(c), idOf(d), idOf(lower) }, geos, names);

    ASSERT_EQ(geos.size(), 5u);
    EXPECT_EQ(geos[0], a);
    EXPECT_EQ(geos[2], c);
    EXPECT_EQ(names[idOf(a)], QStringLiteral("Fault_%1").arg(idOf(a)));
    EXPECT_EQ(names[idOf(b)], QStringLiteral("Fault_%1").arg(idOf(b)));
    EXPECT_EQ(names[idOf(c)], QStringLiteral("Horizon"));
    EXPECT_EQ(names[idOf(d)], names[idOf(b)]);
    EXPECT_EQ(names[idOf(lower)], QStringLiteral("fault"));
}

TEST_F(ExportSaverBase, RepeatedUnknownAndRejectedIdsAreHandled)
{
    docview::Document& document = newDocument();
    const auto line = addLine(document, "Fault");
    const auto cloud = addCloud(document, "Points");

    PlainSaver saver;
    saver.rejectClouds = true;
    std::vector<std::shared_ptr<model::Geo>> geos;
    std::map<int, QString> names { { 99999, QStringLiteral("kept") } };
    saver.getUniqueGeoNames({ idOf(line), idOf(line), idOf(cloud), 99998 }, geos, names);

    // The same id twice is the object twice but one user of its name.
    ASSERT_EQ(geos.size(), 2u);
    EXPECT_EQ(geos[0], line);
    EXPECT_EQ(geos[1], line);
    EXPECT_EQ(names[idOf(line)], QStringLiteral("Fault"));
    EXPECT_EQ(names.count(idOf(cloud)), 0u);
    EXPECT_EQ(names.count(99998), 0u);
    // Entries of the caller are never removed.
    EXPECT_EQ(names[99999], QStringLiteral("kept"));
}

TEST_F(ExportSaverBase, FileWriteStatusRaisesOnlyTheFlagsThatApply)
{
    QTemporaryDir folder;
    const std::string existing = folder.filePath(QStringLiteral("there.txt")).toStdString();
    {
        QFile file(QString::fromStdString(existing));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::string missing = folder.filePath(QStringLiteral("new ü.txt")).toStdString();
    const std::string unreachable = folder.filePath(QStringLiteral("no/such/folder.txt")).toStdString();

    struct Case {
        std::vector<std::string> files;
        bool result, exists, notWritable, notCreatable;
    };
    const Case cases[] = {
        { {}, true, false, false, false },
        { { existing }, false, true, false, false },
        { { missing }, true, false, false, false },
        { { unreachable }, false, false, false, true },
        { { unreachable, existing }, false, true, false, true },
    };
    for (const Case& c : cases) {
        bool exists = false, notWritable = false, notCreatable = false;
        EXPECT_EQ(PlainSaver::fileWriteStatus(c.files, exists, notWritable, notCreatable), c.result);
        EXPECT_EQ(exists, c.exists);
        EXPECT_EQ(notWritable, c.notWritable);
        EXPECT_EQ(notCreatable, c.notCreatable);
    }
    // The probe leaves nothing behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));

    QFile::setPermissions(QString::fromStdString(existing), QFile::ReadOwner);
    bool exists = false, notWritable = false, notCreatable = false;
    if (!QFileInfo(QString::fromStdString(existing)).isWritable()) {
        EXPECT_FALSE(PlainSaver::fileWriteStatus({ existing }, exists, notWritable, notCreatable));
        EXPECT_TRUE(exists);
        EXPECT_TRUE(notWritable);
    }
    // A flag raised before the call makes the answer false.
    exists = true;
    notWritable = notCreatable = false;
    EXPECT_FALSE(PlainSaver::fileWriteStatus({}, exists, notWritable, notCreatable));
}

TEST_F(ExportSaverBase, BuildDataInfoReplacesTheDocumentsExportSource)
{
    docview::Document& document = newDocument();
    const auto line = addLine(document, "Fault");
    housekeeping::DocumentManager::instance().current_document(document.id());

    PlainSaver saver;
    const QString target = QDir::temp().filePath(QStringLiteral("out.txt"));
    saver.buildDataInfo(target, { idOf(line) }, { "Fault" }, { "Age" });
    const auto first = document.dataExport();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->url(), utilities::filesystem_to_url(target.toStdString()));
    const auto record = std::dynamic_pointer_cast<ExportDataInformation>(first->data_information());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->key(), "ExportDataInformation");
    EXPECT_EQ(record->selectedGeoIds(), std::vector<model::GeoId> { line->id() });
    EXPECT_EQ(record->selectedGeoNames(), std::vector<std::string> { "Fault" });
    EXPECT_EQ(record->selectedAttributeNames(), std::vector<std::string> { "Age" });

    saver.buildDataInfo(target, {}, {}, {});
    ASSERT_NE(document.dataExport(), first);
    const auto empty = std::dynamic_pointer_cast<ExportDataInformation>(document.dataExport()->data_information());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->selectedGeoIds().empty());
}

TEST_F(ExportSaverBase, AZeroIdIsLoggedAndKeptInPlace)
{
    docview::Document& document = newDocument();
    housekeeping::DocumentManager::instance().current_document(document.id());
    exports_test::LogWatch log;
    PlainSaver saver;
    saver.buildDataInfo(QStringLiteral("/tmp/x.txt"), { 0, 3 }, {}, {});
    const auto record = std::dynamic_pointer_cast<ExportDataInformation>(document.dataExport()->data_information());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->selectedGeoIds(), (std::vector<model::GeoId> { model::GeoId::null(), model::GeoIdFromInteger(3) }));
    EXPECT_EQ(log.count("geoid != model::GeoId::null()"), 1);
}
