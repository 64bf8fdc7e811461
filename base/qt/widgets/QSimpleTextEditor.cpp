#include "base/qt/widgets/QSimpleTextEditor.h"

#include "base/qt/product/rkProductInfo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>

namespace rkBase {

namespace {

const QString courier = QStringLiteral("QTextEdit{font-family:courier}");
const QString fileKey = QStringLiteral("text_file");

QAction* makeAction(
    QMainWindow* window, const char* name, const char* text, const QKeySequence& shortcut, const char* icon)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setText(QCoreApplication::translate("QSimpleTextEditor", text));
    action->setShortcut(shortcut);
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    return action;
}

QAction* separator(QObject* parent)
{
    auto* action = new QAction(parent);
    action->setSeparator(true);
    return action;
}

} // namespace

QSimpleTextEditor::QSimpleTextEditor(QWidget* parent)
    : QMainWindow(parent)
{
    setupUi();
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    clipboardDataChanged();
    connect(
        QApplication::clipboard(), &QClipboard::dataChanged, this, &QSimpleTextEditor::clipboardDataChanged);
    connect(m_print, &QAction::triggered, this, &QSimpleTextEditor::printText);
    connect(m_save, &QAction::triggered, this, &QSimpleTextEditor::saveJournal);
    m_reload->setEnabled(false);
    m_textBrowser->addActions(
        {m_selectAll, m_cut, m_copy, m_paste, separator(this), m_reload, separator(this), m_undo, m_redo});
    m_textBrowser->setAcceptRichText(false);
    setStyleSheet(courier);
}

QSimpleTextEditor::~QSimpleTextEditor() = default;

void QSimpleTextEditor::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QSimpleTextEditor"));
    resize(490, 603);
    m_copy = makeAction(this, "actionCopy", "Copy", QKeySequence(QStringLiteral("Ctrl+C")),
        ":/rkBaseQt/Resources/page_copy.png");
    m_paste = makeAction(this, "actionPaste", "Paste", QKeySequence(QStringLiteral("Ctrl+V")),
        ":/rkBaseQt/Resources/page_paste.png");
    m_save = makeAction(this, "actionSave", "Save Text As...", QKeySequence(QStringLiteral("Ctrl+S")),
        ":/rkBaseQt/Resources/disk.png");
    m_close = makeAction(this, "actionClose", "Close", QKeySequence(QStringLiteral("Ctrl+Q")),
        ":/rkBaseQt/Resources/door_out.png");
    m_undo = makeAction(
        this, "actionUndo", "Undo", QKeySequence(QStringLiteral("Ctrl+Z")), ":/rkBaseQt/Resources/undo.png");
    m_redo = makeAction(
        this, "actionRedo", "Redo", QKeySequence(QStringLiteral("Ctrl+Y")), ":/rkBaseQt/Resources/redo.png");
    m_cut = makeAction(
        this, "actionCut", "Cut", QKeySequence(QStringLiteral("Ctrl+X")), ":/rkBaseQt/Resources/cut.png");
    m_selectAll
        = makeAction(this, "actionSelect_All", "Select All", QKeySequence(QStringLiteral("Ctrl+A")), nullptr);
    m_reload = makeAction(this, "actionReload", "Reload", QKeySequence(QStringLiteral("F5")), nullptr);
    m_print = makeAction(this, "actionPrint", "Print", QKeySequence(QStringLiteral("Ctrl+P")),
        ":/rkBaseQt/Resources/printer.png");

    m_textBrowser = new QTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->setReadOnly(false);
    m_textBrowser->setUndoRedoEnabled(true);
    m_textBrowser->setContextMenuPolicy(Qt::ActionsContextMenu);
    setCentralWidget(m_textBrowser);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->addAction(m_save);
    m_toolBar->addAction(m_print);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_copy);
    m_toolBar->addAction(m_cut);
    m_toolBar->addAction(m_paste);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_undo);
    m_toolBar->addAction(m_redo);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_close);

    QMenu* file = menuBar()->addMenu(QCoreApplication::translate("QSimpleTextEditor", "File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(m_save);
    file->addAction(m_print);
    file->addAction(m_reload);
    file->addAction(m_close);
    QMenu* edit = menuBar()->addMenu(QCoreApplication::translate("QSimpleTextEditor", "Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(m_undo);
    edit->addAction(m_redo);
    edit->addAction(m_copy);
    edit->addAction(m_cut);
    edit->addAction(m_paste);
    edit->addAction(m_selectAll);

    m_copy->setEnabled(false);
    m_cut->setEnabled(false);
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    connect(m_textBrowser, &QTextEdit::copyAvailable, m_copy, &QAction::setEnabled);
    connect(m_textBrowser, &QTextEdit::copyAvailable, m_cut, &QAction::setEnabled);
    connect(m_textBrowser, &QTextEdit::undoAvailable, m_undo, &QAction::setEnabled);
    connect(m_textBrowser, &QTextEdit::redoAvailable, m_redo, &QAction::setEnabled);
    connect(m_copy, &QAction::triggered, m_textBrowser, &QTextEdit::copy);
    connect(m_paste, &QAction::triggered, m_textBrowser, &QTextEdit::paste);
    connect(m_cut, &QAction::triggered, m_textBrowser, &QTextEdit::cut);
    connect(m_undo, &QAction::triggered, m_textBrowser, &QTextEdit::undo);
    connect(m_redo, &QAction::triggered, m_textBrowser, &QTextEdit::redo);
    connect(m_selectAll, &QAction::triggered, m_textBrowser, &QTextEdit::selectAll);
    connect(m_reload, &QAction::triggered, m_textBrowser, &QTextBrowser::reload);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
}

QAction* QSimpleTextEditor::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void QSimpleTextEditor::setText(const QString& text)
{
    m_textBrowser->setText(text);
    m_reload->setEnabled(false);
}

QString QSimpleTextEditor::text() const
{
    return m_textBrowser->toPlainText();
}

void QSimpleTextEditor::setUrl(const QString& url)
{
    const QFileInfo file(url);
    m_textBrowser->setSource(file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl(url));
    m_reload->setEnabled(true);
}

QString QSimpleTextEditor::url() const
{
    return m_textBrowser->source().toString();
}

void QSimpleTextEditor::append(const QString& text, bool)
{
    m_textBrowser->append(text);
    QScrollBar* bar = m_textBrowser->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void QSimpleTextEditor::clear()
{
    m_textBrowser->clear();
}

void QSimpleTextEditor::setAcceptRichText(bool accept)
{
    m_textBrowser->setAcceptRichText(accept);
    setStyleSheet(accept ? QString() : courier);
}

bool QSimpleTextEditor::acceptRichText() const
{
    return m_textBrowser->acceptRichText();
}

void QSimpleTextEditor::setWordWrapMode(QTextOption::WrapMode mode)
{
    m_textBrowser->setWordWrapMode(mode);
}

void QSimpleTextEditor::clipboardDataChanged()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_paste->setEnabled(data && data->hasText());
}

QString QSimpleTextEditor::settingsGroup() const
{
    return objectName().isEmpty() ? QStringLiteral("TextEditor") : objectName();
}

QString QSimpleTextEditor::askSaveFileName(const QString& start)
{
    return QFileDialog::getSaveFileName(this, tr("Save Text To File"), start, tr("Text (*.txt)"));
}

void QSimpleTextEditor::reportSaveError()
{
    QMessageBox::critical(
        this, tr("Error Saving File"), tr("An error occurred when saving data to file"), QMessageBox::Ok);
}

void QSimpleTextEditor::saveJournal()
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    const QString start = settings.value(fileKey, QDir::homePath() + QDir::separator()).toString();
    QString name = askSaveFileName(start);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    QFile file(name);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_textBrowser->toPlainText().toLatin1());
        file.close();
    } else {
        reportSaveError();
    }
    settings.setValue(fileKey, name);
}

void QSimpleTextEditor::printText()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setCreator(QString::fromStdString(rkProductInfo::const_instance().marketing_name()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Log"));
    if (m_textBrowser->textCursor().hasSelection())
        dialog.addEnabledOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        m_textBrowser->print(&printer);
}

void QSimpleTextEditor::closeEvent(QCloseEvent* event)
{
    emit onClose_Signal();
    QMainWindow::closeEvent(event);
}

} // namespace rkBase
