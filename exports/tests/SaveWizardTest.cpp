#include "exports/src/QSaveWizard.h"
#include "exports/src/QSaveWizardSummarySheet.h"
#include "exports/tests/ExportTestSupport.h"

#include "base/qt/progress/WizardProgress.h"
#include "docview/AbstractDocumentSaver.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "utilities/FileNaming.h"

#include <QCheckBox>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace nquarex;
using namespace nquarex::exports;

namespace {

// A saver that does what the test tells it and remembers what it saw.
class ScriptedSaver : public docview::AbstractDocumentSaver
{
public:
    ScriptedSaver()
        : AbstractDocumentSaver("ScriptedSaver")
    {
    }
    void buildDataInfo(const QString&, const std::vector<int>&, const std::vector<std::string>&,
        const std::vector<std::string>&) override
    {
    }
    bool save_document(const std::vector<std::string>&, const docview::Document&, rkBase::AbstractProgress*) override
    {
        return false;
    }
    bool save_document(const std::string& url, const docview::Document& document, rkBase::AbstractProgress* progress) override
    {
        ++calls;
        savedUrl = url;
        busyWhileSaving = housekeeping::DocumentManager::instance().document_busy(document.id());
        auto* wizard = dynamic_cast<QSaveWizard*>(get_wizard());
        if (script)
            return script(wizard, progress);
        return true;
    }
    bool ok_to_save(const housekeeping::AbstractDocument&) const override { return false; }
    bool correct_save_name(QString&) override { return false; }

    std::function<bool(QSaveWizard*, rkBase::AbstractProgress*)> script;
    int calls = 0;
    std::string savedUrl;
    bool busyWhileSaving = false;
};

class SaveWizardTest : public exports_test::DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        setHideSummary(false);
    }
    static void setHideSummary(bool hide)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("qsavewizard/save_hide_summary"), hide);
    }
    static bool hideSummary()
    {
        return QSettings().value(QStringLiteral("qsavewizard/save_hide_summary"), false).toBool();
    }

    // Runs the wizard; when it shows its summary, remembers the text and
    // closes it (after clearing the summary box when asked to).
    void run(QSaveWizard& wizard, bool clearBox = false)
    {
        summaryShown = false;
        summary.clear();
        wizardClosedItself = true;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, &wizard, [&] {
            auto* sheet = wizard.findChild<QSaveWizardSummarySheet*>();
            if (!sheet || !sheet->isActive())
                return;
            closer.stop();
            summaryShown = true;
            wizardClosedItself = false;
            summary = sheet->text();
            if (clearBox) {
                if (auto* box = wizard.findChild<QCheckBox*>(QStringLiteral("mq_question_check")))
                    box->setChecked(false);
            }
            wizard.QWidget::close();
        });
        closer.start();
        wizard.exec();
    }

    bool summaryShown = false;
    bool wizardClosedItself = true;
    QString summary;
};

const std::string target = "file:///tmp/quarex-save-wizard/target.quarex";

} // namespace

TEST_F(SaveWizardTest, ASuccessfulSaveShowsTheTimeAndTheWarningsAndClearsTheBusyMark)
{
    docview::Document& document = newDocument();
    auto saver = std::make_shared<ScriptedSaver>();
    saver->script = [](QSaveWizard* wizard, rkBase::AbstractProgress*) {
        wizard->set_warnings(QStringLiteral("store note"));
        return true;
    };
    {
        QSaveWizard wizard(target, document, saver);
        EXPECT_EQ(saver->get_wizard(), &wizard);
        run(wizard);
        EXPECT_TRUE(wizard.success());
        EXPECT_FALSE(wizard.cancelled());
    }
    EXPECT_EQ(saver->get_wizard(), nullptr);
    EXPECT_EQ(saver->calls, 1);
    EXPECT_EQ(saver->savedUrl, target);
    EXPECT_TRUE(saver->busyWhileSaving);
    EXPECT_FALSE(housekeeping::DocumentManager::instance().document_busy(document.id()));
    ASSERT_TRUE(summaryShown);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("<b>Successfully</b> saved <font color='blue'>")
        + utilities::url_to_filesystem(target) + QStringLiteral("</font> in ")));
    EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral(" in \\d+\\.\\d\\d secs\\.<br/><p>store note</p>$"))));
}

TEST_F(SaveWizardTest, AFailureIsShownEvenWhenTheSummaryIsSwitchedOff)
{
    setHideSummary(true);
    docview::Document& document = newDocument();
    auto saver = std::make_shared<ScriptedSaver>();
    saver->script = [](QSaveWizard* wizard, rkBase::AbstractProgress*) {
        wizard->register_failure(QStringLiteral("<b>Disk full</b>"));
        return false;
    };
    exports_test::LogWatch log;
    QSaveWizard wizard(target, document, saver);
    run(wizard);
    EXPECT_FALSE(wizard.success());
    ASSERT_TRUE(summaryShown);
    EXPECT_EQ(summary, QStringLiteral("<b><font color='red'>Failed</font> to save <font color='blue'>")
            + utilities::url_to_filesystem(target) + QStringLiteral("</font></b><br/><b>Disk full</b><br/>"));
    // The failure goes to the log as well.
    EXPECT_EQ(log.count("Disk full"), 1);
}

TEST_F(SaveWizardTest, WithTheSummaryOffASuccessClosesAtOnce)
{
    setHideSummary(true);
    docview::Document& document = newDocument();
    auto saver = std::make_shared<ScriptedSaver>();
    QSaveWizard wizard(target, document, saver);
    run(wizard);
    EXPECT_TRUE(wizard.success());
    EXPECT_FALSE(summaryShown);
    EXPECT_TRUE(wizardClosedItself);
    EXPECT_TRUE(hideSummary());
}

// The caller of a cancelled save must not take the target for written.
TEST_F(SaveWizardTest, ACancelledSaveIsNeverReportedAsSuccess)
{
    docview::Document& document = newDocument();
    auto saver = std::make_shared<ScriptedSaver>();
    saver->script = [](QSaveWizard*, rkBase::AbstractProgress* progress) {
        static_cast<rkBase::WizardProgress*>(progress)->cancel_progress();
        return false;
    };
    QSaveWizard wizard(target, document, saver);
    run(wizard);
    EXPECT_TRUE(wizard.cancelled());
    EXPECT_FALSE(wizard.success());
    EXPECT_TRUE(summary.endsWith(QStringLiteral(" : <b>Cancelled</b><br/>")));
}

TEST_F(SaveWizardTest, ASaverThatThrowsStillFreesTheDocument)
{
    docview::Document& document = newDocument();
    auto saver = std::make_shared<ScriptedSaver>();
    saver->script = [](QSaveWizard*, rkBase::AbstractProgress*) -> bool {
        throw std::runtime_error("broken saver");
    };
    QSaveWizard wizard(target, document, saver);
    run(wizard);
    EXPECT_FALSE(wizard.success());
    EXPECT_TRUE(summary.contains(QStringLiteral("broken saver")));
    EXPECT_FALSE(housekeeping::DocumentManager::instance().document_busy(document.id()));
}

TEST_F(SaveWizardTest, ClearingTheSummaryBoxIsRemembered)
{
    docview::Document& document = newDocument();
    auto saver = std::make_shared<ScriptedSaver>();
    QSaveWizard wizard(target, document, saver);
    run(wizard, true);
    EXPECT_TRUE(summaryShown);
    EXPECT_TRUE(hideSummary());
}
