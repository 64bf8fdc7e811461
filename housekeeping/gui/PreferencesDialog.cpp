#include "housekeeping/gui/PreferencesDialog.h"

#include "base/qt/widgets/QFinalPolish.h"
#include "base/qt/widgets/QRKHelpButton.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/AbstractPreferencesFactory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace nquarex::housekeeping::gui {

namespace {

QWidget* default_parent(QWidget* parent)
{
    if (parent)
        return parent;
    return AbstractMainWindow::hasInstance() ? AbstractMainWindow::instance() : nullptr;
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent, Qt::WindowFlags)
    : QDialog(default_parent(parent))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);

    auto* closeShortcut = new QShortcut(QKeySequence::Close, this);
    closeShortcut->setContext(Qt::WindowShortcut);
    connect(closeShortcut, &QShortcut::activated, this, &QDialog::close);

    setupUi();
    QWidget* placeholder = m_tab->currentWidget();
    m_tab->removeTab(m_tab->currentIndex());
    delete placeholder;
    fill_pages();

    adjustSize();
    const QSize hint = minimumSizeHint();
    resize(std::max(450, hint.width()), std::max(378, hint.height()));
    setTab(1);
    setModal(false);
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreferenceDialog"));
    resize(493, 500);
    setMinimumSize(QSize(493, 0));

    auto* vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));

    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("m_tab"));
    auto* placeholder = new QWidget();
    placeholder->setObjectName(QStringLiteral("tab"));
    m_tab->addTab(placeholder, QString());
    vboxLayout->addWidget(m_tab);

    auto* hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    m_helpButton = new rkBase::QRKHelpButton(this);
    m_helpButton->setObjectName(QStringLiteral("helpButton"));
    hboxLayout->addWidget(m_helpButton);
    hboxLayout->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("m_okButton"));
    hboxLayout->addWidget(m_okButton);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("m_cancelButton"));
    hboxLayout->addWidget(m_cancelButton);
    vboxLayout->addLayout(hboxLayout);

    retranslateUi();
    connect(m_okButton, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
    m_tab->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(this);
}

void PreferencesDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("PreferenceDialog", "Preferences"));
    m_tab->setTabText(
        m_tab->indexOf(m_tab->widget(0)), QCoreApplication::translate("PreferenceDialog", "Tab 1"));
    m_helpButton->setHelpLocation(
        QCoreApplication::translate("PreferenceDialog", "QUAREX_FILE_MENU_PREFERENCES"));
    m_okButton->setText(QCoreApplication::translate("PreferenceDialog", "Apply"));
    m_cancelButton->setText(QCoreApplication::translate("PreferenceDialog", "Close"));
}

void PreferencesDialog::fill_pages()
{
    // Held here until the tab widget takes them, so that a registry error
    // part-way leaves no page behind.
    std::vector<std::unique_ptr<AbstractPreferences>> kept;
    for (const std::string& key : AbstractPreferencesFactory::products()) {
        std::unique_ptr<AbstractPreferences> page(key.empty()
                ? AbstractPreferencesFactory::create_unmanaged()
                : AbstractPreferencesFactory::create_unmanaged(key));
        if (!page || !page->isValidPanel())
            continue;
        rkBase::QFinalPolish(page.get());
        kept.push_back(std::move(page));
    }
    std::stable_sort(kept.begin(), kept.end(),
        [](const auto& left, const auto& right) { return left->weight() < right->weight(); });
    for (auto& page : kept) {
        AbstractPreferences* added = page.release();
        m_pages.append(added);
        m_tab->addTab(added, added->label());
    }
}

void PreferencesDialog::pre_show_dialog()
{
    for (AbstractPreferences* page : qAsConst(m_pages))
        page->aboutToShow();
}

void PreferencesDialog::accept()
{
    const int index = m_tab->currentIndex();
    if (index < 0 || index >= m_pages.size())
        return;
    m_pages.at(index)->accept();
    setResult(QDialog::Accepted);
}

void PreferencesDialog::tabChanged(int index)
{
    if (index >= 0 && index < m_pages.size())
        m_pages.at(index)->aboutToShow();
}

void PreferencesDialog::setTab(int index)
{
    m_tab->setCurrentIndex(index);
}

} // namespace nquarex::housekeeping::gui
