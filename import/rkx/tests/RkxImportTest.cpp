#include "import/rkx/src/RKXImport.h"
#include "base/qt/archives/RKZip.h"
#include "docview/Document.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/QImportWizardFactory.h"
#include "import/QImportWizardSummarySheet.h"
#include "import/rkx/rkx_1_2/src/BaseRKXParser.h"
#include "import/rkx/rkx_1_2/src/RKXParser1_2.h"
#include "import/rkx/rkx_1_2/src/RKXParserContext.h"
#include "import/rkx/src/QuarexCloneTask.h"
#include "import/rkx/src/RKXImportWizard.h"
#include "import/rkx/src/SAXAttributeValueFinder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/db/DBWriter.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "platform/xferlib/BString.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "import/rkx/src/RKXImportException.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <sstream>

#include <gtest/gtest.h>

#include <set>

using namespace nquarex;
using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

docview::Document& newDocument()
{
    return dynamic_cast<docview::Document&>(DocumentManager::instance().create_document());
}

model::Model& modelOf(const DocumentId& id)
{
    return dynamic_cast<model::Model&>(DocumentManager::instance().document_from_id(id).model());
}

// A document with a point cloud and a line, saved as the project "name" in
// the folder: "name.quarex" beside "name.quarexd" with the model store.
std::set<std::uint64_t> saveProject(const QString& folder, const QString& name)
{
    docview::Document& document = newDocument();
    const DocumentId id = document.id();
    auto cloud = model::builder::VertexCloudBuilder::create(id);
    cloud->start(model::GeoId::null());
    cloud->setName("Dip data");
    cloud->insert_vertex(1.0, 2.0, -3.0);
    cloud->insert_vertex(4.0, 5.0, -6.0);
    cloud->finish();
    auto line = model::builder::PolylineBuilder::create(id);
    line->start(model::GeoId::null());
    line->setName("Fault F1");
    line->insert_vertex(0.0, 0.0, 0.0);
    line->insert_vertex(10.0, 0.0, -100.0);
    line->finish();

    model::Model& model = modelOf(id);
    std::set<std::uint64_t> ids;
    for (const auto& entry : model)
        ids.insert(entry.first.getId());
    const QString project = folder + QLatin1Char('/') + name + QStringLiteral(".quarexd/");
    QDir().mkpath(project);
    model::db::DBWriter writer(model, project, nullptr);
    const bool ok = writer.configure(false) && writer.saveDocumentSettings() && writer.saveAllGeos()
        && writer.saveSets() && writer.saveGuideLineSets() && writer.saveCubes() && writer.saveConnections()
        && writer.finalize(false);
    EXPECT_TRUE(ok) << writer.context().summary().toStdString();
    const QByteArray index
        = "<?xml version=\"1.0\"?>\n<!DOCTYPE RKX>\n<RKX majorVersion=\"2\" minorVersion=\"2\" "
          "creator=\"test\"/>\n";
    writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".quarex"), index);
    writeFile(project + QStringLiteral("index.quarex"), index);
    DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
    return ids;
}

std::shared_ptr<DataSource> sourceOf(const QString& path, const std::string& key)
{
    return std::make_shared<DataSource>(
        utilities::filesystem_to_url(path), housekeeping::AbstractDataInformationFactory::create(key));
}

} // namespace

TEST(RkxRegistrations, TheLibraryRegistersItsReadersWizardsRecordsAndTopParser)
{
    const auto readers = import::AbstractFileReaderFactory::products();
    for (const char* key : {"RKX", "QUAREX"}) {
        EXPECT_NE(std::find(readers.begin(), readers.end(), key), readers.end()) << key;
        EXPECT_EQ(import::AbstractFileReaderFactory::create(key)->name(), "RKX");
        EXPECT_EQ(housekeeping::AbstractDataInformationFactory::create(key)->key(), key);
        EXPECT_NE(
            dynamic_cast<import::rkx::RKXImportWizard*>(import::QImportWizardFactory::create(key).get()),
            nullptr);
    }
    // Every schema version, known or not, is read by the one top-level reader.
    for (const char* version : {"1.2", "1.6", "1.0", ""})
        EXPECT_NE(dynamic_cast<import::rkx::RKXParser1_2*>(
                      import::rkx::AbstractRKXParserFactory::create(version).get()),
            nullptr);
}

TEST(RkxImport, VerifiesBySuffixWithCaseAndOffersOneFilter)
{
    import::rkx::RKXImport reader;
    QString message;
    EXPECT_TRUE(reader.verify("file:///data/model.rkx", message)[0]);
    EXPECT_TRUE(reader.verify("file:///data/p.quarex", message)[0]);
    EXPECT_TRUE(reader.verify("file:///data/p.quarexz", message)[0]);
    EXPECT_FALSE(reader.verify("file:///data/model.RKX", message)[0]);
    EXPECT_FALSE(reader.verify("file:///data/model.dxf", message)[0]);
    EXPECT_EQ(reader.dialog_filter(), "RKX Format (*.rkx *.quarex *.quarexz)");
    EXPECT_EQ(reader.supported_extentions(), (std::vector<std::string> {"rkx", "quarex", "quarexz"}));
}

TEST(RkxProject, ReopensASavedProjectWithTheSameObjects)
{
    QTemporaryDir dir;
    const std::set<std::uint64_t> saved = saveProject(dir.path(), QStringLiteral("demo"));
    ASSERT_EQ(saved.size(), 2u);

    for (const QString& opened : {dir.filePath("demo.quarex"), dir.filePath("demo.quarexd"),
             dir.filePath("demo.quarexd/index.quarex")}) {
        docview::Document& document = newDocument();
        const DocumentId id = document.id();
        auto reader = import::AbstractFileReaderFactory::create("QUAREX");
        const auto state = reader->open(sourceOf(opened, "QUAREX"), id, false, nullptr, false);
        EXPECT_EQ(state, import::AbstractFileReader::ImportSucceeded)
            << opened.toStdString() << reader->import_summary().toStdString();
        std::set<std::uint64_t> loaded;
        std::set<std::string> names;
        for (const auto& entry : modelOf(id)) {
            loaded.insert(entry.first.getId());
            names.insert(entry.second->name());
        }
        EXPECT_EQ(loaded, saved) << opened.toStdString();
        EXPECT_EQ(names, (std::set<std::string> {"Dip data", "Fault F1"}));
        DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
    }
}

TEST(RkxProject, AMissingProjectFolderFailsWithItsPathAndLeavesTheDocumentAlone)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("lost.quarex"), "<RKX majorVersion=\"2\"/>");
    docview::Document& document = newDocument();
    const DocumentId id = document.id();
    import::rkx::RKXImport reader;
    EXPECT_EQ(reader.open(sourceOf(dir.filePath("lost.quarex"), "QUAREX"), id, false, nullptr, false),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(reader.import_summary().contains(QStringLiteral("Failed to locate .quarexd folder")));
    EXPECT_TRUE(reader.import_summary().contains(dir.filePath("lost.quarexd")));
    EXPECT_EQ(modelOf(id).size(), 0u);
    DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
}

TEST(RkxProject, AStoreOfJunkFailsWithoutLosingWhatTheDocumentHeld)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("junk.quarex"), QByteArray("\x01\x02 not xml", 11));
    writeFile(dir.filePath("junk.quarexd/db/CURRENT"), QByteArray("\xff\xfe\x00garbage", 10));
    writeFile(dir.filePath("junk.quarexd/db/MANIFEST-000001"), QByteArray(300, '\x07'));
    docview::Document& document = newDocument();
    const DocumentId id = document.id();
    auto cloud = model::builder::VertexCloudBuilder::create(id);
    cloud->start(model::GeoId::null());
    cloud->insert_vertex(1.0, 1.0, 1.0);
    cloud->finish();
    import::rkx::RKXImport reader;
    EXPECT_EQ(reader.open(sourceOf(dir.filePath("junk.quarex"), "QUAREX"), id, true, nullptr, true),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(reader.import_summary().contains(QStringLiteral("Errors")))
        << reader.import_summary().toStdString();
    EXPECT_EQ(modelOf(id).size(), 1u);
    DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
}

TEST(RkxArchive, AnArchiveWithoutModelDataOrNoArchiveAtAllFails)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("junk.rkx"), QByteArray("PK\x03\x04 broken zip", 16));
    writeFile(dir.filePath("content/readme.txt"), "no model here");
    rkBase::RKZip zip;
    ASSERT_TRUE(zip.create(dir.filePath("empty.rkx")));
    ASSERT_TRUE(zip.addFolder(dir.filePath("content"), nullptr, nullptr));
    zip.close();

    docview::Document& document = newDocument();
    const DocumentId id = document.id();
    import::rkx::RKXImport junk;
    EXPECT_EQ(junk.open(sourceOf(dir.filePath("junk.rkx"), "RKX"), id, false, nullptr, false),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(junk.import_summary().contains(QStringLiteral("Failed to load RKX file.")));
    import::rkx::RKXImport empty;
    EXPECT_EQ(empty.open(sourceOf(dir.filePath("empty.rkx"), "RKX"), id, false, nullptr, false),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(
        empty.import_summary().contains(QStringLiteral("No model data was found in the given RKX file.")));
    QFile::copy(dir.filePath("empty.rkx"), dir.filePath("project.quarexz"));
    import::rkx::RKXImport archive;
    EXPECT_EQ(archive.open(sourceOf(dir.filePath("project.quarexz"), "RKX"), id, false, nullptr, false),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(archive.import_summary().contains(
        QStringLiteral("A project archive (.quarexz) is restored before its project is read")));
    EXPECT_EQ(modelOf(id).size(), 0u);
    DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
}

TEST(RkxArchive, AModelFileWithoutElementParsersFailsWithTheRegistryMessage)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("content/model/main.xml"),
        "<?xml version=\"1.0\"?>\n<GeoList schemaVersion=\"1.6\">\n  <PolyLine id=\"3\" "
        "name=\"a\"/>\n</GeoList>\n");
    rkBase::RKZip zip;
    ASSERT_TRUE(zip.create(dir.filePath("model.rkx")));
    ASSERT_TRUE(zip.addFolder(dir.filePath("content"), nullptr, nullptr));
    zip.close();
    docview::Document& document = newDocument();
    const DocumentId id = document.id();
    import::rkx::RKXImport reader;
    EXPECT_EQ(reader.open(sourceOf(dir.filePath("model.rkx"), "RKX"), id, false, nullptr, false),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(reader.import_summary().contains(QStringLiteral(
        "A program exception was caught while loading file: Abstract factory has no registered "
        "concrete factory classes. Please contact Kestrane with a bug-report.")))
        << reader.import_summary().toStdString();
    DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
}

TEST(RkxParser, AFileWithAnotherRootReadsNothingAndBrokenXmlFailsWithItsLine)
{
    QTemporaryDir dir;
    import::rkx::RKXImport init; // sets Xerces up for the parser
    writeFile(dir.filePath("other/main.xml"), "<?xml version=\"1.0\"?>\n<Other><Geo/></Other>\n");
    import::rkx::RKXParser1_2 parser;
    EXPECT_TRUE(parser.parse(utilities::filesystem_to_url(dir.filePath("other/main.xml")), "1.3", nullptr));
    EXPECT_EQ(parser.summary(), "Details: <ul><li>Found RKX Version1.3</li>\n</ul>");
    auto* context = dynamic_cast<import::rkx::RKXParserContext*>(parser.context());
    ASSERT_NE(context, nullptr);
    EXPECT_DOUBLE_EQ(context->m_versionNumber, 1.3);

    writeFile(dir.filePath("broken/main.xml"), "<?xml version=\"1.0\"?>\n<Other>\n  <a>\n");
    import::rkx::RKXParser1_2 broken;
    EXPECT_FALSE(broken.parse(utilities::filesystem_to_url(dir.filePath("broken/main.xml")), "x", nullptr));
    EXPECT_NE(broken.summary().find("Error parsing XML model data at line "), std::string::npos)
        << broken.summary();
    EXPECT_DOUBLE_EQ(dynamic_cast<import::rkx::RKXParserContext*>(broken.context())->m_versionNumber, 0.0);
}

TEST(RkxParser, FindsTheFirstSchemaVersionAndThrowsOnMalformedFiles)
{
    QTemporaryDir dir;
    import::rkx::RKXImport init;
    writeFile(dir.filePath("a.xml"), "<GeoList schemaVersion=\"1.5\"><set schemaVersion=\"9\"/></GeoList>");
    writeFile(dir.filePath("b.xml"), "<GeoList/>");
    writeFile(dir.filePath("c.xml"), "<GeoList <<");
    using import::rkx::SAXAttributeValueFinder;
    EXPECT_EQ(SAXAttributeValueFinder::attribute_value(dir.filePath("a.xml").toStdString(), "schemaVersion"),
        "1.5");
    EXPECT_EQ(
        SAXAttributeValueFinder::attribute_value(dir.filePath("b.xml").toStdString(), "schemaVersion"), "");
    EXPECT_THROW(
        SAXAttributeValueFinder::attribute_value(dir.filePath("c.xml").toStdString(), "schemaVersion"),
        xercesc::SAXParseException);
}

TEST(RkxContext, SummaryListsIgnoredThingsOnceAndKeepsTheFirstIdentifiers)
{
    import::rkx::RKXParserContext context;
    context.setHtmlFlag(true);
    context.register_id(model::GeoId::build(5), model::GeoId::build(50));
    context.register_id(model::GeoId::build(5), model::GeoId::build(51));
    context.register_id(model::GeoId::build(6), model::GeoId::null());
    EXPECT_EQ(context.find_id(model::GeoId::build(5)), model::GeoId::build(50));
    EXPECT_EQ(context.find_id(model::GeoId::build(6)), model::GeoId::null());
    context.register_parent_set_id(model::GeoId::build(70), model::GeoId::null());
    EXPECT_EQ(context.newTopLevelSets().size(), 1);
    context.register_renamed_property("Direction", "lineation direction");
    EXPECT_EQ(context.find_new_property_name("Direction"), "lineation direction");
    EXPECT_EQ(context.find_new_property_name("Dip"), "Dip");

    xferlib::BString text;
    EXPECT_FALSE(context.getImportWarning(text));
    for (int i = 0; i < 3; ++i)
        context.register_unsupported_geo_type("Horizon3");
    context.register_comment("Found RKX Version1.6");
    context.history("Quarex", "2.2", "n", "u", "today");
    ASSERT_TRUE(context.getImportWarning(text));
    EXPECT_EQ(text.stdString(),
        "Some objects or properties are not supported and were ignored.\nOverwriting the file will result in "
        "permanent loss of data.\n<ul><li>Unknown object types: Horizon3, </ul><hr />Details: <ul><li>Found "
        "RKX "
        "Version1.6</li>\n<li>Last saved by Quarex (2.2) on today</li>\n</ul>");
}

TEST(RkxWizard, ChoosesTheProjectRoadAndTheIndexBesideTheFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("P.quarex"), "<RKX/>");
    writeFile(dir.filePath("P.quarexd/index.quarex"), "<RKX/>");
    writeFile(dir.filePath("Q.quarexd/INDEX.QUAREX"), "<RKX/>");
    using import::rkx::RkxWizardLoaderSheet;
    std::string url = utilities::filesystem_to_url(dir.filePath("P.quarexd/index.quarex"));
    EXPECT_EQ(RkxWizardLoaderSheet::key_for("RKX", url), "QUAREX");
    EXPECT_EQ(url, utilities::filesystem_to_url(dir.filePath("P.quarex")));
    // Without an index beside the folder the copy inside it is read.
    url = utilities::filesystem_to_url(dir.filePath("Q.quarexd/INDEX.QUAREX"));
    EXPECT_EQ(RkxWizardLoaderSheet::key_for("RKX", url), "QUAREX");
    EXPECT_EQ(url, utilities::filesystem_to_url(dir.filePath("Q.quarexd/INDEX.QUAREX")));
    url = utilities::filesystem_to_url(dir.filePath("P.quarexd"));
    EXPECT_EQ(RkxWizardLoaderSheet::key_for("RKX", url), "QUAREX");
    url = utilities::filesystem_to_url(dir.filePath("model.rkx"));
    EXPECT_EQ(RkxWizardLoaderSheet::key_for("RKX", url), "RKX");
}

TEST(RkxProject, ACloneLeavesSetsCubesArchivesAndLocksBehind)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("P.quarexd");
    for (const char* name : {"index.quarex", "lockfile", "db/LOCK", "db/CURRENT", "db/000005.ldb", ".hidden",
             "geos/1.bin", "sets/s.bin", "geos/cubes/c.bin", "archives/a.quarexz", "notes.INF", "x.DS_Store"})
        writeFile(project + QLatin1Char('/') + QLatin1String(name), name);
    import::rkx::QuarexCloneTask task(DocumentId::null(), project);
    std::vector<int> progress;
    QObject::connect(&task, &model::mdl_utilities::Task::progress_changed,
        [&progress](int percent) { progress.push_back(percent); });
    task.compute();
    ASSERT_TRUE(task.successful()) << task.get_fail_message().toStdString();
    QStringList copied;
    const QString clone = task.cloneFolder()->path();
    QDirIterator it(clone, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        copied << QDir(clone).relativeFilePath(it.next());
    copied.sort();
    EXPECT_EQ(copied.join(QLatin1Char(' ')).toStdString(),
        ".hidden db/000005.ldb db/CURRENT geos/1.bin index.quarex");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
}

// ---- Parser framework ----------------------------------------------------------------

namespace {

class ProbeParser : public import::rkx::BaseRKXParser
{
public:
    std::shared_ptr<BaseRKXParser> startElement(const XMLCh*, const xercesc::Attributes& attributes) override
    {
        XMLCh* value = create_xerces_string("v");
        XMLCh* id = create_xerces_string("id");
        XMLCh* absent = create_xerces_string("absent");
        integers.push_back(integer_from_attributes(value, attributes));
        booleans.push_back(boolean_from_attributes(value, attributes));
        reals.push_back(float64_from_attributes(value, attributes));
        texts.push_back(string_from_attributes(value, attributes));
        ids.push_back(id_from_attributes(id, attributes));
        absentInteger = integer_from_attributes(absent, attributes);
        absentText = string_from_attributes(absent, attributes);
        absentId = id_from_attributes(absent, attributes);
        release_xerces_string(value);
        release_xerces_string(id);
        release_xerces_string(absent);
        return nullptr;
    }
    bool endElement(const XMLCh*) override { return false; }
    void characters(const XMLCh*, unsigned int) override { }

    std::vector<int> integers;
    std::vector<bool> booleans;
    std::vector<double> reals;
    std::vector<std::string> texts;
    std::vector<model::GeoId> ids;
    int absentInteger = -1;
    std::string absentText = "x";
    model::GeoId absentId = model::GeoId::build(9);
};

class ProbeHandler : public xercesc::DefaultHandler
{
public:
    explicit ProbeHandler(ProbeParser& parser)
        : m_parser(parser)
    {
    }
    void startElement(const XMLCh* const, const XMLCh* const name, const XMLCh* const,
        const xercesc::Attributes& attributes) override
    {
        m_parser.startElement(name, attributes);
    }

private:
    ProbeParser& m_parser;
};

class TestRegistry : public import::rkx::TRKXParserFactory<TestRegistry, import::rkx::BaseRKXParser>
{
public:
    static constexpr const char* factory_name = "TestRegistry";
    static void reset()
    {
        registry().clear();
        registry_str().clear();
        default_product().clear();
    }

protected:
    using TRKXParserFactory::TRKXParserFactory;
};

template<int N>
class Numbered : public ProbeParser
{
};

} // namespace

TEST(RkxParserFramework, ConvertsAttributeValuesLikeTheCLibrary)
{
    import::rkx::RKXImport init;
    QTemporaryDir dir;
    writeFile(dir.filePath("values.xml"),
        "<r><a v=\"12abc\" id=\"42\"/><a v=\"abc\" id=\"x\"/><a v=\"2\" id=\"7\"/><a v=\"1e3\"/>"
        "<a v=\"true\" id=\"-3\"/></r>");
    ProbeParser parser;
    ProbeHandler handler(parser);
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setContentHandler(&handler);
    reader->parse(dir.filePath("values.xml").toStdString().c_str());
    // The root carries no attributes.
    EXPECT_EQ(parser.integers, (std::vector<int> {0, 12, 0, 2, 1, 0}));
    EXPECT_EQ(parser.booleans, (std::vector<bool> {false, true, false, true, true, false}));
    EXPECT_DOUBLE_EQ(parser.reals[4], 1000.0);
    EXPECT_DOUBLE_EQ(parser.reals[1], 12.0);
    EXPECT_EQ(parser.texts[2], "abc");
    EXPECT_EQ(parser.ids[1], model::GeoId::build(42));
    EXPECT_EQ(parser.ids[2], model::GeoId::null());
    EXPECT_EQ(parser.absentInteger, 0);
    EXPECT_EQ(parser.absentText, "");
    EXPECT_EQ(parser.absentId, model::GeoId::null());
}

TEST(RkxParserFramework, RegistriesFallBackToTheirDefaultAndReportWhatIsMissing)
{
    using import::rkx::TRKXConcreteParserFactory;
    TestRegistry::reset();
    EXPECT_THROW(
        try { TestRegistry::create("1.2"); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                "Abstract factory has no registered concrete factory classes. Please contact Kestrane with a "
                "bug-report.");
            throw;
        },
        std::runtime_error);
    {
        const TRKXConcreteParserFactory<TestRegistry, Numbered<2>> v12("1.2", false);
        const TRKXConcreteParserFactory<TestRegistry, Numbered<5>> v15("1.5", false);
        // Without a default: create() makes the smallest key's product, an unknown key fails.
        EXPECT_NE(dynamic_cast<Numbered<2>*>(TestRegistry::create().get()), nullptr);
        try {
            TestRegistry::create("1.7");
            ADD_FAILURE();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                "Abstract factory 'TestRegistry' does not have the required product name '1.7' registered. "
                "Please "
                "contact Kestrane with a bug-report");
        }
        try {
            const TRKXConcreteParserFactory<TestRegistry, Numbered<2>> twice("1.2", false);
            ADD_FAILURE();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                "Two products with name '1.2' are attempting to register with abstract factory "
                "'TestRegistry'. "
                "Please contact Kestrane with a bug-report.");
        }
        const TRKXConcreteParserFactory<TestRegistry, Numbered<4>> v14("1.4", true);
        const TRKXConcreteParserFactory<TestRegistry, Numbered<6>> v16("1.6", true);
        // The later default wins; unknown and empty keys get it.
        EXPECT_NE(dynamic_cast<Numbered<6>*>(TestRegistry::create("1.7").get()), nullptr);
        EXPECT_NE(dynamic_cast<Numbered<6>*>(TestRegistry::create("").get()), nullptr);
        EXPECT_NE(dynamic_cast<Numbered<4>*>(TestRegistry::create("1.4").get()), nullptr);
        std::unique_ptr<import::rkx::BaseRKXParser> owned(TestRegistry::create_unmanaged("1.5"));
        EXPECT_NE(dynamic_cast<Numbered<5>*>(owned.get()), nullptr);
        EXPECT_EQ(TestRegistry::products(), (std::vector<std::string> {"1.2", "1.5", "1.4", "1.6"}));
    }
    TestRegistry::reset();
}

TEST(RkxParserFramework, TheImportExceptionLogsItsDescription)
{
    import::rkx::RKXImportException error(7014, std::string("Failed to get the appropriate geometric parser"),
        __FILE__, __LINE__, "model.rkx", "VertexList");
    const import::rkx::RKXImportException copy(error);
    std::ostringstream log;
    copy.log_information(log);
    const std::string text = log.str();
    EXPECT_NE(text.find("model.rkx"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - std::string("Error, descriptionVertexList\n").size()),
        "Error, descriptionVertexList\n");
}

TEST(RkxWizard, OpensASavedProjectIntoANewDocument)
{
    QTemporaryDir dir;
    const std::set<std::uint64_t> saved = saveProject(dir.path(), QStringLiteral("demo"));
    QSettings().setValue(QStringLiteral("qimportwizard/RKXhide_summary"), false);
    const std::vector<DocumentId> before = DocumentManager::instance().current_documents();
    std::shared_ptr<import::QImportWizard> wizard = import::QImportWizardFactory::create("RKX");
    wizard->urls({dir.filePath("demo.quarex")});
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (++ticks > 400
            || (wizard->isVisible() && !wizard->loading() && wizard->summary_sheet()
                && wizard->summary_sheet()->isVisible()))
            wizard->done(0);
    });
    driver.start(25);
    wizard->exec();
    driver.stop();
    EXPECT_LT(ticks, 400) << "the wizard did not finish";
    DocumentId loaded;
    for (const DocumentId& id : DocumentManager::instance().current_documents()) {
        if (std::find(before.begin(), before.end(), id) == before.end())
            loaded = id;
    }
    ASSERT_NE(loaded, DocumentId::null());
    // The document adds its symbol tables when it is rebuilt after the
    // load; the saved objects are all there under their identifiers.
    std::set<std::uint64_t> ids;
    for (const auto& entry : modelOf(loaded))
        ids.insert(entry.first.getId());
    EXPECT_TRUE(std::includes(ids.begin(), ids.end(), saved.begin(), saved.end()));
    wizard.reset();
    DocumentManager::instance().destroy_document(loaded, true, true, false, DocumentId::null());
}

TEST(RkxArchive, AMalformedModelFileFailsInTheVersionSearchWithoutTouchingTheDocument)
{
    QTemporaryDir dir;
    writeFile(
        dir.filePath("content/main.xml"), "<?xml version=\"1.0\"?>\n<GeoList <<< schemaVersion=\"1.6\">");
    rkBase::RKZip zip;
    ASSERT_TRUE(zip.create(dir.filePath("bad.rkx")));
    ASSERT_TRUE(zip.addFolder(dir.filePath("content"), nullptr, nullptr));
    zip.close();
    docview::Document& document = newDocument();
    const DocumentId id = document.id();
    auto cloud = model::builder::VertexCloudBuilder::create(id);
    cloud->start(model::GeoId::null());
    cloud->insert_vertex(1.0, 1.0, 1.0);
    cloud->finish();
    import::rkx::RKXImport reader;
    EXPECT_EQ(reader.open(sourceOf(dir.filePath("bad.rkx"), "RKX"), id, true, nullptr, true),
        import::AbstractFileReader::ImportFailed);
    EXPECT_TRUE(reader.import_summary().contains(
        QStringLiteral("A program exception was caught while loading file.")))
        << reader.import_summary().toStdString();
    EXPECT_EQ(modelOf(id).size(), 1u);
    DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
}

namespace {

// Runs the native wizard on the files and answers the boxes it shows; the
// document that the load made, or the null identifier.
DocumentId runNativeWizard(const QStringList& files)
{
    QSettings().setValue(QStringLiteral("qimportwizard/RKXhide_summary"), false);
    const std::vector<DocumentId> before = DocumentManager::instance().current_documents();
    std::shared_ptr<import::QImportWizard> wizard = import::QImportWizardFactory::create("RKX");
    wizard->urls(files);
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
            return;
        }
        if (++ticks > 400
            || (wizard->isVisible() && !wizard->loading() && wizard->summary_sheet()
                && wizard->summary_sheet()->isVisible()))
            wizard->done(0);
    });
    driver.start(25);
    wizard->exec();
    driver.stop();
    EXPECT_LT(ticks, 400) << "the wizard did not finish";
    DocumentId loaded;
    for (const DocumentId& id : DocumentManager::instance().current_documents()) {
        if (std::find(before.begin(), before.end(), id) == before.end())
            loaded = id;
    }
    return loaded;
}

} // namespace

TEST(RkxWizard, RestoresAProjectArchiveAndOpensItsProject)
{
    QTemporaryDir dir;
    const std::set<std::uint64_t> saved = saveProject(dir.path(), QStringLiteral("demo"));
    rkBase::RKZip zip;
    ASSERT_TRUE(zip.create(dir.filePath("demo.quarexz")));
    ASSERT_TRUE(zip.addFolder(dir.filePath("demo.quarexd"), nullptr, nullptr));
    zip.close();
    writeFile(dir.filePath("broken.quarexz"), "PK not an archive");

    const DocumentId loaded = runNativeWizard({dir.filePath("demo.quarexz")});
    ASSERT_NE(loaded, DocumentId::null());
    std::set<std::uint64_t> ids;
    for (const auto& entry : modelOf(loaded))
        ids.insert(entry.first.getId());
    EXPECT_TRUE(std::includes(ids.begin(), ids.end(), saved.begin(), saved.end()));
    DocumentManager::instance().destroy_document(loaded, true, true, false, DocumentId::null());

    // An archive that cannot be restored loads nothing.
    const DocumentId none = runNativeWizard({dir.filePath("broken.quarexz")});
    if (none != DocumentId::null()) {
        EXPECT_EQ(modelOf(none).size(), 0u);
        DocumentManager::instance().destroy_document(none, true, true, false, DocumentId::null());
    }
}

TEST(RkxContext, ATimeSourceMarksTheFilesObjectsInTimeUnlessOneAlreadyIs)
{
    for (const bool oneInTime : {false, true}) {
        docview::Document& document = newDocument();
        const DocumentId id = document.id();
        std::vector<model::GeoId> made;
        for (int i = 0; i < 2; ++i) {
            auto cloud = model::builder::VertexCloudBuilder::create(id);
            made.push_back(cloud->start(model::GeoId::null()));
            cloud->insert_vertex(i, i, i);
            cloud->finish();
        }
        if (oneInTime)
            modelOf(id).find(made[0])->second->setInTime(true);
        import::rkx::RKXParserContext context;
        context.m_document = id;
        context.register_id(model::GeoId::build(101), made[0]);
        context.register_id(model::GeoId::build(102), made[1]);
        context.id_finished(model::GeoId::build(101));
        context.id_finished(model::GeoId::build(102));
        context.id_finished(model::GeoId::build(103));
        EXPECT_EQ(context.valid_id(model::GeoId::build(102)), made[1]);
        EXPECT_EQ(context.valid_id(model::GeoId::build(103)), model::GeoId::null());
        auto source = std::make_shared<DataSource>("file:///t.rkx", nullptr);
        source->z_units(DataSource::Seconds);
        context.updateImportedGeos(source);
        EXPECT_EQ(modelOf(id).find(made[1])->second->inTime(), !oneInTime);
        DocumentManager::instance().destroy_document(id, true, true, false, DocumentId::null());
    }
}
