#pragma once

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/AbstractModel.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/gui/AbstractMainWindow.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QEvent;
class QTimer;

// In the system's namespace, so that message slots carry the signature form
// "handle_message(housekeeping::Kind&)".
namespace nquarex::imp_test {

// A model of the tests: a number of objects, nothing else.
class TestModel : public housekeeping::AbstractModel
{
public:
    AbstractModel* create() const override { return new TestModel; }
    bool empty() const override { return objects == 0; }
    std::uint64_t size() const override { return objects; }
    void clear() override { objects = 0; }
    const std::string& model_type() const override;
    void setupDatabase(const QString&) override { }
    void mergeDatabase(const QString&) override { }
    QString getDatabasePath() const override { return QString(); }

    std::uint64_t objects = 0;
};

// The one document kind of the tests, with a model from birth. It records
// what the import framework asks of it.
class TestDocument : public housekeeping::AbstractDocument
{
public:
    TestDocument();
    ~TestDocument() override;

    void modified(bool modified) const override { m_modified = modified; }
    bool modified() const override { return m_modified; }
    void buildModel() override { AbstractDocument::buildModel(); }
    void buildModelAfterImport(int mode) override { rebuilds.push_back(mode); }
    void update() override { }
    void recordContext() override { ++contexts_recorded; }
    void clearContext() override { ++contexts_cleared; }
    void set_cursor_busy(bool busy) override { m_cursor_busy = busy; }
    bool is_cursor_busy() const override { return m_cursor_busy; }
    bool prepare_to_be_destroyed(bool, bool) override { return !refuse_to_close; }
    rkBase::RKCoordinateSystem coordinate_system() const override;
    bool set_coordinate_system(const rkBase::RKCoordinateSystem&, bool) override { return false; }
    std::string journal_content() const override { return journal_text; }
    void journal_content(const std::string& content) override { journal_text = content; }
    void journal_addcontent(const std::string& content, bool) override;
    bool journal() const override { return true; }
    bool journal_write(const std::string&) const override { return false; }
    bool journal_write(const QString&) const override { return false; }
    void journal_read(const QString&) override { }
    void setup_work_dir() override { }

    TestModel& test_model() const;

    // The modes buildModelAfterImport was called with, in order.
    std::vector<int> rebuilds;
    int contexts_recorded = 0;
    int contexts_cleared = 0;
    std::string journal_text;
    bool refuse_to_close = false;

protected:
    void update_title() override { }

private:
    mutable bool m_modified = false;
    bool m_cursor_busy = false;
};

// A new document through the document manager, made current.
TestDocument& createDocument(std::uint64_t objects = 0);
TestDocument& document(const housekeeping::DocumentId& id);
// Destroys every open document without asking.
void closeAllDocuments();
std::size_t documentCount();

// The application's main window, as a derived window makes one; it records
// what the import manager hands it.
class TestMainWindow : public housekeeping::gui::AbstractMainWindow
{
    Q_OBJECT

public:
    TestMainWindow();
    ~TestMainWindow() override;

    bool allow_close() const override { return true; }
    rkBase::AbstractProgress* progress() override { return nullptr; }
    void clear_selection_point() override { }
    void set_selection_point(const double*) override { }
    bool get_selection_point(double&, double&, double&) override { return false; }
    void setUndoRedoActions(QAction*, QAction*) override { }
    void setImportActions(QAction* first, QAction* second, QAction* third) override;
    void setSaveActions(QAction*, QAction*, QAction*) override { }
    void setExportAction(QAction*) override { }
    void setFocusToActiveView(Qt::FocusReason reason) override;

    std::vector<QAction*> importActions;
    int focusRequests = 0;
    Qt::FocusReason lastFocusReason = Qt::NoFocusReason;
};

// Sets the product name for the test's duration; the previous one comes back.
class ProductName
{
public:
    explicit ProductName(const std::string& name);
    ~ProductName();

private:
    std::string m_previous;
};

// A folder of files for one test.
class Files
{
public:
    Files();
    // Writes a file of that name and content; returns its path.
    QString write(const QString& name, const std::string& content);
    QString path(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Answers the modal windows that the code under test opens, as each shows:
// message boxes with the queued buttons (Ok when nothing is queued), file
// dialogs with the queued files and filter (no files cancel), and import
// wizards by closing them once they show their summary (or at once, before
// their loading, when close_wizards_at_once is set). Records what it saw.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
        bool hasParent = false;
    };
    struct Wizard
    {
        std::string className;
        std::string key;
        QStringList urls;
        bool importing = false;
        bool onSection = false;
        QString summary;
        bool summaryShown = false;
    };
    struct Dialog
    {
        QString caption;
        QStringList filters;
        QString folder;
    };

    ModalDriver();
    ~ModalDriver() override;

    ModalDriver& button(QMessageBox::StandardButton answer);
    ModalDriver& files(const QStringList& names, const QString& filter = QString());

    std::vector<Box> boxes;
    std::vector<Wizard> wizards;
    std::vector<Dialog> dialogs;
    // Called with each wizard once its form is built, before its first
    // sheet is activated (and so before any loading).
    std::function<void(QWidget*)> onWizardShown;
    // Called with each wizard when its summary shows, before it is closed.
    std::function<void(QWidget*)> onSummaryShown;
    bool close_wizards_at_once = false;
    // Set when windows stood unanswered for 20 s and were closed.
    bool timedOut = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FileAnswer
    {
        QStringList names;
        QString filter;
    };
    void answer_box(QWidget* box);
    void answer_file_dialog(QWidget* dialog);
    std::deque<QMessageBox::StandardButton> m_buttons;
    std::deque<FileAnswer> m_files;
    QTimer* m_guard;
};

// Records the document messages it receives while it lives.
class DocumentMessages : public QObject
{
    Q_OBJECT

public:
    DocumentMessages();
    ~DocumentMessages() override;

    // The change types received for the document, in order.
    std::vector<int> of(const housekeeping::DocumentId& id) const;

    std::vector<std::pair<int, housekeeping::DocumentId>> received;

public slots:
    void handle_message(housekeeping::DocumentMessage& message);
};

// Runs ControllerManager::init() once per process.
void ensureControllers();

} // namespace nquarex::imp_test
