#include "base/qt/widgets/QRkxMessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <QPointer>

namespace rkBase {

void QRkxMessageBox::Form::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("QRkxMessageBox"));
    dialog->resize(210, 108);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    dialog->setSizePolicy(policy);

    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    iconLabel = new QLabel(groupBox);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/rkBaseQt/Resources/information.png")));
    horizontalLayout->addWidget(iconLabel);
    messageText = new QLabel(groupBox);
    messageText->setObjectName(QStringLiteral("messageText"));
    QSizePolicy messagePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    messagePolicy.setHorizontalStretch(1);
    messageText->setSizePolicy(messagePolicy);
    horizontalLayout->addWidget(messageText);
    gridLayout->addLayout(horizontalLayout, 0, 0);
    checkBox = new QCheckBox(groupBox);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    gridLayout->addWidget(checkBox, 1, 0);
    gridLayout_2->addWidget(groupBox, 0, 0, 1, 4);

    gridLayout_2->addItem(new QSpacerItem(21, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    yesPushButton = new QPushButton(dialog);
    yesPushButton->setObjectName(QStringLiteral("yesPushButton"));
    yesPushButton->setAutoDefault(true);
    gridLayout_2->addWidget(yesPushButton, 1, 1);
    noPushButton = new QPushButton(dialog);
    noPushButton->setObjectName(QStringLiteral("noPushButton"));
    gridLayout_2->addWidget(noPushButton, 1, 2);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void QRkxMessageBox::Form::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("QRkxMessageBox", "Form"));
    iconLabel->setText(QString());
    messageText->setText(QCoreApplication::translate("QRkxMessageBox", "This is the user Message"));
    checkBox->setText(QCoreApplication::translate("QRkxMessageBox", "Don't show this message again"));
    yesPushButton->setText(QCoreApplication::translate("QRkxMessageBox", "Yes"));
    noPushButton->setText(QCoreApplication::translate("QRkxMessageBox", "No"));
}

QRkxMessageBox::QRkxMessageBox(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    m_ui.setupUi(this);
    connect(m_ui.yesPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui.noPushButton, &QPushButton::clicked, this, &QDialog::reject);
}

QRkxMessageBox::~QRkxMessageBox() = default;

void QRkxMessageBox::setMessage(const QString& message)
{
    m_ui.messageText->setText(message);
}

void QRkxMessageBox::setPixmap(const QPixmap& pixmap)
{
    m_ui.iconLabel->setPixmap(pixmap);
}

void QRkxMessageBox::setPixmap(QMessageBox::Icon icon)
{
    QMessageBox box(icon, QString(), QString(), QMessageBox::NoButton);
    m_ui.iconLabel->setPixmap(box.iconPixmap());
}

void QRkxMessageBox::setYesBtnText(const QString& text)
{
    m_ui.yesPushButton->setText(text);
}

void QRkxMessageBox::setNoBtnText(const QString& text)
{
    m_ui.noPushButton->setText(text);
}

void QRkxMessageBox::hideYesBtn()
{
    m_ui.yesPushButton->hide();
}

void QRkxMessageBox::hideNoBtn()
{
    m_ui.noPushButton->hide();
}

void QRkxMessageBox::setHiddenMessageAgain(bool hidden)
{
    m_ui.checkBox->setHidden(hidden);
}

bool QRkxMessageBox::showMessageAgain() const
{
    return !m_ui.checkBox->isChecked();
}

namespace {

// Runs the dialog and deletes it; a parent closed meanwhile takes the dialog
// with it, which then counts as answered no and as shown again.
bool runAndDelete(QRkxMessageBox* box, int* answer)
{
    QPointer<QRkxMessageBox> guard(box);
    const int result = box->exec();
    if (!guard)
        return true;
    if (answer && result == QDialog::Accepted)
        *answer = 0;
    const bool again = box->showMessageAgain();
    delete box;
    return again;
}

} // namespace

bool QRkxMessageBox::information(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QRkxMessageBox(parent);
    box->setWindowTitle(title);
    box->setPixmap(QMessageBox::Information);
    box->setMessage(text);
    box->hideYesBtn();
    box->setNoBtnText(QCoreApplication::translate("QRkxMessageBox", "Close"));
    return runAndDelete(box, nullptr);
}

bool QRkxMessageBox::question(QWidget* parent, const QString& title, const QString& text, int& answer)
{
    auto* box = new QRkxMessageBox(parent);
    box->setWindowTitle(title);
    box->setPixmap(QMessageBox::Question);
    box->setMessage(text);
    answer = 1;
    return runAndDelete(box, &answer);
}

} // namespace rkBase
