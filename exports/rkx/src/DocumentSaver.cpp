#include "exports/rkx/src/DocumentSaver.h"

#include "base/qt/archives/RKZip.h"
#include "base/qt/progress/AbstractProgress.h"
#include "docview/Document.h"
#include "exports/rkx/src/ModelExporter.h"
#include "exports/rkx/src/RKXExportDataInformation.h"
#include "exports/src/QSaveWizard.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "platform/xferlib/BString.h"
#include "platform/xferlib/DiskOps.h"
#include "utilities/FileExceptions.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QFile>
#include <QFileInfo>

namespace nquarex::exports::rkx {

namespace {

const char* const failedTitle = "Failed to save RKX file.";
const char* const notWritable
    = "Cannot write to this RKX file. You either do not have permissions to write to this file in this location "
      "or, if the file already exists, it is currently being used by another program.";

} // namespace

DocumentSaver::DocumentSaver()
    : ExportDocumentSaver("RKX16")
    , m_version("1.6")
{
    m_file_format_name = QStringLiteral("RKX 1.6");
    m_format_display = QStringLiteral("RKX Pre 2014, RKX 1.6 (*.rkx)");
    m_default_extension = QStringLiteral("rkx");
    m_all_extensions = QStringLiteral("*.rkx");
    m_supports_attributes = true;
    m_supported_types.insert("SegySlice");
}

DocumentSaver::DocumentSaver(const std::string& key)
    : ExportDocumentSaver(key)
{
    m_supported_types.insert("SegySlice");
}

DocumentSaver::~DocumentSaver() = default;

void DocumentSaver::buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
    const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames)
{
    ExportDocumentSaver::buildDataInfo(fileName, geoIds, geoNames, attributeNames);
    const auto& document = housekeeping::DocumentManager::instance().current_document();
    const auto source = document.dataExport();
    m_record = source ? std::dynamic_pointer_cast<RKXExportDataInformation>(source->data_information()) : nullptr;
    if (m_record)
        m_record->setVersion(m_version);
}

bool DocumentSaver::save_document(
    const std::vector<std::string>& urls, const docview::Document& document, rkBase::AbstractProgress* progress)
{
    if (urls.size() != 1)
        return false;
    return save_document(urls.front(), document, progress);
}

bool DocumentSaver::ok_to_save(const housekeeping::AbstractDocument& document) const
{
    const auto source = document.datasource();
    if (!source || !source->data_information() || source->data_information()->key() != "RKX")
        return false;
    return QFile::exists(utilities::url_to_filesystem(source->url()));
}

bool DocumentSaver::correct_save_name(QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.mid(dot + 1) != QLatin1String("quarex"))
        name += name.endsWith(QLatin1Char('.')) ? QStringLiteral("quarex") : QStringLiteral(".quarex");
    return QFile::exists(name);
}

bool DocumentSaver::update_selected_sections(std::set<model::GeoId>& ids, const model::Model& model)
{
    const std::size_t before = ids.size();
    for (const auto& [setId, set] : model.geosets()) {
        if (!set || !set->isSectionSet())
            continue;
        const auto* section = dynamic_cast<const model::Section*>(set.get());
        // Ids added on the way may be visited by the same walk.
        for (auto it = ids.begin(); it != ids.end(); ++it) {
            if (!set->isMember(*it))
                continue;
            // A well projected onto the section needs the well it came from.
            const auto found = model.find(*it);
            if (found != model.end() && found->second && found->second->isWell()) {
                model::GeoId parent;
                if (found->second->object_attribute(model::AttributeName::ORIGINAL_WELL_ID, parent)
                    && parent != model::GeoId::null())
                    ids.insert(parent);
            }
            if (section && section->traceLine())
                ids.insert(section->traceLine()->id());
        }
    }
    return ids.size() > before;
}

QString DocumentSaver::failure_message(const QString& title, const QString& details) const
{
    return QStringLiteral("<b>") + title + QStringLiteral("</b><br>Technical Details : ") + details
        + QStringLiteral("<br>");
}

QString DocumentSaver::failure_message(const char* title, const QString& details) const
{
    return failure_message(QString::fromUtf8(title), details);
}

QString DocumentSaver::failure_message(const QString& title, const char* details) const
{
    return failure_message(title, QString::fromUtf8(details));
}

QString DocumentSaver::failure_message(const char* title, const char* details) const
{
    return failure_message(QString::fromUtf8(title), QString::fromUtf8(details));
}

bool DocumentSaver::createRKXBackup(const QString& path)
{
    const QString backup = path + QStringLiteral(".bak");
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= 0)
        return true;
    if (QFile::exists(backup) && !QFile::remove(backup))
        return false;
    return QFile::rename(path, backup);
}

bool DocumentSaver::restoreRKXBackup(const QString& path)
{
    const QString backup = path + QStringLiteral(".bak");
    if (!QFile::exists(backup))
        return true;
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    return QFile::rename(backup, path);
}

void DocumentSaver::progress_xml(void* saver, int, int count, const xferlib::BString& name)
{
    if (saver)
        static_cast<DocumentSaver*>(saver)->progress_impl(count, name);
}

bool DocumentSaver::progress_zip(void* saver, int percent)
{
    if (!saver)
        return true;
    return static_cast<DocumentSaver*>(saver)->progress_impl(percent, xferlib::BString());
}

bool DocumentSaver::progress_impl(int value, const xferlib::BString& name)
{
    if (!m_progress)
        return true;
    if (m_progress->is_cancelled()) {
        if (m_runningWriter)
            m_runningWriter->cancel();
        return false;
    }
    double next = 0.0;
    if (m_runningWriter) {
        m_progress->set_caption(QStringLiteral("Writing ")
            + (name.IsEmpty() ? QStringLiteral("XML") : QString::fromUtf8(static_cast<const char*>(name))));
        const int objects = m_runningWriter->getNoObjects();
        next = objects > 0 ? static_cast<double>(value) / objects * 70.0 : 0.0;
    } else {
        next = value * 0.2 + 80.0;
    }
    if (next > m_lastProgress) {
        m_progress->set_progress(static_cast<int>(next));
        m_lastProgress = next;
    }
    return true;
}

QString DocumentSaver::unsupportedDetailsWarning()
{
    return QStringLiteral("Warning: some project details are not supported in .rkx files, such as:<ul>\n"
                          "<li>Well and point data projection details</li>"
                          "<li>Well logs and marker data</li>"
                          "<li>Polygon patterns</li>"
                          "<li>Segy volumes</li>"
                          "<li>DEM layers</li>"
                          "<li>Section animations</li>"
                          "<li>Connection details for data retrieved from Petrel</li>"
                          "</ul><br />Please consult release notes or contact support@kestrane.example for more "
                          "information.");
}

bool DocumentSaver::save_document(
    const std::string& url, const docview::Document& document, rkBase::AbstractProgress* progress)
{
    auto* saveWizard = dynamic_cast<QSaveWizard*>(get_wizard());
    QString message;
    const QString path = utilities::url_to_filesystem(url);
    bool sound = true;
    auto fail = [&](const char* details) {
        message = failure_message(failedTitle, details);
        sound = false;
    };

    if (!xferlib::DiskOps::canWriteFile(path.toLocal8Bit().constData())) {
        fail(notWritable);
    } else {
        if (!m_record) {
            m_record = std::make_shared<RKXExportDataInformation>();
            m_record->setVersion(m_version);
        }
        try {
            auto& model = dynamic_cast<model::Model&>(document.model());
            auto folder = std::make_shared<utilities::TemporaryDirectory>("vedra");
            const QString folderPath = utilities::url_to_filesystem(folder->url());
            auto writer = std::make_unique<ModelExporter>(document, model, folder);
            writer->version(m_record->version());

            std::set<model::GeoId> ids;
            if (saveWizard && saveWizard->selected()) {
                const auto selection = model.selection();
                for (auto it = selection->geos_begin(); it != selection->geos_end(); ++it)
                    ids.insert(it->first);
            } else {
                ids.insert(m_record->selectedGeoIds().begin(), m_record->selectedGeoIds().end());
            }
            update_selected_sections(ids, model);
            writer->restrictedGeos(ids);
            const auto& names = m_record->selectedAttributeNames();
            writer->restrictedAttributes(std::set<std::string>(names.begin(), names.end()));

            model.geosets().setChildParentAttributes();
            for (const auto& [setId, set] : model.geosets()) {
                if (set && set->type() == "Section")
                    set->setChildListAttribute();
            }

            std::string mainEntry;
            std::vector<std::string> images;
            writer->getList(mainEntry, images);
            // The document lists a file once per geo that holds it; one copy serves.
            QStringList attachments = document.attachments(ids);
            attachments.removeDuplicates();

            if (progress) {
                m_progress = progress;
                m_lastProgress = 0.0;
                m_runningWriter = writer.get();
                writer->setProgressFunc(&DocumentSaver::progress_xml, this);
            }
            if (!writer->writeXML())
                fail("Internal error writing out model to RKX file. Please ensure that you have enough free disk space.");
            else if (progress && progress->is_cancelled())
                fail("Cancelled operation");
            m_runningWriter = nullptr;

            for (const std::string& image : images) {
                if (!sound)
                    break;
                if (progress)
                    progress->set_caption(QStringLiteral("Writing image ") + QString::fromStdString(image));
                if (!writer->writeImage(image)) {
                    fail("Internal error writing out image to RKX file. Please ensure that you have enough free disk "
                         "space.");
                } else if (progress) {
                    if (progress->is_cancelled())
                        fail("Cancelled operation");
                    else
                        progress->set_progress(60 + 10 / static_cast<int>(images.size()));
                }
            }
            if (sound && document.journal()
                && !document.journal_write(folder->url() + std::string("journal.txt")))
                fail("Unable to write Journal");
            for (const QString& attachment : attachments) {
                if (!sound)
                    break;
                // A file of that name already in the folder is kept.
                const QString target = folderPath + QLatin1Char('/') + QFileInfo(attachment).fileName();
                if (!QFile::copy(attachment, target)) {
                    message = failure_message(failedTitle, QStringLiteral("Unable to copy file ") + attachment);
                    sound = false;
                }
            }
            if (sound) {
                createRKXBackup(path);
                bool archived = false;
                {
                    rkBase::RKZip zip;
                    if (!zip.create(path))
                        fail(notWritable);
                    else if (!zip.addFolder(folderPath, &DocumentSaver::progress_zip, this))
                        fail("Error archiving contents into RKX file. Please ensure that you have enough free disk "
                             "space.");
                    else
                        archived = true;
                }
                if (!archived) {
                    // The half-written archive goes, the previous file comes back.
                    QFile::remove(path);
                    restoreRKXBackup(path);
                }
            }
            writer.reset();
            folder.reset();
            if (sound)
                sound = QFile::exists(path);
        } catch (utilities::TemporaryDirectoryException& exception) {
            exception.caught_here(__FILE__, __LINE__);
            housekeeping::ErrorHandler::instance().report_exception(exception);
            fail("Error creating a temporary directory to save data to. Please ensure that you have enough free disk "
                 "space or contact your system administrator to help you resolve this problem.");
        } catch (...) {
            fail("Unknown exception");
        }
    }

    m_progress = nullptr;
    m_runningWriter = nullptr;
    if (sound) {
        if (saveWizard)
            saveWizard->set_warnings(unsupportedDetailsWarning());
        return true;
    }
    if (message.isEmpty())
        message = failure_message(failedTitle, "Unknown exception");
    if (saveWizard)
        saveWizard->register_failure(message);
    return false;
}

} // namespace nquarex::exports::rkx
