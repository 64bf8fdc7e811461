// The registries by importer key, the reader base and the import exceptions.

#include "import/AbstractFileReaderFactory.h"
#include "import/AbstractInsertCommandImplementationFactory.h"
#include "import/BuilderException.h"
#include "import/ImportCanceledException.h"
#include "import/ImportException.h"
#include "import/InsertCommandConstructionException.h"
#include "import/QImportWizardFactory.h"
#include "import/TImportConcreteFactory.h"
#include "import/tests/ImpTestSupport.h"
#include "import/tests/QtPrinters.h"
#include "import/tests/TestImporters.h"
#include "utilities/FileNaming.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace nquarex;
using namespace nquarex::import;

namespace {

// A product family of its own per test, so that registrations and defaults
// made by one test do not reach another.
template<int N>
struct Probe
{
    virtual ~Probe() = default;
    virtual std::string tag() const = 0;
};

template<int N>
class ProbeFactory : public TImportAbstractFactory<ProbeFactory<N>, Probe<N>>
{
public:
    static constexpr const char* factory_name = "ProbeFactory";

protected:
    using TImportAbstractFactory<ProbeFactory<N>, Probe<N>>::TImportAbstractFactory;
};

template<int N>
class ConcreteProbe : public ProbeFactory<N>
{
public:
    ConcreteProbe(const std::string& key, bool isDefault = false)
        : ProbeFactory<N>(key, isDefault)
        , m_key(key)
    {
    }
    struct Made : Probe<N>
    {
        explicit Made(std::string key)
            : key(std::move(key))
        {
        }
        std::string tag() const override { return key; }
        std::string key;
    };
    std::shared_ptr<Probe<N>> make_product() override { return std::make_shared<Made>(m_key); }
    Probe<N>* make_unmanaged_product() override { return new Made(m_key); }

private:
    std::string m_key;
};

template<class Call>
std::string errorOf(const Call& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

const std::string noFactories = "Abstract factory has no registered concrete factory classes. Please contact "
                                "Kestrane with a bug-report.";

TEST(ImportFactories, KeepRegistrationOrderAndCreateTheSmallestKeyWithoutDefault)
{
    ConcreteProbe<1> b("b");
    ConcreteProbe<1> a("a");
    EXPECT_EQ(ProbeFactory<1>::products(), (std::vector<std::string> {"b", "a"}));
    EXPECT_EQ(std::vector<std::string>(ProbeFactory<1>::products_begin(), ProbeFactory<1>::products_end()),
        (std::vector<std::string> {"b", "a"}));
    EXPECT_EQ(ProbeFactory<1>::create()->tag(), "a");
    EXPECT_EQ(ProbeFactory<1>::create("b")->tag(), "b");
    std::unique_ptr<Probe<1>> owned(ProbeFactory<1>::create_unmanaged("b"));
    EXPECT_EQ(owned->tag(), "b");
    EXPECT_EQ(errorOf([] { ProbeFactory<1>::create("c"); }),
        "Abstract factory 'ProbeFactory' does not have the required product name 'c' registered. Please "
        "contact "
        "Kestrane with a bug-report");
}

TEST(ImportFactories, FallBackToTheDefaultForAnUnknownKey)
{
    ConcreteProbe<2> plain("plain");
    ConcreteProbe<2> fallback("fallback", true);
    EXPECT_EQ(ProbeFactory<2>::create("unknown")->tag(), "fallback");
    EXPECT_EQ(ProbeFactory<2>::create()->tag(), "fallback");
    std::unique_ptr<Probe<2>> owned(ProbeFactory<2>::create_unmanaged());
    EXPECT_EQ(owned->tag(), "fallback");
}

TEST(ImportFactories, ReportEmptyRegistriesDuplicatesAndDefaultsThatNameNoFactory)
{
    EXPECT_EQ(errorOf([] { ProbeFactory<3>::create(); }), noFactories);
    EXPECT_EQ(errorOf([] { ProbeFactory<3>::create("x"); }), noFactories);
    EXPECT_EQ(errorOf([] { delete ProbeFactory<3>::create_unmanaged("x"); }), noFactories);

    ConcreteProbe<3> first("same");
    EXPECT_EQ(errorOf([] { ConcreteProbe<3> second("same"); }),
        "Two products with name 'same' are attempting to register with abstract factory 'ProbeFactory'. "
        "Please "
        "contact Kestrane with a bug-report.");
    EXPECT_EQ(ProbeFactory<3>::products(), std::vector<std::string> {"same"})
        << "the first registration stays";

    {
        ConcreteProbe<3> gone("gone", true);
    }
    // The default names a factory that is no longer there.
    EXPECT_EQ(errorOf([] { ProbeFactory<3>::create(); }), noFactories);
    EXPECT_EQ(errorOf([] { ProbeFactory<3>::create("other"); }),
        "Abstract factory 'ProbeFactory' does not have the required product name 'other' registered. Please "
        "contact Kestrane with a bug-report");
}

TEST(ImportFactories, NameThemselvesInTheirErrors)
{
    EXPECT_NE(
        errorOf([] { AbstractFileReaderFactory::create("NOSUCHKEY"); })
            .find("Abstract factory 'AbstractFileReaderFactory' does not have the required product name "
                  "'NOSUCHKEY'"),
        std::string::npos);
    EXPECT_NE(errorOf([] {
        delete QImportWizardFactory::create_unmanaged("VBL");
    }).find("'QImportWizardFactory' does not have the required product name 'VBL'"),
        std::string::npos);
    // Nobody registers this key: the default implementation answers.
    EXPECT_TRUE(AbstractInsertCommandImplementationFactory::create("InsertCommandImplementation"));
}

class ReaderBase : public ::testing::Test
{
protected:
    imp_test::TestReader reader {"TEXT"};
    imp_test::Files files;
};

TEST_F(ReaderBase, SummarisesSuccessesFailuresAndComments)
{
    reader.register_comment("x");
    EXPECT_EQ(reader.import_summary(), "<br />\nx<br />\n");

    imp_test::TestReader fresh("TEXT");
    fresh.register_success("a.txt");
    fresh.register_failure("b.txt", "");
    EXPECT_EQ(fresh.success_count(), 1);
    EXPECT_EQ(fresh.failure_count(), 1);
    EXPECT_EQ(fresh.import_summary(),
        "a.txt: <b>OK</b><br />\nb.txt: <b><font color='red'>Failed</font></b><br />");

    // Texts go in as they are, without escaping.
    fresh.register_failure("c<d>", "<i>bad</i>");
    EXPECT_TRUE(
        fresh.import_summary().endsWith("c<d>: <b><font color='red'>Failed</font></b><br /><i>bad</i>"));
}

TEST_F(ReaderBase, VerifiesThatTheFileCanBeOpened)
{
    const QString existing = files.write("here.txt", "objects 1\n");
    QString message = "untouched";
    AbstractFileReader& base = reader;
    EXPECT_EQ(
        base.AbstractFileReader::verify(utilities::filesystem_to_url(existing), message).to_ulong(), 8u);
    EXPECT_EQ(base.AbstractFileReader::verify(existing.toStdString(), message).to_ulong(), 8u)
        << "a plain path is read as a path";
    EXPECT_EQ(
        base.AbstractFileReader::verify(utilities::filesystem_to_url(files.path("missing.txt")), message)
            .to_ulong(),
        0u);
    EXPECT_EQ(
        base.AbstractFileReader::verify(utilities::filesystem_to_url(files.path("")), message).to_ulong(), 0u)
        << "a folder is no file";
    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(base.supported_extentions(), std::vector<std::string> {"dat"});
}

TEST_F(ReaderBase, KnowsItsWizardAndTheSizeOfDocuments)
{
    EXPECT_EQ(reader.wizard(), nullptr);
    imp_test::TestDocument& document = imp_test::createDocument(5);
    EXPECT_EQ(reader.document_size(document.id()), 5u);
    EXPECT_THROW(reader.document_size(housekeeping::DocumentId::build(987654)), Exception);
    imp_test::closeAllDocuments();
}

// The exceptions add one field and one line of log text at most.
std::string logOf(const Exception& error)
{
    std::ostringstream out;
    error.log_information(out);
    return out.str();
}

TEST(ImportExceptions, AddTheirOwnLogLines)
{
    const Exception base(3, "text", "src.cpp", 12);
    const std::string block = logOf(base);

    const ImportException import(3, std::string("text"), "src.cpp", 12, "C:\\data\\well \"1\".las");
    EXPECT_EQ(logOf(import), block + "Error, cannot open file : = \"C:\\data\\well \"1\".las\"\n");
    EXPECT_EQ(logOf(BuilderException(3, QString("text"), "src.cpp", 12)), block + "Builder Error\n");
    EXPECT_EQ(logOf(ImportCanceledException(3, "text", "src.cpp", 12)), block);
    EXPECT_EQ(logOf(InsertCommandConstructionException(3, std::string("text"), "src.cpp", 12)), block);

    ImportException copy(1, "other", "x.cpp", 1, "y");
    copy = import;
    const ImportException copied(copy);
    EXPECT_EQ(copied.number(), 3u);
    EXPECT_EQ(copied.message(), "text");
    EXPECT_EQ(copied.file_name(), "src.cpp");
    EXPECT_EQ(copied.line_number(), 12u);
    EXPECT_EQ(copied.fileName(), "C:\\data\\well \"1\".las");
    EXPECT_STREQ(copied.what(), "text");
}

} // namespace
