#include "base/qt/widgets/QRKAboutBox.h"

#include "base/qt/widgets/QLogFileViewer.h"
#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTextCodec>
#include <QUrl>

namespace rkBase {

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString versionBlock()
{
    const rkProductInfo& info = rkProductInfo::const_instance();
    return QStringLiteral("Version: %1<br />").arg(fromStd(info.version_number()))
        + QStringLiteral("Build number: %1<br />").arg(fromStd(info.build_number()))
        + QStringLiteral("Build date %1<br />").arg(fromStd(info.build_date()));
}

QString installFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the program folder itself is dropped; a "/bin" inside another
    // folder name (/opt/binaries) is part of the path.
    if (folder.endsWith(QLatin1String("/bin")))
        folder.chop(4);
    return folder;
}

// Who publishes the suite and how to reach it.
const char* const kContactBlock = "<hr /><p><b>RKX Structural Geology</b><br />"
                                  "Support and licensing: <a href=\"mailto:support@rkx-geology.example\">"
                                  "support@rkx-geology.example</a><br />"
                                  "Please quote the details below in every request.</p>";

} // namespace

void QRKAboutBox::Form::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("QRKAboutBox"));
    dialog->resize(685, 557);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(9);

    closePB = new QPushButton(dialog);
    closePB->setObjectName(QStringLiteral("closePB"));
    closePB->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    closePB->setDefault(true);
    gridLayout->addWidget(closePB, 3, 3);

    textBrowser = new QTextBrowser(dialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    gridLayout->addWidget(textBrowser, 0, 1, 3, 3);

    showLogPB = new QPushButton(dialog);
    showLogPB->setObjectName(QStringLiteral("showLogPB"));
    showLogPB->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    gridLayout->addWidget(showLogPB, 3, 2);

    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    gridLayout->addItem(new QSpacerItem(291, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0, 1, 2);

    logoLabel = new QLabel(dialog);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred));
    logoLabel->setMinimumSize(48, 60);
    logoLabel->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(logoLabel, 0, 0);

    retranslateUi(dialog);
    QObject::connect(closePB, &QPushButton::clicked, dialog, &QDialog::accept);
    QMetaObject::connectSlotsByName(dialog);
}

void QRKAboutBox::Form::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("QRKAboutBox", "About"));
    closePB->setText(QCoreApplication::translate("QRKAboutBox", "Close"));
    showLogPB->setText(QCoreApplication::translate("QRKAboutBox", "Show Log File"));
    logoLabel->setText(QString());
}

QRKAboutBox::QRKAboutBox(const QString& pagePath, bool withContact, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_form(std::make_unique<Form>())
{
    setModal(true);
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    m_form->setupUi(this);
    const rkProductInfo& info = rkProductInfo::const_instance();
    m_form->logoLabel->setPixmap(QPixmap(
        QStringLiteral(":/quarex/Resources/") + fromStd(info.product_name()) + QStringLiteral("logo.png")));

    QString html = QStringLiteral("<p align=center><b><font size=large>About %APPMKTNAME%</font></b></p>");
    QFile page(pagePath.isEmpty() ? QStringLiteral(":/quarex/aboutGeneric.htm") : pagePath);
    if (page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray bytes = page.readAll();
        html = QTextCodec::codecForHtml(bytes)->toUnicode(bytes);
    }
    if (withContact)
        html += QLatin1String(kContactBlock) + QStringLiteral("<p>%SETTING_DETAILS%</p>");

    m_form->showLogPB->hide();
    connect(m_form->showLogPB, &QPushButton::clicked, this, &QRKAboutBox::showLogFile);
    connect(m_form->textBrowser, &QTextBrowser::textChanged, this, &QRKAboutBox::textChanged);
    connect(m_form->textBrowser, &QTextBrowser::anchorClicked, this, &QRKAboutBox::urlClicked);
    // The browser follows only the links that urlClicked lets it follow.
    m_form->textBrowser->setOpenLinks(false);
    m_form->textBrowser->setHtml(html);

    setWindowTitle(tr("About ") + fromStd(info.marketing_name()));
    setProperty("nosheet", true);
}

QRKAboutBox::~QRKAboutBox() = default;

void QRKAboutBox::setLogFile(const QString& path)
{
    if (QFileInfo::exists(path)) {
        m_logFile = path;
        m_form->showLogPB->show();
    } else {
        m_logFile.clear();
        m_form->showLogPB->hide();
    }
}

void QRKAboutBox::logToCerr()
{
    m_form->showLogPB->show();
}

void QRKAboutBox::showLogFile()
{
    QLogFileViewer& viewer = QLogFileViewer::instance();
    viewer.show();
    viewer.raise();
    close();
}

void QRKAboutBox::textChanged()
{
    QString html = m_form->textBrowser->toHtml();
    html.replace(QStringLiteral("%APPMKTNAME%"), fromStd(rkProductInfo::const_instance().marketing_name()));
    html.replace(QStringLiteral("%INSTALLDIR%"), installFolder());
    const QString block = versionBlock();
    if (html.contains(QStringLiteral("%VERSION_DETAILS%")))
        html.replace(QStringLiteral("%VERSION_DETAILS%"), block);
    if (html.contains(QStringLiteral("%SETTING_DETAILS%"))) {
        html.replace(QStringLiteral("%SETTING_DETAILS%"), block);
        if (html.contains(QStringLiteral("%SETTING_DETAILS_EMAIL%"))) {
            QString mail = block;
            mail.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
            mail = QStringLiteral("--------\n") + mail + QStringLiteral("\n--------\n\n");
            html.replace(QStringLiteral("%SETTING_DETAILS_EMAIL%"),
                QString::fromLatin1(QUrl::toPercentEncoding(mail)));
        }
    }
    const bool blocked = m_form->textBrowser->blockSignals(true);
    m_form->textBrowser->setHtml(html);
    m_form->textBrowser->blockSignals(blocked);
}

void QRKAboutBox::urlClicked(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc")) {
        m_form->textBrowser->setSource(url);
        return;
    }
    if (scheme == QLatin1String("dir")) {
        QUrl folder;
        folder.setScheme(QStringLiteral("file"));
        folder.setPath(url.path(QUrl::FullyDecoded), QUrl::DecodedMode);
        QDesktopServices::openUrl(folder);
    } else if (scheme != QLatin1String("help")) {
        QDesktopServices::openUrl(url);
    }
    // The browser does not follow links itself (openLinks is off), so the
    // page and its scroll position stay as they were.
}

} // namespace rkBase
