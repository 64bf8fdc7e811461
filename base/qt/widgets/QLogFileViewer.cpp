#include "base/qt/widgets/QLogFileViewer.h"

#include "base/qt/product/rkProductInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <iostream>

namespace rkBase {

namespace {

const char* const kGroup = "LogViewer";

QString productName()
{
    return QString::fromStdString(rkProductInfo::const_instance().product_name());
}

bool readVisibleSetting()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    return settings.value(QStringLiteral("visible"), false).toBool();
}

void writeVisibleSetting(bool visible)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("visible"), visible);
}

QAction* makeAction(QMainWindow* window, const char* name, const char* icon, bool enabled)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (icon) {
        QIcon image;
        image.addFile(QLatin1String(icon), QSize(), QIcon::Normal, QIcon::Off);
        action->setIcon(image);
    }
    action->setEnabled(enabled);
    return action;
}

} // namespace

void QLogFileViewer::Form::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("QSimpleTextEditor"));
    window->resize(490, 603);
    m_copyTextAction = makeAction(window, "m_copyTextAction", ":/rkBaseQt/Resources/page_copy.png", false);
    m_pasteTextAction = makeAction(window, "m_pasteTextAction", ":/rkBaseQt/Resources/page_paste.png", false);
    m_saveAsAction = makeAction(window, "m_saveAsAction", ":/rkBaseQt/Resources/disk.png", true);
    m_closeAction = makeAction(window, "m_closeAction", ":/rkBaseQt/Resources/door_out.png", true);
    m_undoAction = makeAction(window, "m_undoAction", ":/rkBaseQt/Resources/undo.png", false);
    m_redoAction = makeAction(window, "m_redoAction", ":/rkBaseQt/Resources/redo.png", false);
    m_cutTextAction = makeAction(window, "m_cutTextAction", ":/rkBaseQt/Resources/cut.png", false);
    m_selectAllTextAction = makeAction(window, "m_selectAllTextAction", nullptr, true);
    m_reloadAction = makeAction(window, "m_reloadAction", nullptr, true);
    m_printAction = makeAction(window, "m_printAction", ":/rkBaseQt/Resources/printer.png", false);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    vboxLayout = new QVBoxLayout(centralwidget);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    m_qTextEdit = new QTextBrowser(centralwidget);
    m_qTextEdit->setObjectName(QStringLiteral("m_qTextEdit"));
    m_qTextEdit->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_qTextEdit->setUndoRedoEnabled(true);
    m_qTextEdit->setReadOnly(false);
    vboxLayout->addWidget(m_qTextEdit);
    window->setCentralWidget(centralwidget);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    toolBar->setIconSize(QSize(16, 16));
    window->addToolBar(Qt::TopToolBarArea, toolBar);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 490, 21));
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuEdit = new QMenu(menuBar);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    window->setMenuBar(menuBar);

    toolBar->addAction(m_saveAsAction);
    toolBar->addAction(m_printAction);
    toolBar->addSeparator();
    toolBar->addAction(m_copyTextAction);
    toolBar->addAction(m_cutTextAction);
    toolBar->addAction(m_pasteTextAction);
    toolBar->addSeparator();
    toolBar->addAction(m_undoAction);
    toolBar->addAction(m_redoAction);
    toolBar->addSeparator();
    toolBar->addAction(m_closeAction);
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuEdit->menuAction());
    menuFile->addAction(m_saveAsAction);
    menuFile->addAction(m_printAction);
    menuFile->addAction(m_reloadAction);
    menuFile->addSeparator();
    menuFile->addAction(m_closeAction);
    menuEdit->addAction(m_undoAction);
    menuEdit->addAction(m_redoAction);
    menuEdit->addSeparator();
    menuEdit->addAction(m_copyTextAction);
    menuEdit->addAction(m_cutTextAction);
    menuEdit->addAction(m_pasteTextAction);
    menuEdit->addSeparator();
    menuEdit->addAction(m_selectAllTextAction);

    retranslateUi(window);

    QObject::connect(m_closeAction, &QAction::triggered, window, &QWidget::close);
    QObject::connect(m_copyTextAction, &QAction::triggered, m_qTextEdit, &QTextEdit::copy);
    QObject::connect(m_pasteTextAction, &QAction::triggered, m_qTextEdit, &QTextEdit::paste);
    QObject::connect(m_cutTextAction, &QAction::triggered, m_qTextEdit, &QTextEdit::cut);
    QObject::connect(m_undoAction, &QAction::triggered, m_qTextEdit, &QTextEdit::undo);
    QObject::connect(m_redoAction, &QAction::triggered, m_qTextEdit, &QTextEdit::redo);
    QObject::connect(m_selectAllTextAction, &QAction::triggered, m_qTextEdit, &QTextEdit::selectAll);
    QObject::connect(m_qTextEdit, &QTextEdit::copyAvailable, m_copyTextAction, &QAction::setEnabled);
    QObject::connect(m_qTextEdit, &QTextEdit::copyAvailable, m_cutTextAction, &QAction::setEnabled);
    QObject::connect(m_qTextEdit, &QTextEdit::redoAvailable, m_redoAction, &QAction::setEnabled);
    QObject::connect(m_qTextEdit, &QTextEdit::undoAvailable, m_undoAction, &QAction::setEnabled);
    QObject::connect(m_reloadAction, &QAction::triggered, m_qTextEdit, &QTextBrowser::reload);
    QMetaObject::connectSlotsByName(window);
}

void QLogFileViewer::Form::retranslateUi(QMainWindow* window)
{
    const char* context = "QSimpleTextEditor";
    window->setWindowTitle(QCoreApplication::translate(context, "QSimpleTextEditor"));
    auto texts = [context](QAction* action, const char* text, const char* shortcut) {
        action->setText(QCoreApplication::translate(context, text));
        action->setShortcut(QKeySequence(QCoreApplication::translate(context, shortcut)));
    };
    texts(m_copyTextAction, "Copy", "Ctrl+C");
    texts(m_pasteTextAction, "Paste", "Ctrl+V");
    texts(m_saveAsAction, "Save Text As...", "Ctrl+S");
    texts(m_closeAction, "Close", "Ctrl+Q");
    texts(m_undoAction, "Undo", "Ctrl+Z");
    texts(m_redoAction, "Redo", "Ctrl+Y");
    texts(m_cutTextAction, "Cut", "Ctrl+X");
    texts(m_selectAllTextAction, "Select All", "Ctrl+A");
    texts(m_reloadAction, "Reload", "F5");
    texts(m_printAction, "Print", "Ctrl+P");
    toolBar->setWindowTitle(QCoreApplication::translate(context, "toolBar"));
    menuFile->setTitle(QCoreApplication::translate(context, "File"));
    menuEdit->setTitle(QCoreApplication::translate(context, "Edit"));
}

QLogFileViewer& QLogFileViewer::instance()
{
    static QLogFileViewer* viewer = nullptr;
    if (!viewer) {
        viewer = new QLogFileViewer(nullptr);
        viewer->setWindowIcon(QIcon(
            QStringLiteral(":/quarex/Resources/") + productName().toLower() + QStringLiteral("16x16.png")));
    }
    return *viewer;
}

QLogFileViewer::QLogFileViewer(QWidget* parent)
    : QMainWindow(parent)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    Form& ui = *m_form;
    ui.m_closeAction->setShortcut(QKeySequence::Close);
    connect(ui.m_saveAsAction, &QAction::triggered, this, &QLogFileViewer::saveFile);
    ui.m_reloadAction->setEnabled(false);
    ui.m_printAction->setEnabled(true);
    connect(ui.m_printAction, &QAction::triggered, this, &QLogFileViewer::printLog);

    ui.m_qTextEdit->setReadOnly(true);
    const auto viewActions = ui.m_qTextEdit->actions();
    for (QAction* action : viewActions)
        ui.m_qTextEdit->removeAction(action);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* clearAction
        = new QAction(QIcon(QStringLiteral(":/rkBaseQt/Resources/page_white.png")), tr("Clear"), this);
    clearAction->setObjectName(QStringLiteral("m_clearAction"));
    connect(clearAction, &QAction::triggered, this, &QLogFileViewer::clearLog);
    ui.m_qTextEdit->addActions(
        {ui.m_selectAllTextAction, ui.m_copyTextAction, separator, clearAction, ui.m_reloadAction});
    ui.m_qTextEdit->setStyleSheet(QStringLiteral("QTextEdit{font-family:courier}"));

    // The tool bar keeps save-as, print, copy, one separator, "Clear" and close.
    ui.toolBar->removeAction(ui.m_cutTextAction);
    ui.toolBar->removeAction(ui.m_pasteTextAction);
    ui.toolBar->removeAction(ui.m_undoAction);
    ui.toolBar->removeAction(ui.m_redoAction);
    int separatorsToDrop = 2;
    const auto toolActions = ui.toolBar->actions();
    for (QAction* action : toolActions) {
        if (separatorsToDrop > 0 && action->isSeparator()) {
            ui.toolBar->removeAction(action);
            --separatorsToDrop;
        }
    }
    ui.toolBar->insertAction(ui.m_closeAction, clearAction);

    ui.menuEdit->setSeparatorsCollapsible(true);
    ui.menuEdit->removeAction(ui.m_redoAction);
    ui.menuEdit->removeAction(ui.m_undoAction);
    ui.menuEdit->removeAction(ui.m_cutTextAction);
    ui.menuEdit->removeAction(ui.m_pasteTextAction);

    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(productName() + QStringLiteral(" Log File"));
}

QLogFileViewer::~QLogFileViewer()
{
    releaseCerr();
}

void QLogFileViewer::setPath(const QString& path)
{
    setPath(path, readVisibleSetting());
}

void QLogFileViewer::setPath(const QString& path, bool show)
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &QLogFileViewer::reloadFile,
            Qt::QueuedConnection);
        connect(m_form->m_reloadAction, &QAction::triggered, this, &QLogFileViewer::reloadFile);
        m_form->m_reloadAction->setEnabled(true);
        m_reloadClock.restart();
    }
    if (path != m_path) {
        if (!m_path.isEmpty())
            m_watcher->removePath(m_path);
        m_path = path;
        m_watcher->addPath(m_path);
    }
    reloadFile();
    if (show) {
        this->show();
        raise();
    }
}

void QLogFileViewer::reloadFile()
{
    // Before the first setPath the clock has not run: nothing holds a reload back.
    const bool due = !m_reloadClock.isValid() || m_reloadClock.elapsed() >= m_reloadIntervalMs;
    if (!isVisible() || !due || !m_reloadLock.tryLock())
        return;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        file.seek(m_startOffset);
        const QByteArray bytes = file.readAll();
        m_endOffset = file.pos();
        m_form->m_qTextEdit->setText(QString::fromUtf8(bytes));
        QScrollBar* bar = m_form->m_qTextEdit->verticalScrollBar();
        bar->setSliderPosition(bar->maximum());
    }
    m_reloadLock.unlock();
    m_reloadClock.restart();
}

void QLogFileViewer::clearLog()
{
    m_startOffset = m_endOffset;
    reloadFile();
}

void QLogFileViewer::reloadFileWatch()
{
    emit logFileChanged();
}

void QLogFileViewer::saveFile()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    const QString proposed
        = settings
              .value(QStringLiteral("log_file"),
                  QDir::homePath() + QDir::separator() + productName() + QStringLiteral(".txt"))
              .toString();
    QString name
        = QFileDialog::getSaveFileName(nullptr, tr("Save Text To File"), proposed, tr("Text (*.txt)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // UTF-8, so that names and paths in any script survive the copy.
        file.write(m_form->m_qTextEdit->toPlainText().toUtf8());
        file.close();
    } else {
        QMessageBox::critical(nullptr, tr("Error Saving File"),
            tr("An error occurred while saving data to file"), QMessageBox::Ok);
    }
    settings.setValue(QStringLiteral("log_file"), name);
}

void QLogFileViewer::printLog()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setCreator(QString::fromStdString(rkProductInfo::const_instance().marketing_name()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Log"));
    if (m_form->m_qTextEdit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    if (dialog.exec() == QDialog::Accepted)
        m_form->m_qTextEdit->print(&printer);
}

void QLogFileViewer::highjackCerr()
{
    const QString pattern = productName() + QStringLiteral("Log");
    QString generated;
    {
        QTemporaryFile temporary(pattern);
        if (!temporary.open()) {
            QMessageBox::critical(nullptr, tr("Error Creating Log file"), pattern, QMessageBox::Ok);
            return;
        }
        generated = QFileInfo(temporary.fileName()).fileName();
    }
    const QString logName = QDir::tempPath() + QDir::separator() + generated;
    redirectCerrTo(logName);
    setPath(logName, readVisibleSetting());
}

bool QLogFileViewer::redirectCerrTo(const QString& logName)
{
    releaseCerr();
    m_errorLog.clear();
    m_errorLog.open(QFile::encodeName(logName).toStdString(), std::ios::out | std::ios::trunc);
    if (!m_errorLog.is_open()) {
        // Standard error stays where it was rather than go into a stream that
        // swallows every message.
        m_errorLog.clear();
        return false;
    }
    std::cerr.flush();
    m_savedCerrBuffer = std::cerr.rdbuf(m_errorLog.rdbuf());
    return true;
}

void QLogFileViewer::releaseCerr()
{
    if (!m_errorLog.is_open())
        return;
    std::cerr.flush();
    if (m_savedCerrBuffer)
        std::cerr.rdbuf(m_savedCerrBuffer);
    m_savedCerrBuffer = nullptr;
    m_errorLog.close();
}

void QLogFileViewer::showEvent(QShowEvent* event)
{
    writeVisibleSetting(true);
    QMainWindow::showEvent(event);
}

void QLogFileViewer::closeEvent(QCloseEvent* event)
{
    if (!QCoreApplication::closingDown())
        writeVisibleSetting(false);
    QWidget::closeEvent(event);
}

} // namespace rkBase
