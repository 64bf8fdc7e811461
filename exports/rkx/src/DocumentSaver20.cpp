#include "exports/rkx/src/DocumentSaver20.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/Document.h"
#include "exports/rkx/src/QUAREXExportDataInformation.h"
#include "exports/src/QSaveWizard.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "model/db/AnimationDetails.h"
#include "model/db/DBAnimationReader.h"
#include "model/db/DBAnimationWriter.h"
#include "model/db/DBWriter.h"
#include "model/db/Log.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "platform/xferlib/DiskOps.h"
#include "utilities/FileExceptions.h"
#include "utilities/FileNaming.h"
#include "utilities/FileSystem.h"
#include "vedra/vedra3D/src/DBViewWriter.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <sys/file.h>

namespace nquarex::exports::rkx {

namespace {

const char* const failedQuarex = "Failed to save Quarex file.";
const char* const failedRkx = "Failed to save RKX file.";
const char* const failedUpper = "Failed to save QUAREX file.";

bool sameFolder(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The project folder of an index file, with a trailing separator. Only the
// file's own suffix is replaced, so that a ".quarex" inside a folder name of
// the path never moves the project into another folder; a name without the
// suffix keeps it and gets ".quarexd" appended.
QString projectFolderOf(const QString& indexPath)
{
    QString folder = indexPath;
    if (folder.endsWith(QLatin1String(".quarex")))
        folder += QLatin1Char('d');
    else
        folder += QStringLiteral(".quarexd");
    return folder + QLatin1Char('/');
}

// Whether the file system can lock the index file; a file the probe had to
// create is removed again, so that a refused save leaves nothing behind.
bool lockingWorks(const QString& path)
{
    const bool existed = QFileInfo::exists(path);
    bool locked = false;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite)) {
            locked = ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
            if (locked)
                ::flock(file.handle(), LOCK_UN);
            file.close();
        }
    }
    if (!existed)
        QFile::remove(path);
    return locked;
}

// A name beside the path that is not taken yet.
QString asideName(const QString& path)
{
    QString cleaned = QDir::cleanPath(path);
    for (int n = 0;; ++n) {
        const QString candidate = cleaned + QStringLiteral(".previous") + (n ? QString::number(n) : QString());
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

DocumentSaver20::DocumentSaver20()
    : DocumentSaver20("QUAREX20")
{
    m_file_format_name = QStringLiteral("RKX 2.0");
    m_format_display = QStringLiteral("Quarex 2014 (*.quarex)");
    m_version = "2.0";
    m_major = 2;
    m_minor = 0;
}

DocumentSaver20::DocumentSaver20(const std::string& key)
    : DocumentSaver(key)
{
    m_default_extension = QStringLiteral("quarex");
    m_all_extensions = QStringLiteral("*.quarex");
    m_supported_types.insert("SegySlice");
    m_supported_types.insert("SegyVolume");
}

DocumentSaver20::~DocumentSaver20() = default;

void DocumentSaver20::buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
    const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames)
{
    ExportDocumentSaver::buildDataInfo(fileName, geoIds, geoNames, attributeNames);
    const auto source = housekeeping::DocumentManager::instance().current_document().dataExport();
    m_record = source ? std::dynamic_pointer_cast<QUAREXExportDataInformation>(source->data_information()) : nullptr;
    if (m_record)
        m_record->setVersion(m_version);
}

bool DocumentSaver20::save_document(
    const std::vector<std::string>& urls, const docview::Document& document, rkBase::AbstractProgress* progress)
{
    if (urls.size() != 1)
        return false;
    return save_document(urls.front(), document, progress);
}

bool DocumentSaver20::ok_to_save(const housekeeping::AbstractDocument& document) const
{
    const auto source = document.datasource();
    if (!source || !source->data_information())
        return false;
    if (source->data_information()->key().rfind("QUAREX", 0) != 0)
        return false;
    const auto* model = dynamic_cast<const model::Model*>(&document.model());
    if (!model || model->modelDatabase().version() != model::ModelDatabase::defaultVersion())
        return false;
    return QFile::exists(utilities::url_to_filesystem(source->url()));
}

QByteArray DocumentSaver20::indexFileContent(const QString& projectFolder) const
{
    QDomImplementation implementation;
    QDomDocument index(implementation.createDocumentType(QStringLiteral("RKX"), QString(), QString()));
    QDomElement root = index.createElement(QStringLiteral("RKX"));
    root.setAttribute(QStringLiteral("majorVersion"), m_major);
    root.setAttribute(QStringLiteral("minorVersion"), m_minor);
    const auto& product = rkBase::rkProductInfo::const_instance();
    root.setAttribute(QStringLiteral("creator"),
        QStringLiteral("%1 %2 build %3")
            .arg(QString::fromStdString(product.product_name()), QString::fromStdString(product.version_number()),
                QString::fromStdString(product.build_number())));
    root.setAttribute(
        QStringLiteral("date"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    index.appendChild(root);
    QDomElement project = index.createElement(QStringLiteral("project"));
    project.appendChild(index.createTextNode(QDir::cleanPath(QDir(projectFolder).absolutePath())));
    root.appendChild(project);
    return index.toByteArray(1);
}

void DocumentSaver20::createErrorMessage(
    const QString& title, const QString& reason, const QString&, QSaveWizard* wizard)
{
    if (wizard)
        wizard->register_failure(failure_message(title, reason));
}

bool DocumentSaver20::save_document(
    const std::string& url, const docview::Document& document, rkBase::AbstractProgress*)
{
    auto* saveWizard = dynamic_cast<QSaveWizard*>(get_wizard());
    const QString indexPath = utilities::url_to_filesystem(url);
    const int dot = indexPath.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && indexPath.mid(dot) == QLatin1String(".rkx")) {
        createErrorMessage(failedQuarex,
            QStringLiteral("It is not possible to save a document as a Quarex file with the .rkx extension."),
            indexPath, saveWizard);
        return false;
    }
    const QString folderPath = projectFolderOf(indexPath);
    auto& model = dynamic_cast<model::Model&>(document.model());
    model::ModelDatabase& database = model.modelDatabase();
    bool fullSave = !ok_to_save(document);
    const bool saveCopy = saveWizard && saveWizard->save_copy();

    if (!xferlib::DiskOps::canWriteFile(indexPath.toLocal8Bit().constData())) {
        createErrorMessage(failedRkx,
            QStringLiteral("Cannot write to this RKX file. You either do not have permissions to write to this file "
                           "in this location or, if the file already exists, it is currently being used by another "
                           "program."),
            indexPath, saveWizard);
        return false;
    }
    if (!saveCopy && !lockingWorks(indexPath)) {
        createErrorMessage(failedRkx,
            QStringLiteral("The target file system does not support file locking and can't be used to save .quarex "
                           "files. Please contact your system administrator."),
            indexPath, saveWizard);
        return false;
    }

    // What lies at the target decides between an in-place and a full save;
    // nothing is changed on disk before the model agreed.
    const bool folderExists = QFileInfo(folderPath).isDir();
    const bool ownProject = folderExists && sameFolder(folderPath, database.projectPath());
    if (folderExists && !ownProject) {
        if (model::ModelDatabase::isProjectPathLocked(folderPath)) {
            createErrorMessage(
                failedRkx, QStringLiteral("Project is currently locked and cannot be modified"), indexPath, saveWizard);
            return false;
        }
        fullSave = true;
    } else if (!folderExists && !saveCopy) {
        fullSave = true;
    }
    QString reason;
    if (!model.okToSave(fullSave, reason)) {
        createErrorMessage(failedQuarex, reason, indexPath, saveWizard);
        return false;
    }

    if (ownProject) {
        if (QFile::remove(folderPath + QStringLiteral("main.db3"))) {
            housekeeping::ErrorProtocol::const_instance().log_message(
                QStringLiteral("Removed redundant projection database %1main.db3").arg(folderPath).toStdString());
        }
    }
    // A foreign project at the target is moved aside, not deleted, and comes
    // back when the save fails; a successful save removes it.
    QString previousFolder;
    if (folderExists && !ownProject) {
        previousFolder = asideName(folderPath);
        if (!QDir().rename(QDir::cleanPath(folderPath), previousFolder)) {
            if (saveWizard)
                saveWizard->register_failure(QStringLiteral("Failed to clear existing directory"));
            return false;
        }
    }
    // Only a folder that this save made may be removed when it fails.
    const bool ownsFolder = !folderExists || !previousFolder.isEmpty();
    QString previousIndex;
    if (fullSave && QFileInfo(indexPath).size() > 0) {
        previousIndex = asideName(indexPath);
        if (!QFile::copy(indexPath, previousIndex))
            previousIndex.clear();
    }

    if (!m_record) {
        auto record = std::make_shared<QUAREXExportDataInformation>();
        record->setProjectVersion(m_version);
        m_record = record;
    }

    bool success = false;
    bool reported = false;
    QString summary;
    std::unique_ptr<vedra::vedra3d::DBViewWriter> writer;
    std::set<model::GeoId> geoSet;
    try {
        writer = std::make_unique<vedra::vedra3d::DBViewWriter>(model, folderPath, saveWizard);
        writer->context().majorVersion = m_major;
        writer->context().minorVersion = m_minor;

        if (saveWizard && saveWizard->selected()) {
            const auto selection = model.selection();
            for (auto it = selection->geos_begin(); it != selection->geos_end(); ++it)
                geoSet.insert(it->first);
        } else {
            geoSet.insert(m_record->selectedGeoIds().begin(), m_record->selectedGeoIds().end());
        }
        update_selected_sections(geoSet, model);

        std::vector<model::db::AnimationDetails> animations;
        if (database.projectDB())
            animations = model::db::DBAnimationReader::loadAnimations(database.projectDB());

        std::set<int> properties;
        for (const std::string& name : m_record->selectedAttributeNames()) {
            const int index = model.property_to_index(name);
            if (index != -1)
                properties.insert(index);
        }

        writer->setSaveCopy(saveCopy);
        bool ok = writer->configure(!geoSet.empty()) && writer->saveDocumentSettings();
        if (ok) {
            if (fullSave || saveCopy)
                ok = geoSet.empty() ? writer->saveAllGeos()
                                    : writer->saveSelectedGeos(geoSet, properties, !properties.empty());
            else
                ok = writer->saveModifiedGeos();
        }
        ok = ok && writer->saveSets() && writer->saveGuideLineSets() && writer->saveCubes();
        if (ok && !writer->saveViews()) {
            ok = false;
            if (!writer->failMessage().isEmpty())
                writer->context().addError(model::db::ErrWriteDatabase, writer->failMessage());
        }
        ok = ok && writer->saveConnections();
        if (ok) {
            model::db::DBAnimationWriter scenarios(model, folderPath, animations, QString());
            ok = scenarios.saveAnimationScenario();
            if (!ok)
                writer->context().addError(model::db::ErrWriteDatabase,
                    QStringLiteral("Failed to write the animation scenarios"));
        }
        if (ok) {
            QFile index(indexPath);
            if (index.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
                const QByteArray content = indexFileContent(folderPath);
                ok = index.write(content) == content.size();
                index.close();
                QFile::copy(indexPath, folderPath + QStringLiteral("index.quarex"));
            } else {
                ok = false;
            }
            if (!ok)
                writer->context().addError(
                    model::db::ErrDataFileWrite, QStringLiteral("Failed to create '%1' file").arg(indexPath));
        }
        if (ok) {
            database.setVersion(model::ModelDatabase::defaultVersion());
            writer->finalize(!geoSet.empty());
            if (saveWizard)
                saveWizard->set_warnings(writer->context().summary(false));
            auto& recent = housekeeping::RecentDocumentsQueue::instance();
            const auto source = document.datasource();
            if (!fullSave && source && !source->url().empty())
                recent.push(source);
            else
                recent.push(std::make_shared<housekeeping::DataSource>(url, m_record));
            recent.save();
            success = true;
        }
    } catch (utilities::TemporaryDirectoryException& exception) {
        exception.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(exception);
        createErrorMessage(failedUpper,
            QStringLiteral("Error creating a temporary directory to save data to. Please ensure that you have enough "
                           "free disk space or contact your system administrator to help you resolve this problem."),
            indexPath, saveWizard);
        reported = true;
    } catch (...) {
        createErrorMessage(failedUpper, QStringLiteral("Unknown exception"), indexPath, saveWizard);
        reported = true;
    }

    if (!success) {
        if (writer)
            writer->rollBack();
        if (ownsFolder && QFileInfo::exists(folderPath)) {
            try {
                utilities::remove_all(utilities::filesystem_to_url(folderPath), true);
            } catch (nquarex::Exception& exception) {
                exception.caught_here(__FILE__, __LINE__);
                housekeeping::ErrorProtocol::const_instance().log_exception(exception);
                if (writer)
                    writer->context().addError(model::db::ErrGeneral,
                        QStringLiteral("Failed to clear intermediate files and folders in '%1'").arg(folderPath));
            }
        }
        if (!previousFolder.isEmpty())
            QDir().rename(previousFolder, QDir::cleanPath(folderPath));
        if (!previousIndex.isEmpty()) {
            QFile::remove(indexPath);
            QFile::rename(previousIndex, indexPath);
        } else if (fullSave && ownsFolder) {
            QFile::remove(indexPath);
        }
        if (!reported && saveWizard && writer)
            saveWizard->register_failure(writer->context().summary(false));
        return false;
    }

    if (!previousFolder.isEmpty())
        utilities::really_remove_directory(previousFolder);
    if (!previousIndex.isEmpty())
        QFile::remove(previousIndex);
    auto& editable = const_cast<docview::Document&>(document);
    const std::string description = editable.add_history();
    model::Log::log(document.id(), QString::fromStdString(description), model::Log::eLogDocumentSave);
    if (saveWizard && !saveWizard->selected() && !saveWizard->save_copy())
        document.modified(false);
    return true;
}

} // namespace nquarex::exports::rkx
