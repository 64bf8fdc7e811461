#include "exports/src/SaveManager.h"

#include "base/core/TrkDestructor.h"
#include "base/export/AbstractSaverFactory.h"
#include "base/qt/product/rkProductInfo.h"
#include "docview/AbstractDocumentSaver.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "exports/src/QSaveAsImageProperties.h"
#include "exports/src/QSaveWizard.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "utilities/FileNaming.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace nquarex::exports {

namespace {

const char* const filePathsGroup = "file_paths";
const char* const imageGroup = "last_save_as_image_file_path";

QWidget* mainWindow()
{
    return housekeeping::gui::AbstractMainWindow::hasInstance() ? housekeeping::gui::AbstractMainWindow::instance()
                                                                 : nullptr;
}

void rebuildDocumentTabs()
{
    if (auto* presentation = docview::gui::DocumentViewPresentation::instance())
        presentation->rebuild_document_tabs();
}

QString productName()
{
    return QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name());
}

docview::Document* currentDocument()
{
    auto& documents = housekeeping::DocumentManager::instance();
    if (documents.current_document_id() == housekeeping::DocumentId::null())
        return nullptr;
    return dynamic_cast<docview::Document*>(&documents.current_document());
}

std::shared_ptr<docview::AbstractDocumentSaver> projectSaver()
{
    return std::dynamic_pointer_cast<docview::AbstractDocumentSaver>(
        rkBaseExport::AbstractSaverFactory::create(model::ModelDatabase::defaultSaverKey()));
}

} // namespace

std::unique_ptr<SaveManager>& SaveManager::get_instance()
{
    static std::unique_ptr<SaveManager> holder;
    static bool destructorMade = false;
    if (!holder)
        holder.reset(new SaveManager());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<SaveManager>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

SaveManager& SaveManager::instance()
{
    return *get_instance();
}

const SaveManager& SaveManager::const_instance()
{
    return *get_instance();
}

void SaveManager::destroy_instance()
{
    get_instance().reset();
}

SaveManager::SaveManager()
{
    housekeeping::gui::MainWindowMessage::subscribe(this, Qt::AutoConnection);
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
}

SaveManager::~SaveManager()
{
    // The remembered save folder lasts for one run of the program only.
    QSettings settings;
    settings.beginGroup(filePathsGroup);
    settings.setValue(QStringLiteral("last_save"), QString());
    settings.endGroup();
}

void SaveManager::build_actions(QWidget* parent)
{
    NQUAREX_CHECK_TEXT(parent != nullptr, "parent");
    auto make = [this, parent](QAction*& action, const char* icon, const QString& text, const QString& tip,
                    void (SaveManager::*slot)()) {
        if (action)
            return;
        action = new QAction(QIcon(QString::fromLatin1(icon)), text, parent);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool firstBuild = !m_save;
    make(m_save, ":/rkBaseQt/Resources/disk.png", tr("Save"), tr("Save current document to file"),
        &SaveManager::onSaveDocument);
    make(m_saveAs, ":/rkBaseQt/Resources/diskedit.png", tr("Save As..."), tr("Save current document to a new file"),
        &SaveManager::onSaveasDocument);
    make(m_saveCopy, ":/rkBaseQt/Resources/disk_multiple.png", tr("Save Copy As..."),
        tr("Save a copy of the current document"), &SaveManager::onSaveCopy);
    make(m_saveImage, ":/rkBaseQt/Resources/page_save.png", tr("Save Image..."),
        QStringLiteral("Save current window to image file"), &SaveManager::onSaveImage);
    make(m_viewSave, ":/rkBaseQt/Resources/page_save.png", tr("Save"), QStringLiteral("Save current view to image file"),
        &SaveManager::onSaveImage);
    if (!firstBuild)
        return;
    m_save->setShortcut(QKeySequence(tr("Ctrl+S", "File|Save")));
    m_saveAs->setShortcut(QKeySequence(tr("Ctrl+Shift+S", "File|Save As")));
    m_saveCopy->setShortcut(QKeySequence(tr("Ctrl+Shift+Alt+S", "File|Save Copy As")));
    createQuickHelpKeySequenceEntry(QKeySequence(tr("Ctrl+S")), QStringLiteral("Save"), true);
    createQuickHelpKeySequenceEntry(QKeySequence(tr("Ctrl+Shift+S")), QStringLiteral("Save As"), true);
    createQuickHelpKeySequenceEntry(QKeySequence(tr("Ctrl+Shift+Alt+S")), QStringLiteral("Save Copy"), true);
}

void SaveManager::createQuickHelpKeySequenceEntry(const QKeySequence& keys, const QString& name, bool visible)
{
    auto* entry = new housekeeping::QuickHelpKeySequenceEntry(
        this, housekeeping::DocumentId::null(), keys, name, housekeeping::File);
    entry->setAttached(true);
    entry->setVisible(visible);
    m_quickHelp.push_back(entry);
}

void SaveManager::handle_message(housekeeping::gui::MainWindowMessage& msg)
{
    build_actions(msg.m_mainWindow);
    if (!m_save)
        return;
    switch (msg.m_type) {
    case housekeeping::gui::MainWindowMessage::Menu: {
        auto* menu = qobject_cast<QMenu*>(msg.m_widget);
        if (!menu || menu->title() != QLatin1String("&File"))
            return;
        msg.insertAction(4, m_save);
        msg.insertAction(5, m_saveAs);
        msg.insertAction(6, m_saveCopy);
        msg.insertAction(7, m_saveImage);
        msg.insertSeparator(8);
        break;
    }
    case housekeeping::gui::MainWindowMessage::ToolBar:
        msg.insertAction(2, m_save);
        msg.insertSeparator(3);
        msg.insertAction(5, m_saveImage);
        msg.insertSeparator(6);
        break;
    case housekeeping::gui::MainWindowMessage::MainWindowReady:
        if (msg.m_mainWindow)
            msg.m_mainWindow->setSaveActions(m_save, m_saveAs, m_viewSave);
        break;
    default:
        break;
    }
}

void SaveManager::enableSaveActions(bool enable)
{
    for (QAction* action : { m_save, m_saveAs, m_saveCopy }) {
        if (action)
            action->setEnabled(enable);
    }
}

void SaveManager::enableAll(bool enable)
{
    enableSaveActions(enable);
    for (QAction* action : { m_saveImage, m_viewSave }) {
        if (action)
            action->setEnabled(enable);
    }
}

void SaveManager::handle_message(housekeeping::DocumentMessage& msg)
{
    switch (msg.doc_change_type()) {
    case housekeeping::DocumentMessage::Created:
        enableAll(true);
        break;
    case housekeeping::DocumentMessage::Closing:
        if (housekeeping::DocumentManager::const_instance().num_documents() == 1)
            enableAll(false);
        break;
    case housekeeping::DocumentMessage::Busy:
        enableSaveActions(false);
        break;
    case housekeeping::DocumentMessage::NotBusy:
        enableSaveActions(true);
        break;
    default:
        break;
    }
}

void SaveManager::updateContextMenu(bool enable, bool imageOnly)
{
    enableSaveActions(enable);
    if (!imageOnly) {
        for (QAction* action : { m_saveImage, m_viewSave }) {
            if (action)
                action->setEnabled(enable);
        }
    }
}

bool SaveManager::has_model_database()
{
    docview::Document* document = currentDocument();
    if (!document)
        return false;
    const auto* model = dynamic_cast<const model::Model*>(&document->model());
    return model && model->modelDatabase().projectDB() != nullptr;
}

void SaveManager::onSaveDocument()
{
    if (docview::Document* document = currentDocument())
        save_document(*document);
}

void SaveManager::onSaveasDocument()
{
    if (docview::Document* document = currentDocument())
        saveas_document(*document, false);
}

void SaveManager::onSaveCopy()
{
    if (docview::Document* document = currentDocument())
        saveas_document(*document, true);
}

void SaveManager::save_document(docview::Document& document)
{
    docview::Document* current = currentDocument();
    if (!current || current->is_cursor_busy())
        return;
    const auto saver = projectSaver();
    if (!saver || !saver->ok_to_save(document) || !document.datasource()) {
        saveas_document(document, false);
        return;
    }
    bool success = false;
    bool cancelled = false;
    {
        QSaveWizard wizard(document.datasource()->url(), document, saver, nullptr);
        wizard.exec();
        success = wizard.success();
        cancelled = wizard.cancelled();
    }
    if (success) {
        document.modified(false);
        rebuildDocumentTabs();
        return;
    }
    // The user stopped the save: nothing more is asked.
    if (!cancelled)
        saveas_document(document, false);
}

void SaveManager::saveas_document(docview::Document& document, bool copy)
{
    QSettings settings;
    settings.beginGroup(filePathsGroup);
    QString start = QString::fromStdString(document.title());
    if (!QFileInfo(start).isAbsolute()) {
        start = settings.value(QStringLiteral("last_save")).toString();
        if (start.isEmpty())
            start = settings.value(QStringLiteral("last_open")).toString();
        if (start.isEmpty())
            start = QDir::homePath() + QStringLiteral("/");
    }
    settings.endGroup();
    const QString folder = QFileInfo(start).absolutePath();
    QString name = QString::fromStdString(document.short_title());
    if (copy)
        name += QStringLiteral("_copy");
    const QString proposal = QDir(folder).absoluteFilePath(name);

    const QString filter = QStringLiteral("Quarex (*.quarex)");
    QString selectedFilter = filter;
    QString chosen = QFileDialog::getSaveFileName(mainWindow(),
        copy ? QStringLiteral("Save copy of document to .quarex file") : QStringLiteral("Save document to .quarex file"),
        proposal, filter, &selectedFilter);
    if (chosen.isEmpty())
        return;

    bool selectedOnly = false;
    const auto& model = dynamic_cast<const model::Model&>(document.model());
    if (model.selection() && !model.selection()->empty()) {
        QMessageBox box(QMessageBox::Question, productName(),
            QStringLiteral("Save all objects or those that are selected?"), QMessageBox::NoButton, mainWindow());
        QPushButton* all = box.addButton(tr("All objects"), QMessageBox::ActionRole);
        QPushButton* selected = box.addButton(tr("Selected objects only"), QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == cancel)
            return;
        selectedOnly = box.clickedButton() == selected;
        (void)all;
    }
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".quarex");

    const std::string url = utilities::filesystem_to_url(chosen);
    bool success = false;
    bool cancelled = false;
    if (const auto saver = projectSaver()) {
        QSaveWizard wizard(url, document, saver, nullptr);
        wizard.set_selected(selectedOnly);
        wizard.set_save_copy(copy);
        wizard.exec();
        success = wizard.success();
        cancelled = wizard.cancelled();
    }

    if (success) {
        if (!selectedOnly && !copy)
            document.modified(false);
        settings.beginGroup(filePathsGroup);
        settings.setValue(QStringLiteral("last_save"), chosen);
        settings.endGroup();
        const std::string key = model::ModelDatabase::defaultSaverKey().rfind("QUAREX", 0) == 0 ? "QUAREX" : "RKX";
        auto source = std::make_shared<housekeeping::DataSource>(
            url, housekeeping::AbstractDataInformationFactory::create(key));
        auto& recent = housekeeping::RecentDocumentsQueue::instance();
        recent.push(source);
        recent.save();
        if (!selectedOnly && !copy) {
            document.datasource(source);
            auto* message = housekeeping::DocumentMessage::instance();
            message->id(document.id());
            message->doc_change_type(housekeeping::DocumentMessage::SavedAs);
            message->dispatch();
        }
    } else if (!cancelled) {
        QMessageBox box(QMessageBox::Warning, productName(), tr("Unable to write data file %1").arg(chosen),
            QMessageBox::NoButton, mainWindow());
        box.addButton(tr("&OK"), QMessageBox::AcceptRole);
        box.exec();
    }
    if (!copy)
        rebuildDocumentTabs();
}

void SaveManager::onSaveImage()
{
    docview::Document* document = currentDocument();
    docview::AbstractView* view = document ? document->active_view() : nullptr;
    if (!view)
        return;
    m_imageView = view;
    m_imageScale = 1.0;
    m_imageResolution = 72;
    const QSize window = view->size();
    QSize size = window;

    QSettings settings;
    settings.beginGroup(imageGroup);
    const QString lastFolder = settings.value(QStringLiteral("path")).toString();
    int units = settings.value(QStringLiteral("units"), 0).toInt();
    if (settings.contains(QStringLiteral("pixelHeight")) && window.height() > 0) {
        const int height = settings.value(QStringLiteral("pixelHeight")).toInt();
        size = QSize(height * window.width() / window.height(), height);
    }
    int dpi = settings.value(QStringLiteral("dpi"), 90).toInt();
    settings.endGroup();

    if (view->imageSnapshotScaleable()) {
        QSaveAsImageProperties properties(window, false, nullptr);
        properties.setUnits(static_cast<QSaveAsImageProperties::eUnits>(units));
        properties.setDpi(dpi);
        properties.setPixelSize(size);
        if (properties.exec() != QDialog::Accepted)
            return;
        m_imageScale = properties.getScale();
        m_imageResolution = static_cast<int>(properties.getDpi() * 39.37007874015748);
        units = properties.getUnits();
        size = properties.getPixelSize();
        dpi = properties.getDpi();
    }

    QString selectedFilter;
    QString path = QFileDialog::getSaveFileName(mainWindow(), QStringLiteral("Save View As Image"), lastFolder,
        utilities::getCommonImageFileFormatsFilter(), &selectedFilter);
    if (path.isEmpty())
        return;
    utilities::makeValidImageFileName(path, selectedFilter);
    m_imagePath = path;

    const float scale = static_cast<float>(m_imageScale >= 1.0 ? m_imageScale : 1.0);
    std::unique_ptr<QImage> image(view->image(scale));
    if (image) {
        finish_saving_image(*image);
    } else {
        connect(view, &docview::AbstractView::imageReady, this, &SaveManager::finish_saving_image,
            Qt::UniqueConnection);
        view->requestImage(scale);
    }

    settings.beginGroup(imageGroup);
    settings.setValue(QStringLiteral("path"), QFileInfo(path).absolutePath());
    settings.setValue(QStringLiteral("units"), units);
    settings.setValue(QStringLiteral("pixelWidth"), size.width());
    settings.setValue(QStringLiteral("pixelHeight"), size.height());
    settings.setValue(QStringLiteral("dpi"), dpi);
    settings.endGroup();
}

void SaveManager::finish_saving_image(const QImage& image)
{
    QImage result = image;
    if (m_imageScale < 1.0 && m_imageView) {
        const QSize window = m_imageView->size();
        result = image.scaled(static_cast<int>(window.width() * m_imageScale),
            static_cast<int>(window.height() * m_imageScale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (m_imageResolution > 0) {
        result.setDotsPerMeterX(m_imageResolution);
        result.setDotsPerMeterY(m_imageResolution);
    }
    save_image(result, m_imagePath, "");

    if (m_imageView)
        disconnect(m_imageView, &docview::AbstractView::imageReady, this, &SaveManager::finish_saving_image);
    m_imageView = nullptr;
    m_imageScale = 1.0;
    m_imageResolution = 72;
}

bool SaveManager::save_image(const QImage& image, QString path, const char* format)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = image.save(path, format && *format ? format : nullptr, 100);
    QApplication::restoreOverrideCursor();
    if (!written) {
        housekeeping::ErrorHandler::instance().message(
            "Warning", "Failed to create image file", QMessageBox::Ok);
    }
    return written;
}

} // namespace nquarex::exports
