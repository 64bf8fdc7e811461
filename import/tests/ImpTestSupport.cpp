#include "import/tests/ImpTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/AbstractModelFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "import/QImportWizard.h"
#include "import/QImportWizardSummarySheet.h"
#include "utilities/TConcreteFactory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTimer>

namespace nquarex::imp_test {

namespace {

class TestDocumentFactory
    : public utilities::TConcreteFactory<housekeeping::AbstractDocumentFactory, TestDocument>
{
public:
    TestDocumentFactory()
        : TConcreteFactory("ImportTestDocument")
    {
    }
};

class TestModelFactory : public utilities::TConcreteFactory<housekeeping::AbstractModelFactory, TestModel>
{
public:
    TestModelFactory()
        : TConcreteFactory("ImportTestModel")
    {
    }
};

const TestDocumentFactory s_documentFactory;
const TestModelFactory s_modelFactory;

} // namespace

const std::string& TestModel::model_type() const
{
    static const std::string type = "ImportTestModel";
    return type;
}

TestDocument::TestDocument()
{
    auto model = std::make_shared<TestModel>();
    model->set_parent_document(*this);
    m_model = model;
}

TestDocument::~TestDocument() = default;

rkBase::RKCoordinateSystem TestDocument::coordinate_system() const
{
    return rkBase::RKCoordinateSystem();
}

void TestDocument::journal_addcontent(const std::string& content, bool)
{
    if (journal_text != content)
        journal_text += content;
}

TestModel& TestDocument::test_model() const
{
    return static_cast<TestModel&>(model());
}

void ensureControllers()
{
    static bool done = false;
    if (!done) {
        done = true;
        housekeeping::ControllerManager::instance().init();
    }
}

TestDocument& createDocument(std::uint64_t objects)
{
    ensureControllers();
    auto& created = dynamic_cast<TestDocument&>(housekeeping::DocumentManager::instance().create_document());
    created.test_model().objects = objects;
    return created;
}

TestDocument& document(const housekeeping::DocumentId& id)
{
    return dynamic_cast<TestDocument&>(housekeeping::DocumentManager::instance().document_from_id(id));
}

void closeAllDocuments()
{
    auto& manager = housekeeping::DocumentManager::instance();
    for (const auto& id : manager.current_documents())
        manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
}

std::size_t documentCount()
{
    return housekeeping::DocumentManager::const_instance().current_documents().size();
}

TestMainWindow::TestMainWindow() = default;

TestMainWindow::~TestMainWindow() = default;

void TestMainWindow::setImportActions(QAction* first, QAction* second, QAction* third)
{
    importActions = {first, second, third};
}

void TestMainWindow::setFocusToActiveView(Qt::FocusReason reason)
{
    ++focusRequests;
    lastFocusReason = reason;
}

ProductName::ProductName(const std::string& name)
    : m_previous(rkBase::rkProductInfo::const_instance().product_name())
{
    rkBase::rkProductInfo::init(name);
}

ProductName::~ProductName()
{
    rkBase::rkProductInfo::init(m_previous);
}

Files::Files() = default;

QString Files::write(const QString& name, const std::string& content)
{
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(content.data(), static_cast<qint64>(content.size()));
    return file;
}

QString Files::path(const QString& name) const
{
    return m_dir.filePath(name);
}

ModalDriver::ModalDriver()
    : m_guard(new QTimer(this))
{
    qApp->installEventFilter(this);
    // A window that nobody answers would hang the test: after a while every
    // modal window is closed and the test fails on timedOut.
    m_guard->setInterval(20000);
    connect(m_guard, &QTimer::timeout, this, [this] {
        timedOut = true;
        m_guard->setInterval(100);
        if (QWidget* modal = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
    });
    m_guard->start();
}

ModalDriver::~ModalDriver()
{
    qApp->removeEventFilter(this);
}

ModalDriver& ModalDriver::button(QMessageBox::StandardButton answer)
{
    m_buttons.push_back(answer);
    return *this;
}

ModalDriver& ModalDriver::files(const QStringList& names, const QString& filter)
{
    m_files.push_back({names, filter});
    return *this;
}

bool ModalDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (qobject_cast<QMessageBox*>(widget)) {
        answer_box(widget);
    } else if (qobject_cast<QFileDialog*>(widget)) {
        answer_file_dialog(widget);
    } else if (auto* wizard = qobject_cast<import::QImportWizard*>(widget)) {
        if (wizard->property("imp_test_seen").toBool())
            return false;
        wizard->setProperty("imp_test_seen", true);
        Wizard seen;
        seen.className = wizard->metaObject()->className();
        seen.key = wizard->import_key();
        seen.urls = wizard->urls();
        seen.importing = wizard->importing();
        seen.onSection = wizard->insertingOnSection();
        wizards.push_back(seen);
    } else if (qobject_cast<import::QImportWizardSheet*>(widget)
        && !qobject_cast<import::QImportWizardSummarySheet*>(widget)) {
        // The first sheet shows once the wizard's form is built and before
        // it is activated: the wizard is ready and has loaded nothing.
        import::QImportWizard* wizard = static_cast<import::QImportWizardSheet*>(widget)->wizard();
        if (!wizard || wizard->property("imp_test_ready").toBool())
            return false;
        wizard->setProperty("imp_test_ready", true);
        if (onWizardShown)
            onWizardShown(wizard);
        if (close_wizards_at_once)
            QMetaObject::invokeMethod(wizard, "close", Qt::QueuedConnection);
    } else if (auto* sheet = qobject_cast<import::QImportWizardSummarySheet*>(widget)) {
        // Once the sheet's activation has run, in the wizard's own loop.
        QTimer::singleShot(0, sheet, [this, sheet] {
            import::QImportWizard* wizard = sheet->wizard();
            if (!wizards.empty()) {
                wizards.back().summary = sheet->text();
                wizards.back().summaryShown = true;
            }
            if (onSummaryShown)
                onSummaryShown(wizard);
            if (wizard)
                QMetaObject::invokeMethod(wizard, "close", Qt::QueuedConnection);
        });
    }
    return false;
}

void ModalDriver::answer_box(QWidget* widget)
{
    auto* box = static_cast<QMessageBox*>(widget);
    boxes.push_back({box->windowTitle(), box->text(), box->parentWidget() != nullptr});
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    if (!m_buttons.empty()) {
        answer = m_buttons.front();
        m_buttons.pop_front();
    }
    QAbstractButton* pressed = box->button(answer);
    if (!pressed && !box->buttons().isEmpty())
        pressed = box->buttons().front();
    if (pressed)
        QMetaObject::invokeMethod(pressed, "click", Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
}

void ModalDriver::answer_file_dialog(QWidget* widget)
{
    auto* dialog = static_cast<QFileDialog*>(widget);
    dialogs.push_back({dialog->windowTitle(), dialog->nameFilters(), dialog->directory().absolutePath()});
    FileAnswer answer;
    if (!m_files.empty()) {
        answer = m_files.front();
        m_files.pop_front();
    }
    if (answer.names.isEmpty()) {
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(0, dialog, [dialog, answer] {
        if (!answer.filter.isEmpty())
            dialog->selectNameFilter(answer.filter);
        // Typed as a user would (names in the dialog's folder, quoted when
        // there are several), but without the completion that would pick
        // them from the file list, which fills in the background and leaves
        // out what the filter does not show.
        QStringList quoted;
        for (const QString& name : answer.names) {
            const QString typed = dialog->directory().relativeFilePath(name);
            quoted.push_back(answer.names.size() > 1 ? QStringLiteral("\"%1\"").arg(typed) : typed);
        }
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            const QSignalBlocker quiet(edit);
            edit->setText(quoted.join(QLatin1Char(' ')));
        }
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
}

DocumentMessages::DocumentMessages()
{
    housekeeping::DocumentMessage::subscribe(this, Qt::DirectConnection);
}

DocumentMessages::~DocumentMessages() = default;

std::vector<int> DocumentMessages::of(const housekeeping::DocumentId& id) const
{
    std::vector<int> types;
    for (const auto& entry : received) {
        if (entry.second == id)
            types.push_back(entry.first);
    }
    return types;
}

void DocumentMessages::handle_message(housekeeping::DocumentMessage& message)
{
    received.emplace_back(message.doc_change_type(), message.id());
}

} // namespace nquarex::imp_test
