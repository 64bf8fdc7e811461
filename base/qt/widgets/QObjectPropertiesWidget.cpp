#include "base/qt/widgets/QObjectPropertiesWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace rkBase {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("QObjectPropertiesWidget", text);
}

QTableView* table(const char* name, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    return view;
}

} // namespace

QObjectPropertiesWidget::QObjectPropertiesWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

QObjectPropertiesWidget::~QObjectPropertiesWidget() = default;

void QObjectPropertiesWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QObjectPropertiesWidget"));
    resize(450, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabWidget, 0, 0);

    // Details: the details table above the bounding box.
    auto* details = new QWidget();
    details->setObjectName(QStringLiteral("detailsTab"));
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_detailsTableView = table("detailsTableView", details);
    m_detailsTableView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    detailsLayout->addWidget(m_detailsTableView);
    auto* box = new QGroupBox(details);
    box->setObjectName(QStringLiteral("groupBox"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setObjectName(QStringLiteral("_2"));
    m_invalidBBFrame = new QFrame(box);
    m_invalidBBFrame->setObjectName(QStringLiteral("m_qInvalidBBFrame"));
    auto* frameLayout = new QHBoxLayout(m_invalidBBFrame);
    frameLayout->setObjectName(QStringLiteral("_3"));
    auto* picture = new QLabel(m_invalidBBFrame);
    picture->setObjectName(QStringLiteral("label_3"));
    picture->setPixmap(QPixmap(QStringLiteral(":/vedra/Resources/error.png")));
    frameLayout->addWidget(picture);
    auto* notice = new QLabel(m_invalidBBFrame);
    notice->setObjectName(QStringLiteral("m_qInvalidBBLabel"));
    frameLayout->addWidget(notice);
    frameLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    boxLayout->addWidget(m_invalidBBFrame);
    m_sizeTableView = new QTableView(box);
    m_sizeTableView->setObjectName(QStringLiteral("m_qSizeTableView"));
    boxLayout->addWidget(m_sizeTableView);
    detailsLayout->addWidget(box);
    m_tabWidget->addTab(details, QString());

    // Attributes: the table across the row of controls.
    auto* attributes = new QWidget();
    attributes->setObjectName(QStringLiteral("attributeTab"));
    auto* attributeGrid = new QGridLayout(attributes);
    attributeGrid->setObjectName(QStringLiteral("gridLayout"));
    attributeGrid->setHorizontalSpacing(6);
    m_tableView = table("tableView", attributes);
    attributeGrid->addWidget(m_tableView, 0, 0, 1, 6);
    m_newAttComboBox = new QComboBox(attributes);
    m_newAttComboBox->setObjectName(QStringLiteral("newAtt_comboBox"));
    m_newAttComboBox->setMinimumWidth(150);
    m_newAttComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    attributeGrid->addWidget(m_newAttComboBox, 1, 0);
    auto* add = new QPushButton(attributes);
    add->setObjectName(QStringLiteral("add_pushButton"));
    add->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/add.png")));
    attributeGrid->addWidget(add, 1, 1);
    auto* line = new QFrame(attributes);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    attributeGrid->addWidget(line, 1, 2);
    auto* remove = new QPushButton(attributes);
    remove->setObjectName(QStringLiteral("remove_pushButton"));
    remove->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/delete.png")));
    attributeGrid->addWidget(remove, 1, 3);
    attributeGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    auto* manager = new QPushButton(attributes);
    manager->setObjectName(QStringLiteral("manager_pushButton"));
    attributeGrid->addWidget(manager, 1, 5);
    m_tabWidget->addTab(attributes, QString());

    setWindowTitle(translated("Form"));
    box->setTitle(translated("Bounding Box"));
    notice->setText(translated("The Bounding Box is not valid"));
    m_tabWidget->setTabText(0, translated("Details"));
    m_tabWidget->setTabText(1, translated("Attributes"));
    manager->setText(translated("Manager"));
    m_tabWidget->setCurrentIndex(0);
}

void QObjectPropertiesWidget::setMinimumSize(const QSize&)
{
}

void QObjectPropertiesWidget::setMinimumSize(int, int)
{
}

QSize QObjectPropertiesWidget::sizeHint() const
{
    m_sizeTableView->resizeColumnsToContents();
    return QSize(m_sizeTableView->horizontalHeader()->length() + 260,
        m_sizeTableView->verticalHeader()->length() + 100);
}

} // namespace rkBase
