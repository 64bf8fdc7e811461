#include "docview/gui/MainWindowMenuBar.h"

#include "base/qt/graphics/QRKToolButtonGroup.h"
#include "docview/gui/TabWidgetWithFloatingTabsBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QResizeEvent>

namespace nquarex::docview::gui {

MainWindowMenuBar::MainWindowMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    setContentsMargins(0, 0, 20, 0);
    CustomUI ui;
    createCustomUI(this, ui);
    m_strip = ui.strip;
    m_panelTabs = ui.panelTabs;
    m_documentList = ui.documentList;
    m_quickAccess = ui.quickAccess;
    m_editorAccess = ui.editorAccess;
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The concrete main window provides the slot; without it the menu does nothing.
    if (parent && parent->metaObject()->indexOfSlot("generate_context_menu()") >= 0)
        connect(this, SIGNAL(customContextMenuRequested(QPoint)), parent, SLOT(generate_context_menu()));
}

void MainWindowMenuBar::createCustomUI(QWidget* parent, CustomUI& ui)
{
    ui.strip = new QWidget(parent);
    auto* layout = new QHBoxLayout(ui.strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);

    ui.quickAccess = new rkBase::QRKToolButtonGroup(ui.strip);
    ui.quickAccess->setButtonSize(17, 17);
    ui.quickAccess->setMinimumHeight(20);
    ui.quickAccess->setMaximumHeight(20);
    ui.quickAccess->setMaximumWidth(180);
    ui.quickAccess->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui.quickAccess->setPixmapResources(QStringList() << QString() << QString() << QString() << QString()
                                                     << QString() << QString() << QString() << QString()
                                                     << QString());
    layout->addWidget(ui.quickAccess);

    ui.editorAccess = new rkBase::QRKToolButtonGroup(ui.strip);
    ui.editorAccess->setButtonSize(17, 17);
    ui.editorAccess->setMinimumHeight(20);
    ui.editorAccess->setMaximumHeight(20);
    ui.editorAccess->setMaximumWidth(80);
    ui.editorAccess->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui.editorAccess->setPixmapResources(QStringList() << QString() << QString() << QString() << QString());
    layout->addWidget(ui.editorAccess);

    auto* tabs = new rkBase::TabWidgetWithFloatingTabsBar(ui.strip);
    tabs->setStyleSheet(QStringLiteral("QTabBar { margin-left:5px; margin-right:5px; }"));
    tabs->setShape(QTabBar::RoundedNorth);
    tabs->setDrawBase(false);
    tabs->setMovable(true);
    ui.panelTabs = tabs;
    layout->addWidget(tabs);

    ui.documentList = new QComboBox(ui.strip);
    ui.documentList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QFont font = ui.documentList->font();
    font.setBold(true);
    ui.documentList->setFont(font);
    ui.documentList->setAttribute(Qt::WA_MacNormalSize);
    layout->addWidget(ui.documentList);

    layout->addStretch(0);
}

void MainWindowMenuBar::resizeEvent(QResizeEvent* event)
{
    QMenuBar::resizeEvent(event);
    if (!m_strip)
        return;
    QRect area = geometry();
    area.setLeft(150);
    area.setRight(event->size().width() - 70);
    area.setBottom(event->size().height());
    m_strip->setGeometry(area);
}

} // namespace nquarex::docview::gui
