#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QKeySequence;
class QWidget;

namespace nquarex::housekeeping {
class DocumentMessage;
class QuickHelpKeySequenceEntry;
namespace gui {
class MainWindowMessage;
}
} // namespace nquarex::housekeeping

namespace nquarex::docview {
class AbstractView;
class Document;
}

namespace nquarex::exports {

// The commands Save, Save As, Save Copy As and Save Image of the main
// window. It places its actions into the "&File" menu and the tool bar when
// the main window announces them, keeps them enabled with the open
// documents, saves through the default project saver inside the save wizard,
// and registers saved documents as recent documents. Save Image renders the
// active view into an image file.
//
// A singleton made on first use; it must exist before the main window builds
// its menus for its commands to appear. Destroyed in destruction phase 5.
// GUI thread only.
class SaveManager : public QObject
{
    Q_OBJECT

public:
    static SaveManager& instance();
    static const SaveManager& const_instance();
    static void destroy_instance();

    // Saves in place when the project saver may; otherwise, or when that
    // fails, runs Save As.
    void save_document(docview::Document& document);
    // Asks for a ".quarex" name and saves there; a copy leaves the
    // document's source and modified flag alone.
    void saveas_document(docview::Document& document, bool copy);
    // The first flag for the three save actions and, unless imageOnly is
    // set, for both image actions as well.
    void updateContextMenu(bool enable, bool imageOnly);
    // Whether the current document's store has an open project.
    bool has_model_database();

    QAction* saveAction() const { return m_save; }
    QAction* saveAsAction() const { return m_saveAs; }
    QAction* saveCopyAction() const { return m_saveCopy; }
    QAction* saveImageAction() const { return m_saveImage; }
    QAction* viewSaveAction() const { return m_viewSave; }

public slots:
    void onSaveDocument();
    void onSaveasDocument();
    void onSaveCopy();
    void onSaveImage();
    void handle_message(housekeeping::gui::MainWindowMessage& msg);
    void handle_message(housekeeping::DocumentMessage& msg);
    void finish_saving_image(const QImage& image);

private:
    SaveManager();
    ~SaveManager() override;
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    friend struct std::default_delete<SaveManager>;
    static std::unique_ptr<SaveManager>& get_instance();

    void build_actions(QWidget* parent);
    void createQuickHelpKeySequenceEntry(const QKeySequence& keys, const QString& name, bool visible);
    bool save_image(const QImage& image, QString path, const char* format);
    void enableSaveActions(bool enable);
    void enableAll(bool enable);

    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_saveCopy = nullptr;
    QAction* m_saveImage = nullptr;
    QAction* m_viewSave = nullptr;
    // Owned as children of the manager.
    std::vector<housekeeping::QuickHelpKeySequenceEntry*> m_quickHelp;

    // The pending image: the view that renders it, the scale and the
    // resolution in dots per metre, and the target path.
    QPointer<docview::AbstractView> m_imageView;
    double m_imageScale = 1.0;
    int m_imageResolution = 72;
    QString m_imagePath;
};

} // namespace nquarex::exports
