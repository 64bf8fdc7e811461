#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMutex>

#include <fstream>
#include <memory>
#include <streambuf>

class QAction;
class QFileSystemWatcher;
class QMenu;
class QMenuBar;
class QTextBrowser;
class QToolBar;
class QVBoxLayout;

namespace rkBase {

// The application's log window: one main window per process that follows a
// text log file and, while visible, shows it from a start offset to its end,
// scrolled to the bottom. "Clear" hides what was shown so far; the text can be
// saved, printed, copied and selected. Whether the window was open is kept in
// the settings, so that it opens again at the next start. It can also
// redirect standard error into a fresh log file of its own and follow that.
//
// GUI thread only. Closing hides the window; nothing deletes the singleton.
class QLogFileViewer : public QMainWindow
{
    Q_OBJECT

public:
    // The process's log window, made on first use.
    static QLogFileViewer& instance();

    explicit QLogFileViewer(QWidget* parent = nullptr);
    ~QLogFileViewer() override;

    // Follows the file, showing the window when it was open at the last close.
    void setPath(const QString& path);
    const QString& path() const { return m_path; }

    // Redirects standard error into a new file in the temporary folder and
    // follows that file. When the file cannot be opened standard error is
    // left as it was.
    void highjackCerr();
    // Gives standard error back its own stream.
    void releaseCerr();
    bool isCerrRedirected() const { return m_savedCerrBuffer != nullptr; }

    QTextBrowser* textView() const { return m_form->m_qTextEdit; }

signals:
    void logFileChanged();

public slots:
    virtual void reloadFile();
    virtual void saveFile();

protected slots:
    virtual void reloadFileWatch();
    virtual void clearLog();
    virtual void printLog();

protected:
    void setPath(const QString& path, bool show);
    // Redirects standard error into the named file; false, with standard
    // error untouched, when the file cannot be opened for writing.
    bool redirectCerrTo(const QString& logName);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The shortest time between two reloads; each reload reads the whole
    // shown range, so a busy log is not re-read on every write.
    int m_reloadIntervalMs = 2000;

private:
    // The window's form, with the object names its styles and look-ups use.
    struct Form
    {
        QAction* m_copyTextAction = nullptr;
        QAction* m_pasteTextAction = nullptr;
        QAction* m_saveAsAction = nullptr;
        QAction* m_closeAction = nullptr;
        QAction* m_undoAction = nullptr;
        QAction* m_redoAction = nullptr;
        QAction* m_cutTextAction = nullptr;
        QAction* m_selectAllTextAction = nullptr;
        QAction* m_reloadAction = nullptr;
        QAction* m_printAction = nullptr;
        QWidget* centralwidget = nullptr;
        QVBoxLayout* vboxLayout = nullptr;
        QTextBrowser* m_qTextEdit = nullptr;
        QToolBar* toolBar = nullptr;
        QMenuBar* menuBar = nullptr;
        QMenu* menuFile = nullptr;
        QMenu* menuEdit = nullptr;

        void setupUi(QMainWindow* window);
        void retranslateUi(QMainWindow* window);
    };

    std::unique_ptr<Form> m_form;
    QFileSystemWatcher* m_watcher = nullptr;
    QString m_path;
    qint64 m_endOffset = 0;
    qint64 m_startOffset = 0;
    std::ofstream m_errorLog;
    std::streambuf* m_savedCerrBuffer = nullptr;
    QMutex m_reloadLock;
    QElapsedTimer m_reloadClock;
};

} // namespace rkBase
