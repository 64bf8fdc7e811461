#pragma once

#include <QDialog>
#include <QMessageBox>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace rkBase {

// The suite's small message dialog: an icon, a message, a "Don't show this
// message again" box and a yes and a no button. The static entries show it
// modally and return whether the caller should show the message again; the
// caller keeps that flag, the dialog stores no setting.
class QRkxMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit QRkxMessageBox(QWidget* parent = nullptr);
    ~QRkxMessageBox() override;

    void setMessage(const QString& message);
    void setPixmap(const QPixmap& pixmap);
    // The standard pixmap of the message box icon.
    void setPixmap(QMessageBox::Icon icon);
    void setYesBtnText(const QString& text);
    void setNoBtnText(const QString& text);
    void hideYesBtn();
    void hideNoBtn();
    void setHiddenMessageAgain(bool hidden);
    // True while the do-not-show-again box is unticked.
    bool showMessageAgain() const;

    // A notice with a "Close" button; returns whether to show it again.
    static bool information(QWidget* parent, const QString& title, const QString& text);
    // A yes/no question; answer is 0 for yes and 1 for no or a closed window.
    // Returns whether to ask again.
    static bool question(QWidget* parent, const QString& title, const QString& text, int& answer);

private:
    // The dialog's form, with the object names its styles and look-ups use.
    struct Form
    {
        QGridLayout* gridLayout_2 = nullptr;
        QGroupBox* groupBox = nullptr;
        QGridLayout* gridLayout = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QLabel* iconLabel = nullptr;
        QLabel* messageText = nullptr;
        QCheckBox* checkBox = nullptr;
        QPushButton* yesPushButton = nullptr;
        QPushButton* noPushButton = nullptr;

        void setupUi(QDialog* dialog);
        void retranslateUi(QDialog* dialog);
    };

    Form m_ui;
};

} // namespace rkBase
