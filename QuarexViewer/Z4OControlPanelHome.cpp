#include "QuarexViewer/Z4OControlPanelHome.h"

#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/widgets/QRKControlPanelGroupBox.h"
#include "base/qt/widgets/QRKControlPanelGroupBoxLabel.h"
#include "base/qt/widgets/QRKControlPanelToolButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

using rkBase::QRKControlPanelGroupBox;
using rkBase::QRKControlPanelGroupBoxLabel;
using rkBase::QRKControlPanelToolButton;

namespace {

template<class Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The groups carry no title: their caption is the label at their foot.
QRKControlPanelGroupBox* group(QWidget* parent, const char* name)
{
    auto* box = new QRKControlPanelGroupBox(QString(), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QRKControlPanelToolButton* button(
    QWidget* parent, const char* name, const char* icon, QRKControlPanelToolButton::HeightMode mode)
{
    auto* tool = named<QRKControlPanelToolButton>(parent, name);
    if (icon)
        tool->setIcon(QIcon(QString::fromLatin1(icon)));
    tool->setHeightMode(mode);
    return tool;
}

QSpacerItem* verticalSpacer(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

void Z4OControlPanelHome::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("Z4OControlPanelHome"));
    page->resize(1378, 162);
    horizontalLayout_2 = new QHBoxLayout(page);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));

    // Document
    rkControlPanelGroupBox_9 = group(page, "rkControlPanelGroupBox_9");
    gridLayout_8 = new QGridLayout(rkControlPanelGroupBox_9);
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    mb_documentProperties = button(rkControlPanelGroupBox_9, "mb_documentProperties",
        ":/rkBaseQt/Resources/information.png", QRKControlPanelToolButton::AdjustableHeight);
    gridLayout_8->addWidget(mb_documentProperties, 0, 0, 1, 1);
    mb_journal = button(rkControlPanelGroupBox_9, "mb_journal", ":/rkBaseQt/Resources/information.png",
        QRKControlPanelToolButton::AdjustableHeight);
    gridLayout_8->addWidget(mb_journal, 1, 0, 1, 1);
    rkControlPanelGroupBoxLabel_3
        = named<QRKControlPanelGroupBoxLabel>(rkControlPanelGroupBox_9, "rkControlPanelGroupBoxLabel_3");
    gridLayout_8->addWidget(rkControlPanelGroupBoxLabel_3, 2, 0, 1, 1);
    horizontalLayout_2->addWidget(rkControlPanelGroupBox_9);

    // Create Views
    rkControlPanelGroupBox_6 = group(page, "rkControlPanelGroupBox_6");
    gridLayout_2 = new QGridLayout(rkControlPanelGroupBox_6);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    mb_3DView = button(rkControlPanelGroupBox_6, "mb_3DView", ":/rkBaseQt/Resources/page3d.png",
        QRKControlPanelToolButton::AdjustableHeight);
    mb_3DView->setMinimumSize(QSize(0, 0));
    mb_3DView->setMaximumSize(QSize(16777215, 16777215));
    gridLayout_2->addWidget(mb_3DView, 0, 0, 1, 1);
    mb_mapView = button(rkControlPanelGroupBox_6, "mb_mapView", ":/rkBaseQt/Resources/page_map.png",
        QRKControlPanelToolButton::AdjustableHeight);
    gridLayout_2->addWidget(mb_mapView, 0, 1, 1, 1);
    mb_SectionView = button(rkControlPanelGroupBox_6, "mb_SectionView", ":/rkBaseQt/Resources/page.png",
        QRKControlPanelToolButton::AdjustableHeight);
    gridLayout_2->addWidget(mb_SectionView, 2, 0, 1, 2);
    rkControlPanelGroupBoxLabel
        = named<QRKControlPanelGroupBoxLabel>(rkControlPanelGroupBox_6, "rkControlPanelGroupBoxLabel");
    gridLayout_2->addWidget(rkControlPanelGroupBoxLabel, 3, 0, 1, 2);
    horizontalLayout_2->addWidget(rkControlPanelGroupBox_6);

    // Data
    rkControlPanelGroupBox_2 = group(page, "rkControlPanelGroupBox_2");
    verticalLayout_3 = new QVBoxLayout(rkControlPanelGroupBox_2);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    mb_modelBrowser = button(rkControlPanelGroupBox_2, "mb_modelBrowser",
        ":/rkBaseQt/Resources/application_side_tree.png", QRKControlPanelToolButton::FullHeight);
    verticalLayout_3->addWidget(mb_modelBrowser);
    rkControlPanelGroupBoxLabel_8
        = named<QRKControlPanelGroupBoxLabel>(rkControlPanelGroupBox_2, "rkControlPanelGroupBoxLabel_8");
    verticalLayout_3->addWidget(rkControlPanelGroupBoxLabel_8);
    horizontalLayout_2->addWidget(rkControlPanelGroupBox_2);

    // Manage Windows
    mgb_arrangeWindows = group(page, "mgb_arrangeWindows");
    gridLayout_10 = new QGridLayout(mgb_arrangeWindows);
    gridLayout_10->setObjectName(QStringLiteral("gridLayout_10"));
    rkControlPanelGroupBoxLabel_2
        = named<QRKControlPanelGroupBoxLabel>(mgb_arrangeWindows, "rkControlPanelGroupBoxLabel_2");
    gridLayout_10->addWidget(rkControlPanelGroupBoxLabel_2, 3, 0, 1, 2);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    const auto small = QRKControlPanelToolButton::SmallHeightIconOnly;
    mb_cascadeWindows
        = button(mgb_arrangeWindows, "mb_cascadeWindows", ":/rkBaseQt/Resources/application_cascade.png", small);
    mb_tileVerticalWindows
        = button(mgb_arrangeWindows, "mb_tileVerticalWindows", ":/rkBaseQt/Resources/application_split.png", small);
    mb_tileHorizontalWindows = button(
        mgb_arrangeWindows, "mb_tileHorizontalWindows", ":/rkBaseQt/Resources/application_tile_horizontal.png", small);
    mb_tabWindows = button(mgb_arrangeWindows, "mb_tabWindows", ":/rkBaseQt/Resources/tab.png", small);
    mb_filterTabWindows = button(mgb_arrangeWindows, "mb_filterTabWindows", ":/rkBaseQt/Resources/tabedit.png", small);
    for (QWidget* w : {static_cast<QWidget*>(mb_cascadeWindows), static_cast<QWidget*>(mb_tileVerticalWindows),
             static_cast<QWidget*>(mb_tileHorizontalWindows), static_cast<QWidget*>(mb_tabWindows),
             static_cast<QWidget*>(mb_filterTabWindows)})
        horizontalLayout->addWidget(w);
    gridLayout_10->addLayout(horizontalLayout, 1, 0, 1, 2);
    mq_windowListComboBox = named<QComboBox>(mgb_arrangeWindows, "mq_windowListComboBox");
    QSizePolicy comboPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    comboPolicy.setHeightForWidth(mq_windowListComboBox->sizePolicy().hasHeightForWidth());
    mq_windowListComboBox->setSizePolicy(comboPolicy);
    mq_windowListComboBox->setMinimumWidth(200);
    mq_windowListComboBox->setMaxVisibleItems(20);
    mq_windowListComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    gridLayout_10->addWidget(mq_windowListComboBox, 0, 1, 1, 1);
    gridLayout_10->addItem(verticalSpacer(2), 2, 0, 1, 2);
    horizontalLayout_2->addWidget(mgb_arrangeWindows);

    // Display Tools
    contourGroupBox = group(page, "contourGroupBox");
    gridLayout_3 = new QGridLayout(contourGroupBox);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    mb_animation = named<QRKControlPanelToolButton>(contourGroupBox, "mb_animation");
    gridLayout_3->addWidget(mb_animation, 0, 1, 1, 1);
    gridLayout_3->addItem(verticalSpacer(40), 1, 1, 1, 1);
    rkControlPanelGroupBoxLabel_4
        = named<QRKControlPanelGroupBoxLabel>(contourGroupBox, "rkControlPanelGroupBoxLabel_4");
    gridLayout_3->addWidget(rkControlPanelGroupBoxLabel_4, 4, 0, 1, 2);
    horizontalLayout_2->addWidget(contourGroupBox);

    // Symbol Size
    m_symbolSizeGroupBox = group(page, "m_symbolSizeGroupBox");
    verticalLayout = new QVBoxLayout(m_symbolSizeGroupBox);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_symbolMetric = named<QRadioButton>(m_symbolSizeGroupBox, "m_symbolMetric");
    m_symbolMetric->setChecked(true);
    verticalLayout->addWidget(m_symbolMetric);
    m_symbolPixel = named<QRadioButton>(m_symbolSizeGroupBox, "m_symbolPixel");
    verticalLayout->addWidget(m_symbolPixel);
    verticalLayout->addItem(verticalSpacer(5));
    rkControlPanelGroupBoxLabel_7
        = named<QRKControlPanelGroupBoxLabel>(m_symbolSizeGroupBox, "rkControlPanelGroupBoxLabel_7");
    verticalLayout->addWidget(rkControlPanelGroupBoxLabel_7);
    horizontalLayout_2->addWidget(m_symbolSizeGroupBox);

    // Label Size
    m_labelSizeGroupBox = group(page, "m_labelSizeGroupBox");
    verticalLayout_2 = new QVBoxLayout(m_labelSizeGroupBox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_labelMetric = named<QRadioButton>(m_labelSizeGroupBox, "m_labelMetric");
    m_labelMetric->setChecked(true);
    verticalLayout_2->addWidget(m_labelMetric);
    m_labelPixel = named<QRadioButton>(m_labelSizeGroupBox, "m_labelPixel");
    verticalLayout_2->addWidget(m_labelPixel);
    verticalLayout_2->addItem(verticalSpacer(5));
    rkControlPanelGroupBoxLabel_6
        = named<QRKControlPanelGroupBoxLabel>(m_labelSizeGroupBox, "rkControlPanelGroupBoxLabel_6");
    verticalLayout_2->addWidget(rkControlPanelGroupBoxLabel_6);
    horizontalLayout_2->addWidget(m_labelSizeGroupBox);

    // Colours
    m_coloursGroupBox = group(page, "m_coloursGroupBox");
    gridLayout_5 = new QGridLayout(m_coloursGroupBox);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    checkBox = named<QCheckBox>(m_coloursGroupBox, "checkBox");
    checkBox->setEnabled(false);
    checkBox->setCheckable(true);
    checkBox->setChecked(true);
    // A caption, not a control: it reads as plain text even though disabled.
    QPalette caption = checkBox->palette();
    caption.setColor(QPalette::Active, QPalette::WindowText, QColor(20, 19, 18));
    caption.setColor(QPalette::Inactive, QPalette::WindowText, QColor(20, 19, 18));
    caption.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 0));
    checkBox->setPalette(caption);
    gridLayout_5->addWidget(checkBox, 0, 0, 1, 1);
    m_bgcolor_button = named<rkBase::QRKColorButton>(m_coloursGroupBox, "m_bgcolor_button");
    m_bgcolor_button->setFixedSize(20, 20);
    gridLayout_5->addWidget(m_bgcolor_button, 0, 1, 1, 1);
    m_hlcolor_checkbox = named<QCheckBox>(m_coloursGroupBox, "m_hlcolor_checkbox");
    m_hlcolor_checkbox->setChecked(true);
    gridLayout_5->addWidget(m_hlcolor_checkbox, 1, 0, 1, 1);
    m_hlcolor_button = named<rkBase::QRKColorButton>(m_coloursGroupBox, "m_hlcolor_button");
    m_hlcolor_button->setFixedSize(20, 20);
    gridLayout_5->addWidget(m_hlcolor_button, 1, 1, 1, 1);
    m_highlightTransparency_button = named<QCheckBox>(m_coloursGroupBox, "m_highlightTransparency_button");
    m_highlightTransparency_button->setChecked(true);
    gridLayout_5->addWidget(m_highlightTransparency_button, 2, 0, 1, 2);
    gridLayout_5->addItem(verticalSpacer(5), 3, 0, 1, 1);
    rkControlPanelGroupBoxLabel_5
        = named<QRKControlPanelGroupBoxLabel>(m_coloursGroupBox, "rkControlPanelGroupBoxLabel_5");
    gridLayout_5->addWidget(rkControlPanelGroupBoxLabel_5, 4, 0, 1, 2);
    horizontalLayout_2->addWidget(m_coloursGroupBox);

    // The views' own pages
    m_viewTools = named<QWidget>(page, "m_viewTools");
    horizontalLayout_2->addWidget(m_viewTools);
    m_displayTools = named<QWidget>(page, "m_displayTools");
    horizontalLayout_2->addWidget(m_displayTools);
    horizontalLayout_2->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    retranslateUi(page);
}

void Z4OControlPanelHome::retranslateUi(QWidget* page)
{
    page->setWindowTitle(tr("Main"));
    mb_documentProperties->setText(tr("Properties"));
    mb_documentProperties->setToolTip(tr("Document Properties"));
    mb_journal->setText(tr("Journal"));
    rkControlPanelGroupBoxLabel_3->setLabel(tr("Document"));
    mb_3DView->setText(tr("3D View"));
    mb_mapView->setText(tr("Map View"));
    mb_SectionView->setText(tr("Section View"));
    rkControlPanelGroupBoxLabel->setLabel(tr("Create Views"));
    mb_modelBrowser->setText(tr("Model Browser"));
    rkControlPanelGroupBoxLabel_8->setLabel(tr("Data"));
    rkControlPanelGroupBoxLabel_2->setLabel(tr("Manage Windows"));
    mb_cascadeWindows->setText(tr("Cascade"));
    mb_tileVerticalWindows->setText(tr("Vertical"));
    mb_tileHorizontalWindows->setText(tr("Horizontal"));
    mb_tabWindows->setToolTip(tr("Show Window Tabs"));
    mb_animation->setText(tr("Animation Tool"));
    rkControlPanelGroupBoxLabel_4->setLabel(tr("Display Tools"));
    m_symbolMetric->setText(tr("Metric"));
    m_symbolPixel->setText(tr("Pixel"));
    rkControlPanelGroupBoxLabel_7->setLabel(tr("Symbol Size"));
    m_labelMetric->setText(tr("Metric"));
    m_labelPixel->setText(tr("Pixel"));
    rkControlPanelGroupBoxLabel_6->setLabel(tr("Label Size"));
    checkBox->setText(tr("Background"));
    m_hlcolor_checkbox->setText(tr("Highlight"));
    m_highlightTransparency_button->setText(tr("Transparency Affects Highlight"));
    rkControlPanelGroupBoxLabel_5->setLabel(tr("Colours"));
}
