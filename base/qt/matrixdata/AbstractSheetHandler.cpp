#include "base/qt/matrixdata/AbstractSheetHandler.h"

#include "base/qt/matrixdata/AbstractSheet.h"
#include "base/qt/progress/WorkFlowTree.h"
#include "base/qt/product/rkProductInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLayout>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace rkBase {

namespace {

const char* const settingsGroup = "AbstractSheetHandler";
const char* const showDescriptionKey = "showDescription";

// Page-tree items are selectable and enabled, nothing more (not editable,
// not checkable, not draggable).
const Qt::ItemFlags sheetItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

std::vector<AbstractSheet*> sheetsOf(const std::map<AbstractSheet*, QTreeWidgetItem*>& sheets)
{
    std::vector<AbstractSheet*> result;
    result.reserve(sheets.size());
    for (const auto& entry : sheets)
        result.push_back(entry.first);
    return result;
}

} // namespace

AbstractSheetHandler::AbstractSheetHandler() = default;

AbstractSheetHandler::~AbstractSheetHandler() = default;

bool AbstractSheetHandler::holds(const AbstractSheet* sheet) const
{
    return sheet && m_sheets.count(const_cast<AbstractSheet*>(sheet)) != 0;
}

QTreeWidget* AbstractSheetHandler::tree() const
{
    return m_tree;
}

AbstractSheet* AbstractSheetHandler::getSheet(const QString& title) const
{
    for (const auto& entry : m_sheets) {
        if (entry.first->title() == title)
            return entry.first;
    }
    return nullptr;
}

void AbstractSheetHandler::startup()
{
    {
        QSettings settings;
        settings.beginGroup(QLatin1String(settingsGroup));
        m_showDescription = settings.value(QLatin1String(showDescriptionKey), false).toBool();
    }

    if (m_tree)
        m_tree->setWorkFlow(this);

    if (m_descriptionView) {
        if (!m_showDescription)
            m_descriptionView->hide();
        // The handler follows the links itself; a browser that also followed
        // them would replace the description by an empty page of that name.
        m_descriptionView->setOpenLinks(false);
        if (m_tree) {
            QObject::connect(m_descriptionView, &QTextBrowser::anchorClicked, m_tree,
                &WorkFlowTree::activate_description_link);
        }
    }

    m_progressPageIndex = 1;
    m_idlePageIndex = 0;

    if (m_tree) {
        if (m_nextButton)
            QObject::connect(m_nextButton, &QAbstractButton::clicked, m_tree, &WorkFlowTree::nextClicked);
        if (m_previousButton)
            QObject::connect(
                m_previousButton, &QAbstractButton::clicked, m_tree, &WorkFlowTree::previousClicked);
        if (m_helpButton)
            QObject::connect(m_helpButton, &QAbstractButton::clicked, m_tree, &WorkFlowTree::helpClicked);
        if (m_cancelButton)
            QObject::connect(m_cancelButton, &QAbstractButton::clicked, m_tree, &WorkFlowTree::cancelClicked);
    }

    if (m_sheetArea && !m_sheetArea->layout()) {
        auto* layout = new QVBoxLayout(m_sheetArea);
        layout->setContentsMargins(2, 2, 2, 2);
    }

    populate_sheets();

    if (m_sheetArea && m_splitter) {
        auto* scrollArea = new QScrollArea();
        scrollArea->setWidget(m_sheetArea);
        m_splitter->insertWidget(1, scrollArea);
        scrollArea->setWidgetResizable(true);
    }

    // A sheet's start-up may add or remove sheets; start those held now.
    for (AbstractSheet* sheet : sheetsOf(m_sheets)) {
        if (holds(sheet))
            sheet->startup();
    }

    if (m_splitter) {
        m_splitter->setStretchFactor(0, 1);
        m_splitter->setStretchFactor(1, 20);
    }

    if (m_activateOnStartup && m_currentSheet)
        activate_sheet(m_currentSheet, true);
}

void AbstractSheetHandler::shutdown()
{
    {
        QSettings settings;
        settings.beginGroup(QLatin1String(settingsGroup));
        settings.setValue(QLatin1String(showDescriptionKey), m_showDescription);
    }

    const std::size_t count = m_sheets.size();
    for (std::size_t i = 0; i < count && !m_sheets.empty(); ++i)
        remove_sheet(m_sheets.begin()->first);
    m_sheets.clear();
}

void AbstractSheetHandler::placeSheetWidget(AbstractSheet* sheet, QTreeWidgetItem* item)
{
    if (item)
        item->setFlags(sheetItemFlags);
    sheet->m_treeItem = item;
    m_sheets[sheet] = item;
    if (QWidget* widget = sheet->widget()) {
        widget->hide();
        if (m_sheetArea && m_sheetArea->layout())
            m_sheetArea->layout()->addWidget(widget);
    }
}

void AbstractSheetHandler::add_sheet(AbstractSheet* sheet)
{
    if (!sheet)
        return;
    const QStringList texts(sheet->title());
    QTreeWidgetItem* item = nullptr;
    AbstractSheet* parent = sheet->parent();
    if (holds(parent) && m_sheets[parent]) {
        QTreeWidgetItem* parentItem = m_sheets[parent];
        item = new QTreeWidgetItem(parentItem, texts, 0);
        parentItem->setExpanded(true);
    } else if (m_tree) {
        item = new QTreeWidgetItem(texts, 0);
        m_tree->addTopLevelItem(item);
    }
    placeSheetWidget(sheet, item);

    if (!m_currentSheet)
        m_currentSheet = sheet;
    if (parent)
        m_lastSheet = sheet;
}

void AbstractSheetHandler::insert_sheet(AbstractSheet* sheet, AbstractSheet* before)
{
    if (!sheet)
        return;
    if (!holds(before) || !m_sheets[before]) {
        add_sheet(sheet);
    } else {
        const QStringList texts(sheet->title());
        QTreeWidgetItem* beforeItem = m_sheets[before];
        QTreeWidgetItem* beforeParentItem = beforeItem->parent();
        AbstractSheet* parent = sheet->parent();
        auto* item = new QTreeWidgetItem(texts, 0);
        if (beforeParentItem) {
            // The new item takes before's place among before's siblings.
            const int index = beforeParentItem->indexOfChild(beforeItem);
            if (index > beforeParentItem->childCount() - 1)
                beforeParentItem->addChild(item);
            else
                beforeParentItem->insertChild(index, item);
        } else if (m_tree) {
            const int index = m_tree->indexOfTopLevelItem(beforeItem);
            if (index > m_tree->topLevelItemCount() - 1)
                m_tree->addTopLevelItem(item);
            else
                m_tree->insertTopLevelItem(index, item);
        }
        if (holds(parent) && m_sheets[parent])
            m_sheets[parent]->setExpanded(true);
        placeSheetWidget(sheet, item);
    }

    sheet->startup();
    // A copy: a child's start-up may change its parent's list of children.
    const std::vector<AbstractSheet*> children = sheet->children();
    for (AbstractSheet* child : children) {
        add_sheet(child);
        child->startup();
    }
}

void AbstractSheetHandler::remove_sheet(AbstractSheet* sheet)
{
    if (!sheet)
        return;
    if (m_currentSheet == sheet)
        m_currentSheet = nullptr;
    if (!holds(sheet))
        return;

    while (!sheet->children().empty()) {
        AbstractSheet* child = sheet->children().front();
        child->shutdown();
        // A child whose shutdown keeps it in the list would be met again and
        // again; take it out here.
        if (!sheet->children().empty() && sheet->children().front() == child)
            sheet->removeChild(child);
        remove_sheet(child);
    }

    if (QTreeWidgetItem* item = m_sheets[sheet]) {
        // Items of sheets that are no longer this sheet's children stay in
        // the tree, at its top level, so that their sheets keep valid items.
        const QList<QTreeWidgetItem*> orphans = item->takeChildren();
        if (m_tree)
            m_tree->addTopLevelItems(orphans);
        if (QTreeWidgetItem* parentItem = item->parent())
            parentItem->removeChild(item);
        else if (m_tree && m_tree->indexOfTopLevelItem(item) >= 0)
            m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(item));
        delete item;
    }
    sheet->m_treeItem = nullptr;

    if (m_sheetArea && m_sheetArea->layout() && sheet->widget())
        m_sheetArea->layout()->removeWidget(sheet->widget());

    m_sheets.erase(sheet);
}

void AbstractSheetHandler::activate_sheet(AbstractSheet* sheet, bool select_in_tree)
{
    if (m_selecting || !sheet)
        return;

    if (m_currentSheet && m_currentSheet->isActive()) {
        m_currentSheet->deactivate();
        m_currentSheet->m_active = false;
    }

    if (m_sheetArea)
        m_sheetArea->setUpdatesEnabled(false);
    for (const auto& entry : m_sheets) {
        if (entry.first != sheet && entry.first->widget())
            entry.first->widget()->hide();
    }
    if (m_sheetArea)
        m_sheetArea->setUpdatesEnabled(true);
    if (sheet->widget())
        sheet->widget()->show();
    m_currentSheet = sheet;

    if (select_in_tree && m_tree) {
        m_selecting = true;
        const auto found = m_sheets.find(sheet);
        m_tree->setCurrentItem(found != m_sheets.end() ? found->second : nullptr);
        m_selecting = false;
    }

    const bool available = sheet->isAvailable();
    if (m_descriptionView)
        m_descriptionView->setEnabled(available);
    if (sheet->widget())
        sheet->widget()->setEnabled(available);
    if (available) {
        sheet->m_active = true;
        sheet->activate();
    }

    update_navigation();
}

void AbstractSheetHandler::activate_sheet(QTreeWidgetItem* item)
{
    if (!item)
        return;
    for (const auto& entry : m_sheets) {
        if (entry.second == item) {
            activate_sheet(entry.first, false);
            return;
        }
    }
}

void AbstractSheetHandler::activate_next_sheet()
{
    if (m_currentSheet && m_currentSheet->isComplete() && m_currentSheet->next())
        activate_sheet(m_currentSheet->next(), true);
}

void AbstractSheetHandler::activate_previous_sheet()
{
    if (m_currentSheet && m_currentSheet->previous())
        activate_sheet(m_currentSheet->previous(), true);
}

void AbstractSheetHandler::restart()
{
    QTreeWidgetItem* first = m_tree ? m_tree->topLevelItem(0) : nullptr;
    AbstractSheet* firstSheet = nullptr;
    for (AbstractSheet* sheet : sheetsOf(m_sheets)) {
        sheet->restart();
        const auto found = m_sheets.find(sheet);
        if (first && found != m_sheets.end() && found->second == first)
            firstSheet = sheet;
    }
    if (firstSheet)
        activate_sheet(firstSheet, true);
}

void AbstractSheetHandler::showDescriptionView()
{
    m_descriptionView->show();
    // The pane may have been squeezed to nothing; give it room to be seen.
    if (m_splitter && m_splitter->count() > 0) {
        QList<int> sizes = m_splitter->sizes();
        if (sizes.last() < 20) {
            sizes.last() = 20;
            m_splitter->setSizes(sizes);
        }
    }
}

void AbstractSheetHandler::update_navigation()
{
    AbstractSheet* sheet = m_currentSheet;
    if (!sheet) {
        // Nothing to navigate from.
        if (m_nextButton)
            m_nextButton->setEnabled(false);
        if (m_previousButton)
            m_previousButton->setEnabled(false);
        return;
    }

    const bool available = sheet->isAvailable();
    if (m_nextButton)
        m_nextButton->setEnabled(sheet->isComplete() && sheet->next() && available);
    if (m_previousButton)
        m_previousButton->setEnabled(sheet->previous() && available);

    const QString& description = sheet->description();
    const QString& helpKey = sheet->helpkey();
    if (description.isEmpty()) {
        if (m_descriptionView) {
            m_descriptionView->setText(description);
            if (!m_descriptionView->isHidden())
                m_descriptionView->hide();
        }
    } else if (m_descriptionView) {
        QString text = description;
        if (text.startsWith(QLatin1Char(':'))) {
            QFile file(text);
            if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                const QByteArray data = file.readAll();
                file.close();
                text = QTextCodec::codecForHtml(data)->toUnicode(data);
            }
        }
        if (!helpKey.isEmpty()) {
            text += QStringLiteral("<div align='right' style='padding-top:10px'><a href='help:") + helpKey
                + QStringLiteral("'>more&nbsp;help</a></div>");
        }
        m_descriptionView->setHtml(text);
        if (m_helpButton)
            m_helpButton->show();
        if (m_showDescription && m_descriptionView->isHidden())
            showDescriptionView();
        return;
    }

    if (m_helpButton) {
        if (helpKey.isEmpty()) {
            m_helpButton->hide();
        } else {
            m_helpButton->setEnabled(true);
            m_helpButton->show();
        }
    }
}

void AbstractSheetHandler::toggle_description()
{
    if (!m_descriptionView || m_descriptionView->toPlainText().isEmpty()) {
        if (!m_currentSheet)
            return;
        const QString key = m_currentSheet->helpkey();
        if (key.isEmpty())
            return;
        if (is_modal())
            rkProductInfo::instance().onShowHelpExternal(key);
        else
            rkProductInfo::instance().showHelp(key);
        return;
    }

    m_showDescription = !m_showDescription;
    if (m_showDescription && m_descriptionView->isHidden())
        showDescriptionView();
    else if (!m_showDescription && !m_descriptionView->isHidden())
        m_descriptionView->hide();
}

void AbstractSheetHandler::activate_description_link(const QUrl& link)
{
    const QString scheme = link.scheme();
    if (scheme == QLatin1String("help")) {
        rkProductInfo::instance().onShowHelpExternal(link.toString());
    } else if (scheme == QLatin1String("sheet")) {
        const QString path = link.path(QUrl::FullyDecoded);
        if (path == QLatin1String("previous")) {
            activate_previous_sheet();
            return;
        }
        if (path == QLatin1String("next")) {
            activate_next_sheet();
            return;
        }
        if (AbstractSheet* sheet = getSheet(path)) {
            activate_sheet(sheet, true);
            return;
        }
        QApplication::beep();
    } else if (scheme == QLatin1String("http")) {
        QDesktopServices::openUrl(link);
    } else {
        QApplication::beep();
    }
    update_navigation();
}

} // namespace rkBase
