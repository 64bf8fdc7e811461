#include "import/rkx/src/RKXImport.h"

#include "base/qt/archives/RKUnzip.h"
#include "base/qt/progress/AbstractProgress.h"
#include "docview/Document.h"
#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "import/QImportWizard.h"
#include "import/rkx/rkx_1_2/src/RKXParserContext.h"
#include "import/rkx/src/AbstractRKXParser.h"
#include "import/rkx/src/QuarexCloneTask.h"
#include "import/rkx/src/SAXAttributeValueFinder.h"
#include "model/db/DBReader.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/utilities/AbstractTaskRunner.h"
#include "platform/xferlib/DiskOps.h"
#include "utilities/Exception.h"
#include "utilities/FileExceptions.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace nquarex::import::rkx {

bool RKXImport::s_xercesInitialised = false;

namespace {

const char* const LoadFailed = "Failed to load RKX file.";

std::string narrow(const XMLCh* text)
{
    if (!text)
        return std::string();
    char* bytes = xercesc::XMLString::transcode(text);
    std::string result = bytes ? bytes : "";
    xercesc::XMLString::release(&bytes);
    return result;
}

QString helpDeskTitle()
{
    return QStringLiteral("Failed to load RKX file. Please contact our "
                          "<a href=\"mailto:support@kestrane.example\">help</a> desk so we can help you fix "
                          "your data.");
}

model::Model& modelOf(const housekeeping::DocumentId& document)
{
    return dynamic_cast<model::Model&>(
        housekeeping::DocumentManager::instance().document_from_id(document).model());
}

} // namespace

RKXImport::RKXImport()
{
    if (!s_xercesInitialised) {
        xercesc::XMLPlatformUtils::Initialize();
        s_xercesInitialised = true;
    }
}

RKXImport::~RKXImport() = default;

std::string RKXImport::name()
{
    return "RKX";
}

std::string RKXImport::dialog_filter()
{
    return "RKX Format (*.rkx *.quarex *.quarexz)";
}

std::vector<std::string> RKXImport::supported_extentions() const
{
    return {"rkx", "quarex", "quarexz"};
}

AbstractFileReader::Verification RKXImport::verify(const std::string& url, QString&)
{
    Verification result;
    const QString path = utilities::url_to_filesystem(url);
    if (path.endsWith(QLatin1String(".rkx")) || path.endsWith(QLatin1String(".quarex"))
        || path.endsWith(QLatin1String(".quarexz")))
        result.set(Recognised);
    return result;
}

QString RKXImport::import_summary() const
{
    return m_summary;
}

QString RKXImport::failure_message(const QString& title, const QString& details)
{
    return QStringLiteral("<b>") + title + QStringLiteral("</b>") + QStringLiteral("<br>")
        + QStringLiteral("Technical Details : ") + details + QStringLiteral("<br>");
}

QString RKXImport::failure_message(const char* title, const QString& details)
{
    return failure_message(QString::fromUtf8(title), details);
}

QString RKXImport::failure_message(const QString& title, const char* details)
{
    return failure_message(title, QString::fromUtf8(details));
}

QString RKXImport::failure_message(const char* title, const char* details)
{
    return failure_message(QString::fromUtf8(title), QString::fromUtf8(details));
}

AbstractFileReader::ImportState RKXImport::open(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
    bool inserting)
{
    ImportState result = ImportFailed;
    try {
        const QString path = utilities::url_to_filesystem(source->url());
        const auto information = source->data_information();
        const std::string key = information ? information->key() : std::string("RKX");
        if (key != "RKX") {
            result = openRKX20(source, document, importing, progress, inserting);
        } else if (QFileInfo(path).suffix().toLower() == QLatin1String("quarexz")) {
            // A project archive is no model archive: read as one it would
            // only report missing model data.
            m_summary += failure_message(LoadFailed,
                "A project archive (.quarexz) is restored before its project is read: open it through the "
                "import wizard, which restores it.");
        } else {
            QString error;
            bool ok = false;
            {
                rkBase::RKUnzip archive;
                if (archive.open(path, error))
                    ok = openRKX(source, document, archive, importing, progress, inserting);
            }
            if (!ok)
                m_summary += failure_message(LoadFailed, error);
            result = ok ? ImportSucceeded : ImportFailed;
        }
    } catch (Exception& exception) {
        m_summary += failure_message(LoadFailed,
            QStringLiteral("A program exception was caught while loading file: ")
                + QString::fromStdString(exception.message()));
        exception.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(exception);
        result = ImportFailed;
    } catch (const std::exception& exception) {
        m_summary += failure_message(LoadFailed,
            QStringLiteral("A program exception was caught while loading file: ")
                + QString::fromUtf8(exception.what()));
        housekeeping::ErrorHandler::instance().report_exception(exception);
        result = ImportFailed;
    } catch (...) {
        m_summary += failure_message(LoadFailed, "A program exception was caught while loading file.");
        housekeeping::ErrorHandler::instance().report_exception(
            std::string("Unknown exception thrown while parsing contents of RKX file"));
        result = ImportFailed;
    }
    if (result == ImportFailed && progress && progress->is_cancelled())
        result = ImportCanceled;
    return result;
}

void RKXImport::fixArchive(const QString& folder)
{
    QString top = QString::fromLatin1(folder.toLatin1());
    if (top.endsWith(QLatin1Char('\\')))
        top.chop(1);
    const std::string topPath = QFile::encodeName(top).toStdString();
    const std::string found = xferlib::DiskOps::find(topPath, "main.xml", false);
    if (found.empty())
        return;
    if (QDir(QFile::decodeName(found.c_str())).absolutePath() == QDir(top).absolutePath())
        return;
    xferlib::DiskOps::copy(found, topPath);
}

bool RKXImport::openRKX(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& document, rkBase::RKUnzip& archive, bool importing,
    rkBase::AbstractProgress* progress, bool inserting)
{
    bool outcome = false;
    try {
        auto folder = std::make_shared<utilities::TemporaryDirectory>("vedra");
        QString folderPath = folder->path();
        if (!folderPath.endsWith(QLatin1Char('/')))
            folderPath += QLatin1Char('/');
        if (!archive.extract(folderPath, nullptr, nullptr)) {
            m_summary += failure_message("Failed to unpack the contents of RKX file.",
                "Error extracting the contents of the RKX zip file archive to temporary directory. Please "
                "ensure "
                "that you have enough free disk space. However it is possible the RKX file's data has been "
                "corrupted.");
            archive.close();
            return false;
        }
        fixArchive(folderPath);
        const QString mainXml = folderPath + QStringLiteral("main.xml");
        if (!QFileInfo(mainXml).isFile()) {
            m_summary += failure_message("Failed to load RKX file as it is not a valid RKX file.",
                "No model data was found in the given RKX file.");
            archive.close();
            return false;
        }
        std::string version = SAXAttributeValueFinder::attribute_value(
            QFile::encodeName(mainXml).toStdString(), "schemaVersion");
        if (version == "1.1")
            version = "1.0";

        try {
            std::shared_ptr<AbstractRKXParser> parser = AbstractRKXParserFactory::create(version);
            parser->doc_id(document);
            parser->temp_directory(folder);
            if (importing)
                parser->importing();
            auto& doc = housekeeping::DocumentManager::instance().document_from_id(document);
            doc.work_dir(folder);
            model::Model& model = modelOf(document);
            if (!inserting) {
                model.resetSymbolContainers();
                model.clearStratColumn();
            }
            const bool allowExpand = model.allow_bbox_to_expand();
            const bool rounded = model.expand_bbox_to_rounded_extents();
            model.set_allow_bbox_to_expand(false);
            model.set_expand_bbox_to_rounded_extents(false);
            const int sectionCount = static_cast<int>(model.topLevelSectionSets().size());

            bool parsed = false;
            try {
                parsed = parser->parse(utilities::filesystem_to_url(mainXml), version, progress);
                if (auto* context = dynamic_cast<RKXParserContext*>(parser->context())) {
                    setParentSections(*context, model);
                    setTopSectionParentIndices(*context, model, sectionCount);
                }
            } catch (...) {
                model.set_allow_bbox_to_expand(allowExpand);
                model.set_expand_bbox_to_rounded_extents(rounded);
                throw;
            }
            model.set_allow_bbox_to_expand(allowExpand);
            model.set_expand_bbox_to_rounded_extents(rounded);

            m_summary
                = QStringLiteral("<p>") + QString::fromStdString(parser->summary()) + QStringLiteral("</p>");
            if (QFileInfo(folderPath + QStringLiteral("journal.txt")).isFile()) {
                if (auto* docview = dynamic_cast<docview::Document*>(&doc))
                    docview->journal_read(folderPath + QStringLiteral("journal.txt"));
                m_summary += QStringLiteral("Document contains a journal file.<br />\n");
            }
            const QString database = folderPath + QStringLiteral("main.db3");
            if (xferlib::DiskOps::exist(QFile::encodeName(database).toStdString())) {
                if (importing && parser->context())
                    model.mergeDatabase(database);
                else
                    model.setupDatabase(folderPath);
                m_summary
                    += QStringLiteral("<p>Some information on projection links was discarded. Reproject "
                                      "original data to re-establish the links.</p>");
            }
            if (parsed) {
                AbstractRKXParser::ModelType type;
                AbstractRKXParser::ModelOrientation orientation;
                parser->modelInfo(type, orientation);
                if (type == AbstractRKXParser::TimeModel)
                    source->z_units(housekeeping::DataSource::Seconds);
                if (parser->context())
                    parser->context()->updateImportedGeos(source);
            }
            outcome = parsed;
        } catch (const xercesc::SAXParseException& exception) {
            const std::string message = narrow(exception.getMessage());
            housekeeping::ErrorHandler::instance().report_exception(message);
            QString details = QStringLiteral("Error parsing XML model data");
            if (exception.getLineNumber() != 0)
                details += QStringLiteral(" at line %1, column %2: ")
                               .arg(exception.getLineNumber())
                               .arg(exception.getColumnNumber());
            else
                details += QStringLiteral(": ");
            m_summary += failure_message(helpDeskTitle(), details + QString::fromStdString(message));
            outcome = false;
        } catch (const xercesc::SAXException& exception) {
            const std::string message = narrow(exception.getMessage());
            housekeeping::ErrorHandler::instance().report_exception(message);
            m_summary += failure_message(helpDeskTitle(),
                QStringLiteral("Error parsing XML model data: ") + QString::fromStdString(message));
            outcome = false;
        }
    } catch (utilities::TemporaryDirectoryException& exception) {
        m_summary += failure_message(LoadFailed,
            "Error creating a temporary directory to unarchive data too. Please ensure that you have enough "
            "free "
            "disk space or contact your system administrator to help you resolve this problem.");
        exception.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(exception);
        outcome = false;
    } catch (...) {
        archive.close();
        throw;
    }
    archive.close();
    return outcome;
}

void RKXImport::setParentSections(RKXParserContext& context, model::Model& model)
{
    for (const auto& [child, parentFileId] : context.modelIdToFileParentIdMapping()) {
        model::GeoId parent = context.find_set_id(parentFileId);
        if (parent == model::GeoId::null())
            parent = parentFileId;
        model.setParentSet(child, parent);
    }
}

void RKXImport::setTopSectionParentIndices(RKXParserContext& context, model::Model& model, int count)
{
    if (count <= 0)
        return;
    for (const model::GeoId& id : context.newTopLevelSets()) {
        const std::shared_ptr<model::Set> set = model.geosets().find(id);
        int order = 0;
        if (set && set->getChildIndexOrder(order))
            set->setChildIndexOrder(count + order);
    }
}

AbstractFileReader::ImportState RKXImport::openRKX20(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
    bool inserting)
{
    const QString givenPath = utilities::url_to_filesystem(source->url());
    QString projectFolder = givenPath;
    if (!QFileInfo(givenPath).isDir()) {
        projectFolder.replace(QRegularExpression(QStringLiteral("quarex$")), QStringLiteral("quarexd"));
        if (!QFileInfo(projectFolder).isDir()
            && QFileInfo(givenPath).fileName().toLower() == QLatin1String("index.quarex"))
            projectFolder = QFileInfo(givenPath).absolutePath();
    }
    if (!QFileInfo(projectFolder).isDir()) {
        m_summary += failure_message("Failed to locate .quarexd folder",
            QStringLiteral("Project directory was not found: %1").arg(projectFolder));
        return ImportFailed;
    }

    ImportState result = ImportFailed;
    try {
        auto& doc = housekeeping::DocumentManager::instance().document_from_id(document);
        model::Model& model = modelOf(document);
        if (!inserting) {
            model.resetSymbolContainers();
            model.clearStratColumn();
        }

        const bool gui = housekeeping::ApplicationManager::instance().isGuiApp();
        bool clone = false;
        if (!gui || model::ModelDatabase::isProjectPathLocked(projectFolder)) {
            if (gui) {
                const auto answer = QMessageBox::question(wizard(), QStringLiteral("Project is locked"),
                    QStringLiteral("The project is locked by another user, and cannot be opened at this "
                                   "time.\nDo you wish to clone it to a temporary location?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
                if (answer != QMessageBox::Yes) {
                    m_summary += failure_message("Project is already locked or cannot be locked.",
                        "The project is locked by another user or a lock cannot be created");
                    return ImportFailed;
                }
            }
            QuarexCloneTask task(document, projectFolder);
            if (progress) {
                QObject::connect(&task, &model::mdl_utilities::Task::progress_changed, &task,
                    [progress](int percent) { progress->set_progress(percent); });
                QObject::connect(&task, &model::mdl_utilities::Task::caption_changed, &task,
                    [progress](const QString& text) { progress->set_caption(text); });
            }
            model::mdl_utilities::AbstractTaskRunner runner(document, nullptr);
            runner.run(&task);
            if (task.is_cancelled() || (progress && progress->is_cancelled()))
                return ImportCanceled;
            if (!task.successful()) {
                m_summary += failure_message("Project could not be cloned", task.get_fail_message());
                return ImportFailed;
            }
            projectFolder = task.cloneFolder()->path();
            doc.work_dir(task.cloneFolder());
            doc.datasource(
                std::make_shared<housekeeping::DataSource>(std::string(), source->data_information()));
            doc.modified(true);
            clone = true;
        }

        int major = 2;
        int minor = 0;
        QFile index(givenPath);
        if (QFileInfo(givenPath).isFile() && index.open(QIODevice::ReadOnly)) {
            QDomDocument dom(QStringLiteral("RKX"));
            if (dom.setContent(&index)) {
                const QDomElement root = dom.documentElement();
                if (root.hasAttribute(QStringLiteral("majorVersion"))) {
                    major = root.attribute(QStringLiteral("majorVersion")).toInt();
                    minor = root.attribute(QStringLiteral("minorVersion")).toInt();
                    major = std::max(major, 2);
                    minor = std::max(minor, 0);
                }
            }
        }

        model::db::DBReader reader(model, projectFolder, major, minor, importing, progress);
        if (reader.configure(clone)) {
            const bool allowExpand = model.allow_bbox_to_expand();
            const bool rounded = model.expand_bbox_to_rounded_extents();
            model.set_allow_bbox_to_expand(false);
            model.set_expand_bbox_to_rounded_extents(false);
            const bool blocked = model.attribute_registry().blockSignals(true);
            const bool loaded = reader.loadDocumentSettings(source) && reader.loadGeos() && reader.loadSets()
                && reader.loadConnections();
            if (loaded) {
                result = ImportSucceeded;
                if (QCoreApplication::instance())
                    QCoreApplication::processEvents();
                reader.finalize(true, source);
            }
            model.attribute_registry().blockSignals(blocked);
            model.set_allow_bbox_to_expand(allowExpand);
            model.set_expand_bbox_to_rounded_extents(rounded);
        }
        const QString details = reader.context().summary(false);
        m_summary = QStringLiteral("<p>") + details + QStringLiteral("</p>");
        if (result != ImportSucceeded && details.trimmed().isEmpty())
            m_summary += failure_message("Failed to open the project.",
                QStringLiteral("The project's store could not be read: %1").arg(projectFolder));
    } catch (const Exception& exception) {
        // The opening ends where it broke off; what was loaded stays, and the
        // summary says why the rest is missing.
        m_summary
            += failure_message("Failed to open the project.", QString::fromStdString(exception.message()));
    } catch (const std::exception& exception) {
        m_summary += failure_message("Failed to open the project.", exception.what());
    } catch (...) {
        m_summary += failure_message("Failed to open the project.", "An unknown error stopped the reading.");
    }
    return result;
}

} // namespace nquarex::import::rkx
