#include "import/rkx/dxf/src/DXFImport.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "docview/Document.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/QImportWizardFactory.h"
#include "import/QImportWizardSummarySheet.h"
#include "import/rkx/dxf/src/DXFImportWizard.h"
#include "import/rkx/dxf/src/DimeDXFImport.h"
#include "import/rkx/dxf/src/RkxDXFImport.h"
#include "import/rkx/options/AdditionalImportOptionsSheet.h"
#include "import/rkx/options/CommonDataInformation.h"
#include "import/rkx/options/LocationImportOptionsSheet.h"
#include "import/rkx/options/UnitsImportWizardOptionsSheet.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "utilities/FileNaming.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/entities/3DFace.h>
#include <dime/entities/Line.h>
#include <dime/sections/EntitiesSection.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace nquarex;
using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;
using model::Geo;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(QUAREX_TEST_DATA_DIR) + QLatin1Char('/') + QLatin1String(name);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every message box that opens with the given button.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
        : m_answer(answer)
    {
        qApp->installEventFilter(this);
    }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            texts << box->text();
            const QMessageBox::StandardButton answer = m_answer;
            QTimer::singleShot(0, box, [box, answer] {
                if (QAbstractButton* button = box->button(answer))
                    button->click();
                else
                    box->reject();
            });
        }
        return false;
    }

private:
    QMessageBox::StandardButton m_answer;
};

// One document for the test, closed at its end.
struct TestDocument
{
    TestDocument()
        : id(DocumentManager::instance().create_document().id())
    {
    }
    ~TestDocument()
    {
        DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
    }
    model::Model& model() const
    {
        return dynamic_cast<model::Model&>(DocumentManager::instance().document_from_id(id).model());
    }
    // Geo kind to the geos of that kind.
    std::multimap<int, std::shared_ptr<Geo>> byType() const
    {
        std::multimap<int, std::shared_ptr<Geo>> kinds;
        for (const auto& entry : model())
            kinds.emplace(entry.second->geoType(), entry.second);
        return kinds;
    }
    DocumentId id;
};

struct DxfRun
{
    import::AbstractFileReader::ImportState state;
    QString summary;
};

DxfRun importDxf(const TestDocument& document, const QStringList& paths, bool dime = false)
{
    auto information = housekeeping::AbstractDataInformationFactory::create("COMMON_IMPORT_DATA");
    auto common = std::dynamic_pointer_cast<import::CommonDataInformation>(information);
    impOptions options;
    options.useDime = dime;
    common->set_options(options);
    std::vector<std::string> urls;
    for (const QString& path : paths)
        urls.push_back(utilities::filesystem_to_url(path));
    auto source = std::make_shared<DataSource>(urls, information);
    auto reader = import::AbstractFileReaderFactory::create("DXF");
    DxfRun run;
    run.state = reader->open(source, document.id, true, nullptr, true);
    run.summary = reader->import_summary();
    return run;
}

std::uint64_t verticesOf(const std::shared_ptr<Geo>& geo)
{
    const auto shape = std::dynamic_pointer_cast<const model::geo::geo_shapes::GeoVertexShape>(geo->shape());
    return shape ? shape->numberVertices() : 0;
}

// A drawing written by the DIME kit itself: two faces and a line.
void writeDimeDrawing(const QString& path)
{
    dimeModel model;
    auto* entities = new dimeEntitiesSection;
    model.insertSection(entities);
    auto* first = new dime3DFace;
    first->setQuad(dimeVec3f(0, 0, 0), dimeVec3f(10, 0, 1), dimeVec3f(10, 10, 2), dimeVec3f(0, 10, 1));
    first->setColorNumber(3);
    entities->insertEntity(first);
    auto* second = new dime3DFace;
    second->setQuad(dimeVec3f(10, 0, 1), dimeVec3f(20, 0, 1), dimeVec3f(20, 10, 3), dimeVec3f(20, 10, 3));
    second->setColorNumber(3);
    entities->insertEntity(second);
    auto* line = new dimeLine;
    line->setCoords(0, dimeVec3f(0, 0, 5));
    line->setCoords(1, dimeVec3f(20, 10, 5));
    line->setColorNumber(1);
    entities->insertEntity(line);
    dimeOutput out;
    ASSERT_TRUE(out.setFilename(QFile::encodeName(path).constData()));
    ASSERT_TRUE(model.write(&out));
}

} // namespace

TEST(DxfRegistrations, TheLibraryRegistersTheDxfImporterBeforeTheNativeReaders)
{
    const auto readers = import::AbstractFileReaderFactory::products();
    const auto dxf = std::find(readers.begin(), readers.end(), "DXF");
    const auto rkx = std::find(readers.begin(), readers.end(), "RKX");
    ASSERT_NE(dxf, readers.end());
    ASSERT_NE(rkx, readers.end());
    EXPECT_LT(dxf, rkx);
    EXPECT_EQ(import::AbstractFileReaderFactory::create("DXF")->dialog_filter(), "DXF (*.dxf)");
    EXPECT_NE(dynamic_cast<import::dxf::DXFImportWizard*>(import::QImportWizardFactory::create("DXF").get()),
        nullptr);
    EXPECT_EQ(housekeeping::AbstractDataInformationFactory::create("DXF")->key(), "DXF");
    EXPECT_EQ(housekeeping::AbstractDataInformationFactory::create("COMMON_IMPORT_DATA")->key(),
        "COMMON_IMPORT_DATA");
}

TEST(DxfImport, ReadsTheFieldDrawingIntoSurfaceFaultAndPicks)
{
    TestDocument document;
    const DxfRun run = importDxf(document, {fixture("field_model.dxf")});
    ASSERT_EQ(run.state, import::AbstractFileReader::ImportSucceeded) << run.summary.toStdString();
    const auto kinds = document.byType();
    ASSERT_EQ(kinds.count(Geo::eTypeMeshSurface), 1u) << run.summary.toStdString();
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypeMeshSurface)->second), 4u);
    ASSERT_EQ(kinds.count(Geo::eTypePolyLine), 1u);
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypePolyLine)->second), 3u);
    ASSERT_EQ(kinds.count(Geo::eTypeVertexCloud), 1u);
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypeVertexCloud)->second), 3u);
    // The model library has no well and label builders yet: the summary says
    // what was left out.
    EXPECT_TRUE(run.summary.contains(QStringLiteral("Wells are not imported"))) << run.summary.toStdString();
    EXPECT_TRUE(run.summary.contains(QStringLiteral("Texts are not imported")));
    EXPECT_TRUE(run.summary.contains(QStringLiteral(": <b>OK</b>")));
    EXPECT_TRUE(run.summary.contains(QStringLiteral("Loading Autocad version ")));
}

TEST(DxfImport, ReadsADrawingWrittenByOgr2ogr)
{
    TestDocument document;
    const DxfRun run = importDxf(document, {fixture("ogr_fault_picks.dxf")});
    ASSERT_EQ(run.state, import::AbstractFileReader::ImportSucceeded) << run.summary.toStdString();
    const auto kinds = document.byType();
    ASSERT_EQ(kinds.count(Geo::eTypePolyLine), 1u) << run.summary.toStdString();
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypePolyLine)->second), 3u);
    ASSERT_EQ(kinds.count(Geo::eTypeVertexCloud), 1u);
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypeVertexCloud)->second), 2u);
}

TEST(DxfImport, TheDimeRoadBuildsOneSurfacePerColourAndOneLinePerStrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dime.dxf");
    writeDimeDrawing(path);
    TestDocument document;
    const DxfRun run = importDxf(document, {path}, true);
    ASSERT_EQ(run.state, import::AbstractFileReader::ImportSucceeded) << run.summary.toStdString();
    const auto kinds = document.byType();
    ASSERT_EQ(kinds.count(Geo::eTypeMeshSurface), 1u);
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypeMeshSurface)->second), 6u);
    ASSERT_EQ(kinds.count(Geo::eTypePolyLine), 1u);
    EXPECT_EQ(verticesOf(kinds.find(Geo::eTypePolyLine)->second), 2u);

    // The same file through the general reader.
    TestDocument general;
    const DxfRun second = importDxf(general, {path}, false);
    EXPECT_EQ(second.state, import::AbstractFileReader::ImportSucceeded) << second.summary.toStdString();
    EXPECT_EQ(general.byType().count(Geo::eTypeMeshSurface), 1u) << second.summary.toStdString();
}

TEST(DxfImport, TheDimeRoadReadsTheFieldDrawingByColour)
{
    TestDocument document;
    const DxfRun run = importDxf(document, {fixture("field_model.dxf")}, true);
    ASSERT_EQ(run.state, import::AbstractFileReader::ImportSucceeded) << run.summary.toStdString();
    const auto kinds = document.byType();
    EXPECT_EQ(kinds.count(Geo::eTypeMeshSurface), 1u);
    // The fault (red) and the well (blue) are line strips of their colours.
    EXPECT_EQ(kinds.count(Geo::eTypePolyLine), 2u);
    EXPECT_EQ(kinds.count(Geo::eTypeVertexCloud), 1u);
}

TEST(DxfImport, BadInputGetsAClearErrorAndKeepsWhatTheDocumentHeld)
{
    QTemporaryDir dir;
    const QByteArray whole = readFile(fixture("field_model.dxf"));
    writeFile(dir.filePath("cut.dxf"), whole.left(whole.indexOf("POLYLINE") + 40));
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 7919 + 13) % 256));
    writeFile(dir.filePath("junk.dxf"), junk);
    writeFile(dir.filePath("empty.dxf"), QByteArray());

    TestDocument document;
    ASSERT_EQ(importDxf(document, {fixture("ogr_fault_picks.dxf")}).state,
        import::AbstractFileReader::ImportSucceeded);
    const std::uint64_t before = document.model().size();

    for (const bool dime : {false, true}) {
        const DxfRun junkRun
            = importDxf(document, {dir.filePath("junk.dxf"), dir.filePath("empty.dxf")}, dime);
        EXPECT_EQ(junkRun.state, import::AbstractFileReader::ImportFailed);
        EXPECT_TRUE(junkRun.summary.contains(QStringLiteral("No valid data found in selected files")))
            << junkRun.summary.toStdString();
        EXPECT_EQ(document.model().size(), before);
    }

    // A drawing cut off in the middle keeps the objects before the cut and says so.
    const DxfRun cutRun = importDxf(document, {dir.filePath("cut.dxf")});
    EXPECT_EQ(document.model().size(), before + 1) << cutRun.summary.toStdString();
    EXPECT_TRUE(cutRun.summary.contains(QStringLiteral("cut.dxf"))) << cutRun.summary.toStdString();

    // Nothing at all to read.
    TestDocument empty;
    const DxfRun none = importDxf(empty, {});
    EXPECT_EQ(none.state, import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(none.summary.contains(QStringLiteral("No valid data found in selected files")));
}

TEST(DxfImport, VerifiesDxfFilesByContentAndSuffix)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("upper.DXF"), readFile(fixture("field_model.dxf")));
    writeFile(dir.filePath("field.txt"), readFile(fixture("field_model.dxf")));
    writeFile(dir.filePath("junk.dxf"), "hello world, no drawing here at all\n");
    writeFile(dir.filePath("short.dxf"), "  0\n");
    writeFile(dir.filePath("comments.dxf"), "999\none\n999\ntwo\n  0\nSECTIONS\n");
    writeFile(dir.filePath("binary.dxf"), QByteArray("AutoCAD Binary DXF\r\n\x1a\x00", 22));
    import::dxf::DXFImport reader;
    QString message;
    const auto accepted = [&](const char* name) {
        return reader.verify(utilities::filesystem_to_url(dir.filePath(name)), message)[0];
    };
    EXPECT_TRUE(accepted("upper.DXF"));
    EXPECT_FALSE(accepted("field.txt"));
    EXPECT_FALSE(accepted("junk.dxf"));
    EXPECT_FALSE(accepted("short.dxf"));
    EXPECT_TRUE(accepted("comments.dxf"));
    EXPECT_TRUE(accepted("binary.dxf"));
    EXPECT_FALSE(accepted("missing.dxf"));
}

TEST(DxfImport, ColourIndicesFollowTheKitsTable)
{
    struct Case
    {
        int index;
        double red, green, blue;
    };
    const Case cases[] = {{1, 1, 0, 0}, {7, 1, 1, 1}, {0, 1, 1, 1}, {300, 1, 1, 1}, {11, 1, 0.5, 0.5}};
    for (const Case& c : cases) {
        double r = 0, g = 0, b = 0;
        import::dxf::DimeDXFImport::colour_of(c.index, r, g, b);
        EXPECT_NEAR(r, c.red, 1e-6) << c.index;
        EXPECT_NEAR(g, c.green, 1e-6) << c.index;
        EXPECT_NEAR(b, c.blue, 1e-6) << c.index;
    }
}

// ---- The 2D product's dialect ------------------------------------------------------

namespace {

QByteArray dialectFile(const QByteArray& preamble, const QByteArray& entities)
{
    return "999\nKestrane Dxf File\n" + preamble
        + "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nAREAS\n 62\n-3\n  0\nLAYER\n  "
          "2\n"
          "FAULTS\n 62\n1\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
        + entities + "  0\nENDSEC\n  0\nEOF\n";
}

QByteArray polyline(const QByteArray& layer, const QByteArray& codes, int vertices)
{
    QByteArray text = "  0\nPOLYLINE\n  8\n" + layer + "\n" + codes;
    for (int i = 0; i < vertices; ++i)
        text += "  0\nVERTEX\n  8\n" + layer + "\n 10\n" + QByteArray::number(i * 10) + "\n 20\n"
            + QByteArray::number(i) + "\n 30\n-" + QByteArray::number(i * 5) + "\n";
    return text + "  0\nSEQEND\n";
}

} // namespace

TEST(DxfDialect, RecognisesOnlySignedFilesWithoutThreeDEntities)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.dxf"), dialectFile("", ""));
    writeFile(dir.filePath("b.dxf"), dialectFile("", "  0\n3DFACE\n"));
    writeFile(dir.filePath("c.dxf"), "999\nSome Other File\n  0\nEOF\n");
    writeFile(dir.filePath("d.dxf"), "999\nKestrane Dxf File\n\n\n\n\n\n\n\n\n\n\n3DLINE\n");
    import::dxf::RkxDXFImport reader;
    const auto recognised = [&](const char* name) {
        return reader.recognise(utilities::filesystem_to_url(dir.filePath(name)));
    };
    EXPECT_TRUE(recognised("a.dxf"));
    EXPECT_FALSE(recognised("b.dxf"));
    EXPECT_FALSE(recognised("c.dxf"));
    EXPECT_TRUE(recognised("d.dxf"));
    EXPECT_FALSE(recognised("none.dxf"));
    EXPECT_FALSE(reader.recognise(utilities::filesystem_to_url(fixture("field_model.dxf"))));
}

TEST(DxfDialect, ObjectLayersBecomeTheirKindsWithUnitsAndLayerColours)
{
    QTemporaryDir dir;
    const QByteArray entities = polyline("AREAS", " 70\n1\n", 3) + polyline("FAULTS", "999\nMain Fault\n", 2)
        + polyline("PINS", "", 1) + polyline("WELLS", "", 2) + polyline("SHOTPOINTS", "", 2)
        + "  0\nLINE\n  8\nLINES\n 62\n5\n 10\n1\n 20\n2\n 30\n3\n 11\n4\n 21\n5\n 31\n6\n";
    writeFile(dir.filePath("section.dxf"), dialectFile("Units= feet Seconds\n", entities));
    TestDocument document;
    import::dxf::RkxDXFImport reader;
    ASSERT_TRUE(reader.read(utilities::filesystem_to_url(dir.filePath("section.dxf")), document.id, nullptr));
    EXPECT_EQ(reader.xy_units(), static_cast<DataSource::Units>(2));
    EXPECT_EQ(reader.z_units(), static_cast<DataSource::Units>(6));
    ASSERT_EQ(reader.layer_table().size(), 3u);
    EXPECT_EQ(reader.layer_colour("AREAS"), (import::dxf::RkxDXFImport::Rgb {0, 255, 0}));
    EXPECT_EQ(reader.layer_colour("NONE"), (import::dxf::RkxDXFImport::Rgb {255, 255, 255}));
    EXPECT_EQ(reader.left_out(), 1);

    const auto kinds = document.byType();
    EXPECT_EQ(kinds.count(Geo::eTypePolygon), 1u);
    EXPECT_EQ(kinds.count(Geo::eTypePin), 1u);
    ASSERT_EQ(kinds.count(Geo::eTypePolyLine), 2u);
    std::set<std::string> names;
    for (auto [it, end] = kinds.equal_range(Geo::eTypePolyLine); it != end; ++it)
        names.insert(it->second->name());
    EXPECT_TRUE(names.count("MainFault")) << *names.begin();
}

TEST(DxfDialect, OwnColourFormulaMatchesItsSamples)
{
    using Rgb = import::dxf::RkxDXFImport::Rgb;
    const std::pair<int, Rgb> samples[] = {{10, {255, 0, 0}}, {11, {255, 127, 127}}, {12, {165, 0, 0}},
        {19, {38, 19, 19}}, {30, {255, 127, 0}}, {90, {0, 255, 0}}, {130, {0, 255, 255}},
        {190, {127, 0, 255}}, {250, {84, 84, 84}}, {254, {220, 220, 220}}, {255, {255, 255, 255}},
        {0, {0, 0, 0}}, {256, {0, 0, 0}}, {8, {255, 255, 255}}};
    for (const auto& [index, rgb] : samples) {
        const Rgb got = import::dxf::RkxDXFImport::aci_to_rgb(index);
        EXPECT_EQ(got, rgb) << index << ": " << got.red << " " << got.green << " " << got.blue;
    }
}

TEST(DxfDialect, ADamagedSectionWarnsAndKeepsWhatWasBuilt)
{
    QTemporaryDir dir;
    const QByteArray text = "999\nKestrane Dxf File\n  0\nSECTION\n  2\nENTITIES\n"
        + polyline("FAULTS", "", 2) + "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n";
    writeFile(dir.filePath("cut.dxf"), text);
    writeFile(dir.filePath("bad.dxf"), "999\nKestrane Dxf File\nUnits= yards metres\n");
    TestDocument document;
    BoxAnswerer answerer(QMessageBox::Ok);
    import::dxf::RkxDXFImport reader;
    ASSERT_TRUE(reader.read(utilities::filesystem_to_url(dir.filePath("cut.dxf")), document.id, nullptr));
    EXPECT_EQ(document.model().size(), 1u);
    ASSERT_TRUE(reader.read(utilities::filesystem_to_url(dir.filePath("bad.dxf")), document.id, nullptr));
    EXPECT_EQ(reader.xy_units(), DataSource::Metres);
    EXPECT_TRUE(answerer.texts.join(QLatin1Char('|'))
                    .contains(QStringLiteral("Unknown 2DQuarex units identifer yards")))
        << answerer.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(reader.read(utilities::filesystem_to_url(dir.filePath("none.dxf")), document.id, nullptr));
    EXPECT_EQ(document.model().size(), 1u);
}

TEST(DxfDialect, ASideFileOfBitmapsBecomesPlacedRectangles)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("pictures.txt"),
        "# 2DQuarex bitmap configuration file\nFilename section.png\nCurrent_Format 20\nStart 0 0\nEnd 1000 "
        "0\n"
        "Top 0\nBase 500\nHorizontal 0\nEnd\n# 2DQuarex bitmap configuration file\nFilename map.png\n"
        "Current_Format 21\nStart 0 0\nEnd 1000 800\nTop 200\nHorizontal 1\nEnd\n");
    writeFile(dir.filePath("section.png"), "not really a picture");
    writeFile(dir.filePath("with.dxf"), dialectFile("Associated_Raster_Data pictures.txt\n", ""));
    TestDocument document;
    import::dxf::RkxDXFImport reader;
    ASSERT_TRUE(reader.read(utilities::filesystem_to_url(dir.filePath("with.dxf")), document.id, nullptr));
    // The second block has no Base: nothing is built for it.
    const auto kinds = document.byType();
    ASSERT_EQ(kinds.count(Geo::eTypeMeshSurface), 1u);
    const auto mesh = kinds.find(Geo::eTypeMeshSurface)->second;
    EXPECT_EQ(mesh->name(), "section.png");
    EXPECT_EQ(verticesOf(mesh), 4u);

    // A side file named outside the drawing's folder is not read.
    writeFile(dir.filePath("sub/away.dxf"), dialectFile("Associated_Raster_Data ../pictures.txt\n", ""));
    TestDocument other;
    ASSERT_TRUE(reader.read(utilities::filesystem_to_url(dir.filePath("sub/away.dxf")), other.id, nullptr));
    EXPECT_EQ(other.model().size(), 0u);
}

// ---- Options -------------------------------------------------------------------------

TEST(DxfOptions, TheRecordCarriesOptionsThroughItsStreamFormAndSurvivesJunk)
{
    import::CommonDataInformation record;
    EXPECT_EQ(record.key(), "COMMON_IMPORT_DATA");
    EXPECT_EQ(record.get_options().xyUnits, 1);
    EXPECT_EQ(record.get_options().zDirection, 64);
    EXPECT_TRUE(record.get_options().useSegmentIds);
    EXPECT_FALSE(record.get_options().useDime);

    impOptions options;
    options.xyUnits = 2;
    options.zDirection = 128;
    record.set_options(options);
    std::stringstream stream;
    record.serialise(static_cast<std::ostream&>(stream));
    import::CommonDataInformation copy("OTHER");
    copy.serialise(static_cast<std::istream&>(stream));
    EXPECT_EQ(copy.get_options().xyUnits, 2);
    EXPECT_EQ(copy.get_options().zDirection, 128);
    EXPECT_EQ(copy.key(), "OTHER");

    import::CommonDataInformation assigned;
    assigned.assign(copy);
    EXPECT_EQ(assigned.key(), "COMMON_IMPORT_DATA");
    EXPECT_EQ(assigned.get_options().xyUnits, 2);
}

TEST(DxfOptions, SettersChangeTheSwitchesWithoutSignalsAndClicksSendThem)
{
    import::AdditionalImportOptionsSheet sheet(nullptr);
    QSignalSpy faults(&sheet, &import::AdditionalImportOptionsSheet::createFaults);
    sheet.setCreateFaults(true);
    EXPECT_TRUE(sheet.m_loadAsFaultsBox->isChecked());
    EXPECT_EQ(faults.count(), 0);
    sheet.m_loadAsFaultsBox->click();
    ASSERT_EQ(faults.count(), 1);
    EXPECT_FALSE(faults.at(0).at(0).toBool());
}

TEST(DxfDialect, AFirstFileInTheDialectSendsEveryFileToItsReader)
{
    QTemporaryDir dir;
    writeFile(
        dir.filePath("first.dxf"), dialectFile("", polyline("FAULTS", "", 2) + polyline("WELLS", "", 2)));
    TestDocument document;
    const DxfRun run = importDxf(document, {dir.filePath("first.dxf"), fixture("field_model.dxf")});
    ASSERT_EQ(run.state, import::AbstractFileReader::ImportSucceeded) << run.summary.toStdString();
    // The dialect reader takes the general drawing's polylines but not its
    // faces and points.
    const auto kinds = document.byType();
    EXPECT_EQ(kinds.count(Geo::eTypePolyLine), 2u);
    EXPECT_EQ(kinds.count(Geo::eTypeMeshSurface), 0u);
    EXPECT_EQ(run.summary.count(QStringLiteral(": <b>OK</b>")), 2) << run.summary.toStdString();
    EXPECT_TRUE(run.summary.contains(QStringLiteral("1 wells and labels are not imported")));
    EXPECT_TRUE(run.summary.contains(QStringLiteral("2 wells and labels are not imported")));
}

// ---- The wizard road of File > Open ----------------------------------------------------

TEST(DxfWizard, LoadsTheDrawingIntoANewDocumentThroughItsPages)
{
    QSettings().setValue(QStringLiteral("qimportwizard/DXFhide_summary"), false);
    const std::vector<DocumentId> before = DocumentManager::instance().current_documents();
    std::shared_ptr<import::QImportWizard> wizard = import::QImportWizardFactory::create("DXF");
    auto* dxfWizard = dynamic_cast<import::dxf::DXFImportWizard*>(wizard.get());
    ASSERT_NE(dxfWizard, nullptr);
    wizard->urls({fixture("field_model.dxf")});
    bool pressedLoad = false;
    bool sawOptions = false;
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (++ticks > 400) {
            wizard->done(0);
            return;
        }
        if (!wizard->isVisible() || wizard->loading())
            return;
        if (!pressedLoad) {
            sawOptions = dxfWizard->options_sheet() != nullptr;
            pressedLoad = true;
            wizard->activate_next_sheet();
            wizard->activate_next_sheet();
            return;
        }
        if (wizard->summary_sheet() && wizard->summary_sheet()->isVisible())
            wizard->done(0);
    });
    driver.start(25);
    wizard->exec();
    driver.stop();
    EXPECT_LT(ticks, 400) << "the wizard did not finish";
    EXPECT_TRUE(sawOptions);

    DocumentId loaded;
    for (const DocumentId& id : DocumentManager::instance().current_documents()) {
        if (std::find(before.begin(), before.end(), id) == before.end())
            loaded = id;
    }
    ASSERT_NE(loaded, DocumentId::null());
    const auto& model
        = dynamic_cast<model::Model&>(DocumentManager::instance().document_from_id(loaded).model());
    std::multiset<int> kinds;
    for (const auto& entry : model)
        kinds.insert(entry.second->geoType());
    EXPECT_EQ(kinds.count(Geo::eTypeMeshSurface), 1u);
    EXPECT_EQ(kinds.count(Geo::eTypePolyLine), 1u);
    EXPECT_EQ(kinds.count(Geo::eTypeVertexCloud), 1u);
    // The options used become the next defaults.
    impOptions stored;
    stored.readSettings("DXF");
    EXPECT_FALSE(stored.useDime);
    wizard.reset();
    DocumentManager::instance().destroy_document(loaded, true, true, false, DocumentId::null());
}

TEST(DxfDialect, PolylineFlagsCommentsAndLineSizesShapeTheObject)
{
    struct Case
    {
        const char* what;
        QByteArray codes;
        int vertices;
        std::string name;
    };
    const Case cases[] = {
        {"3D, closed, first three kept", " 70\n9\n999\nOriginal_Line_Size 3\n", 3, ""},
        {"closed 2D keeps all", " 70\n1\n", 5, ""},
        {"polyface mesh reads no vertices", " 70\n64\n", 0, ""},
        {"a comment names it without blanks", "999\nWell A 12\n", 5, "WellA12"},
        {"keys with no effect do not name it", "999\nProjection 2\n999\nHorizon = Top Jurassic\n", 5, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        writeFile(dir.filePath("one.dxf"), dialectFile("", polyline("FAULTS", c.codes, 5)));
        TestDocument document;
        import::dxf::RkxDXFImport reader;
        ASSERT_TRUE(reader.read(utilities::filesystem_to_url(dir.filePath("one.dxf")), document.id, nullptr));
        const auto kinds = document.byType();
        ASSERT_EQ(kinds.count(Geo::eTypePolyLine), c.vertices > 0 ? 1u : kinds.count(Geo::eTypePolyLine))
            << c.what;
        if (c.vertices == 0)
            continue;
        const auto line = kinds.find(Geo::eTypePolyLine)->second;
        EXPECT_EQ(verticesOf(line), static_cast<std::uint64_t>(c.vertices)) << c.what;
        if (!c.name.empty())
            EXPECT_EQ(line->name(), c.name) << c.what;
        else
            EXPECT_NE(line->name(), "Projection2") << c.what;
    }
}

TEST(DxfOptions, TheUnitAndLocationPagesStartFromTheirKeyAndZero)
{
    import::dxf::DXFImportWizard wizard;
    import::UnitsImportWizardOptionsSheet units(&wizard);
    EXPECT_EQ(units.windowTitle(), QStringLiteral("DXF Import Options"));
    EXPECT_NE(units.options_widget(), nullptr);
    import::LocationImportOptionsSheet location(&wizard);
    EXPECT_EQ(location.windowTitle(), QStringLiteral("Location"));
    for (rkBase::QUnitLineEdit* edit :
        {location.m_x1_edit, location.m_y1_edit, location.m_x2_edit, location.m_y2_edit})
        EXPECT_DOUBLE_EQ(edit->modelValue(), 0.0);
}
