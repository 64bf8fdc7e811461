#include "base/qt/progress/Wizard.h"

#include "base/qt/matrixdata/AbstractSheet.h"
#include "base/qt/progress/WizardProgress.h"
#include "base/qt/progress/WorkFlowTree.h"
#include "base/qt/product/rkProductInfo.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMutexLocker>
#include <QTimer>

namespace rkBase {

int Wizard::numWizardsActive = 0;
QMutex Wizard::numActiveWizardsLock;

Wizard::Wizard(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent ? parent : QApplication::activeWindow(), flags)
    , AbstractSheetHandler()
    , Ui::Wizard()
{
    // The first sheet is activated after the dialog is shown (postShow).
    m_activateOnStartup = false;
    m_helpAction = new QAction(this);
    setProperty("nosheet", true);

    const QString product = QString::fromStdString(rkProductInfo::const_instance().product_name()).toLower();
    setWindowIcon(QIcon(QStringLiteral(":/quarex/Resources/") + product + QStringLiteral("appicon.png")));

    QMutexLocker locker(&numActiveWizardsLock);
    ++numWizardsActive;
}

Wizard::~Wizard()
{
    QMutexLocker locker(&numActiveWizardsLock);
    --numWizardsActive;
}

int Wizard::numActiveWizards()
{
    QMutexLocker locker(&numActiveWizardsLock);
    return numWizardsActive;
}

WizardProgress* Wizard::get_progress()
{
    QMutexLocker locker(&m_progressLock);
    if (!m_progress)
        m_progress = std::make_unique<WizardProgress>(this);
    return m_progress.get();
}

void Wizard::startup()
{
    setupUi(this);
    m_formBuilt = true;

    m_splitter = mq_splitter;
    m_tree = mq_workflowtree;
    m_sheetArea = mq_ScrollArea;
    m_descriptionView = nullptr;
    m_bottomStack = mq_bottomStack;
    m_helpButton = mq_help_button;
    m_previousButton = mq_previous_button;
    m_nextButton = mq_next_button;
    m_cancelButton = mq_cancel_button;
    m_journalButton = mq_journal_button;
    m_progressLabel = mq_progress_label;
    m_progressBar = mq_progress_bar;
    mq_workflowtree->hide();

    AbstractSheetHandler::startup();

    m_showDescription = false;
    mq_description_text->hide();
    mq_journal_button->hide();

    connect(mq_close_button, &QPushButton::clicked, this, &Wizard::onCloseButtonClicked);
    connect(mq_journal_button, &QPushButton::clicked, this, &Wizard::onJournalButtonClicked);

    m_helpAction->setShortcut(QKeySequence(tr("F1")));
    m_helpAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_helpAction);
    connect(m_helpAction, &QAction::triggered, mq_workflowtree, &WorkFlowTree::helpClicked);

    setupQuestionCheck();
}

void Wizard::shutdown()
{
    AbstractSheetHandler::shutdown();
}

void Wizard::showEvent(QShowEvent* event)
{
    // A second show after a hide finds the form and the sheets in place.
    if (!m_formBuilt)
        startup();
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &Wizard::postShow);
}

void Wizard::postShow()
{
    if (m_currentSheet && !m_currentSheet->isActive())
        activate_sheet(m_currentSheet, true);
}

void Wizard::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

void Wizard::activate_sheet(AbstractSheet* sheet, bool select_in_tree)
{
    if (sheet && sheet->widget())
        setWindowTitle(sheet->widget()->windowTitle());
    AbstractSheetHandler::activate_sheet(sheet, select_in_tree);
}

void Wizard::add_sheet(AbstractSheet* sheet)
{
    // Taken before the handler adds the sheet: the handler makes a sheet
    // with a parent the last one itself, and linking such a sheet to
    // "the tail" afterwards would link it to itself.
    AbstractSheet* tail = m_lastSheet;
    AbstractSheetHandler::add_sheet(sheet);
    if (!holds(sheet))
        return;
    if (tail && tail != sheet) {
        tail->next(sheet);
        sheet->previous(tail);
        m_lastSheet = sheet;
    } else if (m_sheets.size() == 1) {
        m_lastSheet = sheet;
    } else {
        m_lastSheet = tail;
    }
}

void Wizard::insert_sheet(AbstractSheet* sheet, AbstractSheet* before)
{
    if (sheet && holds(before) && sheet != before) {
        // Linked first, so that the sheet's start-up sees its place in the chain.
        if (AbstractSheet* previous = before->previous()) {
            previous->next(sheet);
            sheet->previous(previous);
        }
        sheet->next(before);
        before->previous(sheet);
    }
    AbstractSheetHandler::insert_sheet(sheet, before);
}

void Wizard::remove_sheet(AbstractSheet* sheet)
{
    if (sheet) {
        AbstractSheet* previous = sheet->previous();
        AbstractSheet* next = sheet->next();
        if (previous)
            previous->next(next);
        if (next)
            next->previous(previous);
        // A later add_sheet appends behind the remaining chain, never behind
        // a sheet that has gone.
        if (m_lastSheet == sheet)
            m_lastSheet = previous;
    }
    AbstractSheetHandler::remove_sheet(sheet);
}

bool Wizard::is_modal() const
{
    return isModal();
}

void Wizard::cancel_button_pressed()
{
    if (m_progress)
        m_progress->cancel_progress();
}

void Wizard::progress_changed_impl(int value)
{
    if (m_formBuilt)
        mq_progress_bar->setValue(value);
}

void Wizard::progress_caption_impl(const QString& caption)
{
    if (m_formBuilt)
        mq_progress_label->setText(caption);
}

void Wizard::progress_started_impl(bool can_cancel)
{
    if (!m_formBuilt)
        return;
    mq_bottomStack->setCurrentIndex(m_progressPageIndex);
    mq_cancel_button->setVisible(can_cancel);
    mq_cancel_button->setDefault(can_cancel);
    mq_workflowtree->setEnabled(false);
}

void Wizard::progress_finished_impl()
{
    if (!m_formBuilt)
        return;
    mq_bottomStack->setCurrentIndex(m_idlePageIndex);
    mq_workflowtree->setEnabled(true);
    mq_cancel_button->setDefault(false);
}

void Wizard::progress_determinate_changed_impl(bool non_determinate)
{
    if (!m_progress || !m_formBuilt)
        return;
    mq_progress_bar->setRange(0, non_determinate ? 0 : 100);
}

void Wizard::setupQuestionCheck()
{
    if (m_formBuilt)
        mq_question_check->hide();
}

void Wizard::set_close_button_mode()
{
    if (!m_formBuilt)
        return;
    mq_close_button->show();
    mq_close_button->setText(tr("Close"));
    mq_journal_button->show();
    show_next_previous(false, tr("Next"));
}

void Wizard::set_cancel_button_mode()
{
    if (!m_formBuilt)
        return;
    mq_close_button->setText(tr("Cancel"));
    mq_close_button->show();
}

void Wizard::show_next_previous(bool show, const QString& next_text)
{
    if (!m_formBuilt)
        return;
    mq_next_button->setVisible(show);
    mq_previous_button->setVisible(show);
    if (show)
        mq_next_button->setText(next_text);
}

void Wizard::closeButtonClicked(bool)
{
    QWidget::close();
}

void Wizard::onCloseButtonClicked(bool checked)
{
    closeButtonClicked(checked);
}

void Wizard::onJournalButtonClicked()
{
    journalButtonClicked();
}

} // namespace rkBase
