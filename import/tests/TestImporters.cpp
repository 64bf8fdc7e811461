#include "import/tests/TestImporters.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/AbstractInsertCommandImplementationFactory.h"
#include "import/ImportManager.h"
#include "import/InsertCommand.h"
#include "import/InsertCommandConstructionException.h"
#include "import/ProgressCancelHook.h"
#include "import/QImportWizardFactory.h"
#include "import/import.h"
#include "import/tests/ImpTestSupport.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace nquarex::imp_test {

using housekeeping::DataSource;
using housekeeping::DocumentId;

void ImporterLog::reset()
{
    *this = ImporterLog();
}

std::vector<std::string> ImporterLog::stepsOf(const std::string& key) const
{
    std::vector<std::string> found;
    for (const auto& step : steps) {
        if (step.key == key)
            found.push_back(step.step);
    }
    return found;
}

ImporterLog& importers()
{
    static ImporterLog log;
    return log;
}

std::string filterOf(const std::string& key)
{
    if (key == "RKX" || key == "QUAREX")
        return "RKX Format (*.rkx *.quarex *.quarexz)";
    if (key == "DXF")
        return "DXF (*.dxf)";
    if (key == "VBL")
        return "VBL Format (*.vbl)";
    if (key == "PETTRANS")
        return "Petrel Transfer (*.ptf)";
    if (key == "TEXT")
        return "ASCII text (*.txt)";
    if (key == "CHECK")
        return "Check files (*.chk)";
    if (key == "WELLS")
        return "Wells (*.wel)";
    if (key == "DEMRaster")
        return "Raster (*.tif)";
    return key + " (*." + key + ")";
}

namespace {

QStringList lines_of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QTextStream(&file).readAll().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether the open came from an insert-command implementation.
bool s_inCommand = false;

} // namespace

TestReader::TestReader(std::string key)
    : m_key(std::move(key))
{
    ++importers().readersMade;
}

import::AbstractFileReader::ImportState TestReader::open(std::shared_ptr<DataSource> source,
    const DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
    bool inserting){ReaderCall call;
call.key = m_key;
call.urls = source->urls().empty() ? std::vector<std::string> {source->url()} : source->urls();
call.document = document;
call.importing = importing;
call.inserting = inserting;
call.withProgress = progress != nullptr;
call.throughCommand = s_inCommand;
call.wizard = wizard();
importers().reads.push_back(call);
if (importers().beforeRead)
    importers().beforeRead(call);

TestModel& model = imp_test::document(document).test_model();
for (const std::string& url : call.urls) {
    const QString path = import::local_path(url);
    for (const QString& line : lines_of(path)) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        if (verb == QLatin1String("objects")) {
            model.objects += words.value(1).toULongLong();
            register_success(path);
        } else if (verb == QLatin1String("fail")) {
            register_failure(path, words.mid(1).join(QLatin1Char(' ')));
        } else if (verb == QLatin1String("throw")) {
            throw std::runtime_error("the test reader was told to throw");
        } else if (verb == QLatin1String("cancel")) {
            return ImportCanceled;
        } else if (verb == QLatin1String("lines")) {
            import::ProgressCancelHook hook(progress);
            const int count = words.value(1).toInt();
            for (int i = 0; i < count; ++i) {
                if (hook.hook()->isCancelled())
                    return ImportCanceled;
                hook.hook()->progress(100.0 * i / count);
            }
        }
    }
}
if (m_success_count > 0)
    return ImportSucceeded;
if (progress && progress->is_cancelled())
    return ImportCanceled;
return ImportFailed;
} // namespace nquarex::imp_test

import::AbstractFileReader::Verification TestReader::verify(const std::string& url, QString& message){
    ++importers().verifications;
if (lines_of(import::local_path(url)).value(0) == QLatin1String("reject")) {
    message = QStringLiteral("not mine");
    return {};
}
return AbstractFileReader::verify(url, message);
}

TestInformation::TestInformation(const std::string& key, int mode, bool complete)
    : AbstractDataInformation(key)
{
    m_ascii_import_mode = mode;
    m_is_complete = complete;
}

ReaderTestFactory::ReaderTestFactory(const std::string& key, bool isDefault)
    : AbstractFileReaderFactory(key, isDefault)
    , m_key(key)
{
}

std::shared_ptr<import::AbstractFileReader> ReaderTestFactory::make_product()
{
    return std::make_shared<TestReader>(m_key);
}

import::AbstractFileReader* ReaderTestFactory::make_unmanaged_product(){return new TestReader(m_key);
}

SingleReadWizard::SingleReadWizard(const std::string& key)
    : QImportWizard(key, nullptr, Qt::WindowFlags())
{
}

namespace {

// The document side of InsertCommand, as the document operations library's
// default implementation does it: the import manager runs the reader.
class ManagerImplementation : public import::AbstractInsertCommandImplementation
{
public:
    void init(std::shared_ptr<DataSource> source, const DocumentId& document, bool, bool,
        const import::InsertCommand*, rkBase::AbstractProgress* progress) override
    {
        record("init");
        if (importers().failNextConstruction) {
            importers().failNextConstruction = false;
            throw import::InsertCommandConstructionException(1, "cannot be built", __FILE__, __LINE__);
        }
        m_source = source;
        m_document = document;
        m_progress = progress;
    }
    void do_command() override
    {
        record("do");
        m_before = imp_test::document(m_document).test_model().objects;
        s_inCommand = true;
        try {
            m_state = import::ImportManager::instance().open(
                m_source, m_document, true, m_progress, true, &m_summary);
        } catch (...) {
            s_inCommand = false;
            throw;
        }
        s_inCommand = false;
    }
    void undo_command() override
    {
        record("undo");
        imp_test::document(m_document).test_model().objects = m_before;
    }
    void remember() override { record("remember"); }
    void rollback() override { record("rollback"); }
    void finished(bool success) override { record(success ? "finished ok" : "finished failed"); }
    QString summary() override { return m_summary; }
    import::AbstractFileReader::ImportState import_state() override { return m_state;
}

protected : virtual const char*
            key() const
{
    return "NQuarex";
}
void record(const std::string& step)
{
    importers().steps.push_back({key(), step, m_document});
}

std::shared_ptr<DataSource> m_source;
DocumentId m_document;
rkBase::AbstractProgress* m_progress = nullptr;
std::uint64_t m_before = 0;
QString m_summary;
import::AbstractFileReader::ImportState m_state = import::AbstractFileReader::ImportFailed;
}; // namespace

// The implementation for a caller that holds the reader.
class ReaderImplementation : public ManagerImplementation
{
public:
    void init(std::shared_ptr<DataSource> source, std::shared_ptr<import::AbstractFileReader> reader,
        const DocumentId& document, bool, bool, const import::InsertCommand*,
        rkBase::AbstractProgress* progress) override
    {
        m_source = source;
        m_reader = reader;
        m_document = document;
        m_progress = progress;
        record("init with reader");
    }
    void do_command() override
    {
        record("do");
        m_before = imp_test::document(m_document).test_model().objects;
        s_inCommand = true;
        try {
            m_state = m_reader->open(m_source, m_document, true, m_progress, true);
        } catch (...) {
            s_inCommand = false;
            throw;
        }
        s_inCommand = false;
        m_summary = m_reader->import_summary();
    }

protected:
    const char* key() const override { return "INQuarex"; }

private:
    std::shared_ptr<import::AbstractFileReader> m_reader;
};

template<class Registry, class Product, class... Args>
class KeyedFactory : public Registry
{
public:
    KeyedFactory(const std::string& key, bool isDefault, Args... args)
        : Registry(key, isDefault)
        , m_make([key, args...] { return new Product(key, args...); })
    {
    }
    std::shared_ptr<typename Registry::product_type> make_product() override
    {
        return std::shared_ptr<typename Registry::product_type>(m_make());
    }
    typename Registry::product_type* make_unmanaged_product() override { return m_make(); }

private:
    std::function<Product*()> m_make;
};

using ReaderFactory = KeyedFactory<import::AbstractFileReaderFactory, TestReader>;
using WizardFactory = KeyedFactory<import::QImportWizardFactory, SingleReadWizard>;

class InformationFactory : public housekeeping::AbstractDataInformationFactory
{
public:
    explicit InformationFactory(const std::string& key)
        : AbstractDataInformationFactory(key, false)
        , m_key(key)
    {
    }
    std::shared_ptr<housekeeping::AbstractDataInformation> create_product() override
    {
        return std::make_shared<TestInformation>(m_key);
    }
    housekeeping::AbstractDataInformation* create_unmanaged_product() override
    {
        return new TestInformation(m_key);
    }

private:
    std::string m_key;
};

template<class Implementation>
class ImplementationFactory : public import::AbstractInsertCommandImplementationFactory
{
public:
    ImplementationFactory(const std::string& key, bool isDefault)
        : AbstractInsertCommandImplementationFactory(key, isDefault)
    {
    }
    std::shared_ptr<import::AbstractInsertCommandImplementation> make_product() override
    {
        return std::make_shared<Implementation>();
    }
    import::AbstractInsertCommandImplementation* make_unmanaged_product() override {
        return new Implementation();
}
}
;

// Registered in the order of the native-format importer library first.
const ReaderFactory s_dxf("DXF", false);
const ReaderFactory s_vbl("VBL", false);
const ReaderFactory s_pettrans("PETTRANS", false);
const ReaderFactory s_rkx("RKX", false);
const ReaderFactory s_quarex("QUAREX", false);
const ReaderFactory s_text("TEXT", false);
const ReaderFactory s_check("CHECK", false);
const ReaderFactory s_wells("WELLS", false);
const ReaderFactory s_raster("DEMRaster", false);

const InformationFactory s_dxfInformation("DXF");
const InformationFactory s_vblInformation("VBL");
const InformationFactory s_rkxInformation("RKX");
const InformationFactory s_quarexInformation("QUAREX");
const InformationFactory s_textInformation("TEXT");
const InformationFactory s_wellsInformation("WELLS");
const InformationFactory s_rasterInformation("DEMRaster");

const ImplementationFactory<ManagerImplementation> s_nquarex("NQuarex", true);
const ImplementationFactory<ReaderImplementation> s_inquarex("INQuarex", false);

const WizardFactory s_dxfWizard("DXF", false);
const WizardFactory s_wellsWizard("WELLS", false);

} // namespace

} // namespace nquarex::imp_test
