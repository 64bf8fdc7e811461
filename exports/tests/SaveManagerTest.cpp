#include "exports/src/QSaveWizard.h"
#include "exports/src/QSaveWizardSummarySheet.h"
#include "exports/src/SaveController.h"
#include "exports/src/SaveManager.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "exports/tests/ExportTestSupport.h"
#include "exports/tests/ImageTestView.h"

#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "model/inc/Selection.h"
#include "utilities/FileNaming.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace nquarex;
using namespace nquarex::exports;

namespace {

// Answers the modal dialogs that open, in turn, from their own event loop:
// a file dialog with the next path (an empty one cancels it), a message box
// by clicking the button with the next text.
class ModalAnswerer
{
public:
    ModalAnswerer(QStringList files, QStringList buttons)
        : m_files(std::move(files))
        , m_buttons(std::move(buttons))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(5);
    }
    int fileDialogs = 0;
    int wizards = 0;
    QStringList boxTexts;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++fileDialogs;
            const QString file = m_files.isEmpty() ? QString() : m_files.takeFirst();
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* wizard = qobject_cast<QSaveWizard*>(modal)) {
            // A failed save shows its summary; the user closes it.
            auto* summary = wizard->findChild<QSaveWizardSummarySheet*>();
            if (summary && summary->isActive()) {
                ++wizards;
                wizard->QWidget::close();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxTexts << box->text();
            const QString text = m_buttons.isEmpty() ? QString() : m_buttons.takeFirst();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text) {
                    button->click();
                    return;
                }
            }
            box->reject();
        }
    }

    QStringList m_files;
    QStringList m_buttons;
    QTimer m_timer;
};

class SavedAsProbe : public QObject
{
    Q_OBJECT

public:
    SavedAsProbe() { housekeeping::DocumentMessage::subscribe(this, Qt::DirectConnection); }
    ~SavedAsProbe() override { housekeeping::DocumentMessage::unsubscribe(this); }
    int savedAs = 0;

public slots:
    void handle_message(housekeeping::DocumentMessage& message)
    {
        if (message.doc_change_type() == housekeeping::DocumentMessage::SavedAs)
            ++savedAs;
    }
};

class SaveManagerTest : public exports_test::DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        QSettings().setValue(QStringLiteral("qsavewizard/save_hide_summary"), true);
    }
    void TearDown() override
    {
        QSettings().setValue(QStringLiteral("qsavewizard/save_hide_summary"), false);
        DocumentFixture::TearDown();
    }
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
};

} // namespace

// Programs that load the library make the controllers before the main
// window; the save controller is among them and brings the manager along.
TEST(SaveController, IsRegisteredForTheStartOfEveryProgram)
{
    const auto keys = housekeeping::AbstractControllerFactory::products();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "SaveController"), keys.end());
    const auto controller = housekeeping::AbstractControllerFactory::create("SaveController");
    EXPECT_TRUE(std::dynamic_pointer_cast<SaveController>(controller));
}

TEST_F(SaveManagerTest, SaveAsWritesAProjectAndTheDocumentTakesItAsItsSource)
{
    docview::Document& document = newDocument();
    addLine(document, "Line");
    document.modified(true);
    SavedAsProbe probe;
    {
        ModalAnswerer answers({ path("demo") }, {});
        SaveManager::instance().saveas_document(document, false);
        EXPECT_EQ(answers.fileDialogs, 1);
    }
    ASSERT_TRUE(QFile::exists(path("demo.quarex")));
    EXPECT_TRUE(QFile::exists(path("demo.quarexd/index.quarex")));
    const auto source = document.datasource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->url(), utilities::filesystem_to_url(path("demo.quarex")));
    ASSERT_TRUE(source->data_information());
    EXPECT_EQ(source->data_information()->key(), "QUAREX");
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(probe.savedAs, 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("file_paths/last_save")).toString(), path("demo.quarex"));
    const auto& recent = housekeeping::RecentDocumentsQueue::instance();
    ASSERT_GT(recent.size(), 0u);
    // The newest entry is the last.
    EXPECT_EQ(recent.at(recent.size() - 1)->url(), source->url());

    // Save now writes in place, without asking for a name.
    addCloud(document, "Cloud");
    document.modified(true);
    {
        ModalAnswerer answers({}, {});
        SaveManager::instance().save_document(document);
        EXPECT_EQ(answers.fileDialogs, 0);
    }
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(document.datasource(), source);
}

TEST_F(SaveManagerTest, SaveCopyLeavesTheDocumentAsItWas)
{
    docview::Document& document = newDocument();
    addLine(document, "Line");
    document.modified(true);
    const auto before = document.datasource();
    SavedAsProbe probe;
    {
        ModalAnswerer answers({ path("copy.quarex") }, {});
        SaveManager::instance().saveas_document(document, true);
    }
    EXPECT_TRUE(QFile::exists(path("copy.quarex")));
    EXPECT_TRUE(QFile::exists(path("copy.quarexd/index.quarex")));
    EXPECT_EQ(document.datasource(), before);
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(probe.savedAs, 0);
}

TEST_F(SaveManagerTest, ASelectionAsksWhatToSaveAndCancelSavesNothing)
{
    docview::Document& document = newDocument();
    const auto line = addLine(document, "Line");
    modelOf(document).selection()->select(line->id());
    {
        ModalAnswerer answers({ path("none.quarex") }, { QStringLiteral("Cancel") });
        SaveManager::instance().saveas_document(document, false);
        ASSERT_EQ(answers.boxTexts.size(), 1);
        EXPECT_EQ(answers.boxTexts.front(), QStringLiteral("Save all objects or those that are selected?"));
    }
    EXPECT_FALSE(QFile::exists(path("none.quarex")));
    EXPECT_FALSE(QFile::exists(path("none.quarexd")));
}

TEST_F(SaveManagerTest, AFailedSaveAsNamesTheFile)
{
    docview::Document& document = newDocument();
    addLine(document, "Line");
    // A project cannot be saved under the suffix of the XML model files.
    const QString target = path("x.rkx");
    ModalAnswerer answers({ target }, { QStringLiteral("&OK") });
    SaveManager::instance().saveas_document(document, false);
    EXPECT_EQ(answers.wizards, 1);
    ASSERT_FALSE(answers.boxTexts.isEmpty());
    EXPECT_EQ(answers.boxTexts.back(), QStringLiteral("Unable to write data file %1").arg(target));
    EXPECT_FALSE(document.datasource() && document.datasource()->url() == utilities::filesystem_to_url(target));
}

TEST_F(SaveManagerTest, TheActionsGoIntoTheFileMenuAndFollowTheDocuments)
{
    SaveManager& manager = SaveManager::instance();
    QMenu file(QStringLiteral("&File"));
    {
        // The entries are applied when the message goes.
        housekeeping::gui::MainWindowMessage message;
        message.m_type = housekeeping::gui::MainWindowMessage::Menu;
        message.m_widget = &file;
        message.dispatch();
    }
    ASSERT_TRUE(manager.saveAction());
    const auto actions = file.actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0], manager.saveAction());
    EXPECT_EQ(actions[1], manager.saveAsAction());
    EXPECT_EQ(actions[2], manager.saveCopyAction());
    EXPECT_EQ(actions[3], manager.saveImageAction());
    EXPECT_TRUE(actions[4]->isSeparator());
    EXPECT_EQ(manager.saveAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(manager.saveAsAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    docview::Document& document = newDocument();
    housekeeping::DocumentManager::instance().document_busy(document.id(), true);
    EXPECT_FALSE(manager.saveAction()->isEnabled());
    EXPECT_FALSE(manager.saveCopyAction()->isEnabled());
    EXPECT_TRUE(manager.saveImageAction()->isEnabled());
    housekeeping::DocumentManager::instance().document_busy(document.id(), false);
    EXPECT_TRUE(manager.saveAction()->isEnabled());

    housekeeping::DocumentManager::instance().destroy_document(
        document.id(), true, true, false, housekeeping::DocumentId::null());
    EXPECT_FALSE(manager.saveAction()->isEnabled());
    EXPECT_FALSE(manager.viewSaveAction()->isEnabled());
    newDocument();
    EXPECT_TRUE(manager.saveAction()->isEnabled());
    EXPECT_TRUE(manager.viewSaveAction()->isEnabled());
}

TEST_F(SaveManagerTest, SaveImageWritesTheActiveViewAtOnceOrWhenItArrives)
{
    docview::Document& document = newDocument();
    auto* view = new exports_test::ImageTestView(&document);
    document.add_view(view);
    document.active_view(view);
    {
        ModalAnswerer answers({ path("now.png") }, {});
        SaveManager::instance().onSaveImage();
    }
    QImage now(path("now.png"));
    ASSERT_FALSE(now.isNull());
    EXPECT_EQ(now.size(), QSize(200, 100));
    // Without the properties dialog the picture carries 72 dots per metre.
    EXPECT_EQ(now.dotsPerMeterX(), 72);
    EXPECT_FLOAT_EQ(view->lastScale, 1.0f);
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("last_save_as_image_file_path/path")).toString(), m_folder.path());
    EXPECT_EQ(settings.value(QStringLiteral("last_save_as_image_file_path/pixelHeight")).toInt(), 100);

    view->asynchronous = true;
    QEventLoop arrived;
    QObject::connect(view, &docview::AbstractView::imageReady, &arrived, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(10000, &arrived, &QEventLoop::quit);
    {
        // The name gets the suffix of the chosen file type.
        ModalAnswerer answers({ path("later") }, {});
        SaveManager::instance().onSaveImage();
    }
    arrived.exec();
    QImage later(path("later.png"));
    ASSERT_FALSE(later.isNull());
    EXPECT_EQ(later.size(), QSize(200, 100));
}

#include "SaveManagerTest.moc"
