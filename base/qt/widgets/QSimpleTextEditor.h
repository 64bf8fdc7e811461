#pragma once

#include <QMainWindow>
#include <QTextOption>

class QAction;
class QMenu;
class QTextBrowser;
class QToolBar;

namespace rkBase {

// A small window that shows, edits, prints and saves a text, for reports and
// journals. The text is plain unless rich text is allowed; a text shown from
// an address can be reloaded. Saving writes Latin-1 text (other characters
// become "?") and remembers the chosen file in the settings group named
// after the window ("TextEditor" without a name). GUI thread only.
class QSimpleTextEditor : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(bool acceptRichText READ acceptRichText WRITE setAcceptRichText)

public:
    explicit QSimpleTextEditor(QWidget* parent = nullptr);
    ~QSimpleTextEditor() override;

    // Replaces the text; there is then nothing to reload.
    void setText(const QString& text);
    QString text() const;
    // Shows the document at the address (a local file path works).
    void setUrl(const QString& url);
    QString url() const;
    // Appends a paragraph and scrolls to the end; the flag has no effect.
    void append(const QString& text, bool unused = false);
    void clear();
    void setAcceptRichText(bool accept);
    bool acceptRichText() const;
    void setWordWrapMode(QTextOption::WrapMode mode);

    QTextBrowser* textBrowser() const { return m_textBrowser; }
    QAction* action(const QString& objectName) const;

signals:
    void onClose_Signal();

public slots:
    // Asks for a file and writes the text there.
    void saveJournal();
    void printText();
    void clipboardDataChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The file chosen in a save dialog starting at `start`; empty when cancelled.
    virtual QString askSaveFileName(const QString& start);
    // Tells the user that the file could not be written.
    virtual void reportSaveError();

private:
    void setupUi();
    QString settingsGroup() const;

    QTextBrowser* m_textBrowser = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_save = nullptr;
    QAction* m_close = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_reload = nullptr;
    QAction* m_print = nullptr;
};

} // namespace rkBase
