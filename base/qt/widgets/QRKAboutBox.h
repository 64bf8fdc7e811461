#pragma once

#include <QDialog>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace rkBase {

// The modal "About" dialog of the programs: the product's logo and an HTML
// page whose placeholders (%APPMKTNAME%, %INSTALLDIR%, %VERSION_DETAILS%,
// %SETTING_DETAILS% and %SETTING_DETAILS_EMAIL%) are filled from the product
// information. Links to "dir" URLs open folders outside, "file" and "qrc"
// links show further pages in the box, others open outside. A "Show Log File"
// button is offered when the log file exists.
class QRKAboutBox : public QDialog
{
    Q_OBJECT

public:
    // An empty page path shows the generic page; withContact appends the
    // publisher's contact block and the version details.
    QRKAboutBox(const QString& pagePath, bool withContact, QWidget* parent = nullptr);
    ~QRKAboutBox() override;

    // Offers the show-log button when a file exists at the path.
    void setLogFile(const QString& path);
    const QString& logFile() const { return m_logFile; }
    // Offers the show-log button for a log that goes to standard error.
    void logToCerr();

    QTextBrowser* textBrowser() const { return m_form->textBrowser; }

private slots:
    void textChanged();
    void showLogFile();
    void urlClicked(const QUrl& url);

private:
    struct Form
    {
        QGridLayout* gridLayout = nullptr;
        QPushButton* closePB = nullptr;
        QTextBrowser* textBrowser = nullptr;
        QPushButton* showLogPB = nullptr;
        QLabel* logoLabel = nullptr;

        void setupUi(QDialog* dialog);
        void retranslateUi(QDialog* dialog);
    };

    std::unique_ptr<Form> m_form;
    QString m_logFile;
};

} // namespace rkBase
