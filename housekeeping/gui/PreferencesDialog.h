#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QTabWidget;

namespace rkBase {
class QRKHelpButton;
}

namespace nquarex::housekeeping::gui {

class AbstractPreferences;

// The preferences dialog: one tab for every registered preference page that
// is usable in the running program, ordered by weight. The page set is fixed
// when the dialog is built; the program builds one dialog and hides and shows
// it again for every use, calling pre_show_dialog() before each showing so
// that every page refreshes itself.
//
// "Apply" applies the current page only, and the dialog stays open; "Close",
// the close shortcut and the title bar close it as a rejected dialog without
// telling any page. The dialog is not modal. Its tab widget owns the pages.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // A null parent means the main window. The flags are not used: the
    // dialog always has a title bar with system menu and close button only.
    explicit PreferencesDialog(
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    ~PreferencesDialog() override;

    // aboutToShow() of every page, in tab order.
    void pre_show_dialog();
    // The pages in tab order.
    const QList<AbstractPreferences*>& pages() const { return m_pages; }

public slots:
    // Applies the page of the current tab and marks the dialog accepted; the
    // dialog stays open. Nothing without pages.
    void accept() override;
    // aboutToShow() of the page at index.
    virtual void tabChanged(int index);
    void setTab(int index);

private:
    void setupUi();
    void retranslateUi();
    void fill_pages();

    QTabWidget* m_tab = nullptr;
    rkBase::QRKHelpButton* m_helpButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QList<AbstractPreferences*> m_pages;
};

} // namespace nquarex::housekeeping::gui
