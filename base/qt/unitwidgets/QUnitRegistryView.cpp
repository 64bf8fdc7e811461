#include "base/qt/unitwidgets/QUnitRegistryView.h"

#include "base/qt/unitwidgets/CategoryUnitItemDelegate.h"
#include "base/qt/unitwidgets/DisplayPrecisionItemDelegate.h"
#include "base/qt/unitwidgets/DisplayUnitItemDelegate.h"
#include "base/qt/unitwidgets/PropertyCategoryItemDelegate.h"
#include "base/qt/unitwidgets/QAttributeConstraintsDialog.h"
#include "base/qt/unitwidgets/QItemColorFromBackgroundDelegate.h"
#include "base/qt/unitwidgets/QRKCreateAttributeDialog.h"
#include "base/qt/unitwidgets/QRKCreateCategoryDialog.h"
#include "base/qt/unitwidgets/QUnitRegistryCategoryModel.h"
#include "base/qt/unitwidgets/QUnitRegistryPropertyModel.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStringList>

#include <string>
#include <vector>

namespace rkBase {

namespace {

// Columns of the property table.
constexpr int categoryColumn = 2;
constexpr int displayUnitColumn = 3;
constexpr int precisionColumn = 4;
constexpr int colourColumn = 5;

void setUpTable(QTableView* view)
{
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
}

// Appends the `listed`-th name to the comma-separated listing of a removal question.
void appendToListing(QString& listing, int listed, const QString& name)
{
    if (listed > 1)
        listing += QStringLiteral(", ");
    listing += name;
}

} // namespace

QUnitRegistryView::QUnitRegistryView(UnitRegistry* registry, QWidget* parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_displayUnitManager(registry != nullptr ? registry->displayUnitManager() : nullptr)
{
    setupUi(this);

    m_propertyModel = std::make_unique<QUnitRegistryPropertyModel>(registry);
    mq_propertyView->setModel(m_propertyModel.get());
    setUpTable(mq_propertyView);

    m_categoryDelegate = std::make_unique<PropertyCategoryItemDelegate>(registry);
    m_displayUnitDelegate = std::make_unique<DisplayUnitItemDelegate>(registry);
    m_colourDelegate = std::make_unique<QItemColorFromBackgroundDelegate>();
    m_precisionDelegate = std::make_unique<DisplayPrecisionItemDelegate>();
    mq_propertyView->setItemDelegateForColumn(categoryColumn, m_categoryDelegate.get());
    mq_propertyView->setItemDelegateForColumn(displayUnitColumn, m_displayUnitDelegate.get());
    mq_propertyView->setItemDelegateForColumn(colourColumn, m_colourDelegate.get());
    mq_propertyView->setItemDelegateForColumn(precisionColumn, m_precisionDelegate.get());

    m_modelUnitDelegate
        = std::make_unique<CategoryUnitItemDelegate>(QUnitComboBox::ModelUnitSelector, registry);
    m_categoryModel = std::make_unique<QUnitRegistryCategoryModel>(registry);
    mq_categoryView->setModel(m_categoryModel.get());
    setUpTable(mq_categoryView);
    mq_categoryView->setItemDelegateForColumn(1, m_modelUnitDelegate.get());

    mq_removeAttributeButton->setEnabled(false);
    mq_showConstraintsButton->setEnabled(false);

    connect(mq_resetButton, &QPushButton::clicked, this, &QUnitRegistryView::resetChanged);
    connect(mq_createCategoryButton, &QPushButton::clicked, this, &QUnitRegistryView::addCategory);
    connect(mq_removeCategoryButton, &QPushButton::clicked, this, &QUnitRegistryView::removeCategory);
    connect(mq_createAttributeButton, &QPushButton::clicked, this, &QUnitRegistryView::addAttribute);
    connect(mq_removeAttributeButton, &QPushButton::clicked, this, &QUnitRegistryView::removeAttribute);
    connect(mq_showConstraintsButton, &QPushButton::clicked, this, &QUnitRegistryView::onShowConstraints);
    connect(showDefaultCheckBox, &QCheckBox::toggled, this, &QUnitRegistryView::onFilterChanged);
    connect(searchNameLineEdit, &QLineEdit::textChanged, this, &QUnitRegistryView::onFilterChanged);
    connect(mq_propertyView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &QUnitRegistryView::onSelectionChanged);
    connect(mq_propertyView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        &QUnitRegistryView::slotSortIndicatorChanged);
    // Every change of the registry rebuilds the rows and drops the selection
    // without a selection signal; the buttons follow it there too.
    connect(
        m_propertyModel.get(), &QAbstractItemModel::modelReset, this, &QUnitRegistryView::onSelectionChanged);
}

QUnitRegistryView::~QUnitRegistryView()
{
    // The tables let go of models and delegates before these are released.
    mq_propertyView->setModel(nullptr);
    mq_categoryView->setModel(nullptr);
}

QStringList QUnitRegistryView::selectedNames(const QTableView* view) const
{
    QStringList names;
    if (view->selectionModel() == nullptr)
        return names;
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
        names << index.data(Qt::DisplayRole).toString();
    return names;
}

void QUnitRegistryView::onFilterChanged()
{
    m_propertyModel->updateFilter(showDefaultCheckBox->isChecked(), searchNameLineEdit->text());
}

void QUnitRegistryView::slotSortIndicatorChanged(int column, Qt::SortOrder order)
{
    QHeaderView* header = mq_propertyView->horizontalHeader();
    if (column >= 0 && column <= 2) {
        mq_propertyView->sortByColumn(column, order);
        header->setSortIndicatorShown(true);
    } else {
        header->setSortIndicatorShown(false);
    }
}

void QUnitRegistryView::onSelectionChanged()
{
    bool removable = false;
    bool constrained = false;
    bool singleOffersConstraints = false;
    bool singleRemovableOrConstrained = false;
    const QStringList names = selectedNames(mq_propertyView);
    if (m_registry) {
        for (const QString& text : names) {
            const std::string name = text.toStdString();
            const int index = name.empty() ? -1 : m_registry->property_index(name);
            if (index == -1)
                continue;
            const int type = m_registry->property_to_system_type_id(index);
            const bool offers = type == UnitRegistry::IntegerSystemType
                || type == UnitRegistry::RealSystemType || type == UnitRegistry::TextSystemType;
            const bool rowRemovable = m_registry->editable(index) && !m_registry->is_default_property(name)
                && !m_registry->is_property_used(index);
            const bool rowConstrained = m_registry->property_info(index).hasConstraints();
            removable = removable || rowRemovable;
            constrained = constrained || rowConstrained;
            if (names.size() == 1) {
                singleOffersConstraints = offers;
                singleRemovableOrConstrained = rowRemovable || rowConstrained;
            }
            if (removable && constrained)
                break;
        }
    }
    mq_removeAttributeButton->setEnabled(removable);
    mq_showConstraintsButton->setEnabled(
        names.size() == 1 && singleOffersConstraints && singleRemovableOrConstrained);
}

void QUnitRegistryView::onShowConstraints()
{
    const QStringList names = selectedNames(mq_propertyView);
    if (names.size() != 1 || !m_registry) {
        QApplication::beep();
        return;
    }
    const int index = m_registry->property_index(names.first().toStdString());
    if (index == -1)
        return;

    const bool editable = m_registry->editable(index);
    QAttributeConstraintsDialog dialog(editable, this);
    switch (m_registry->property_info(index).system_type_id) {
    case UnitRegistry::IntegerSystemType:
        dialog.setTypeInt();
        break;
    case UnitRegistry::RealSystemType:
        dialog.setTypeReal();
        break;
    case UnitRegistry::TextSystemType:
        dialog.setTypeText();
        break;
    default:
        return;
    }
    dialog.addConstraints(m_registry, index);
    if (dialog.exec() == QDialog::Accepted && editable)
        dialog.setConstraints(m_registry, index);
}

void QUnitRegistryView::removeAttribute()
{
    const QStringList selected = selectedNames(mq_propertyView);
    if (selected.isEmpty() || !m_registry) {
        QApplication::beep();
        return;
    }
    std::vector<std::string> names;
    QString listing;
    for (const QString& text : selected) {
        const std::string name = text.toStdString();
        if (name.empty() || m_registry->property_index(name) == -1 || m_registry->is_default_property(name))
            continue;
        names.push_back(name);
        appendToListing(listing, static_cast<int>(names.size()), text);
        if (m_registry->is_property_used(name))
            listing += QLatin1Char('*');
        if (names.size() % 5 == 4)
            listing += QStringLiteral("\n   ");
    }
    if (names.empty()) {
        QApplication::beep();
        return;
    }
    const QString question = tr("Do you wish to remove these attributes?\n   ") + listing
        + tr("\n\nThis operation cannot be undone.");
    if (QMessageBox::question(this, tr("Remove attributes"), question, QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    for (const std::string& name : names)
        m_registry->erase_property(name);
}

void QUnitRegistryView::removeCategory()
{
    const QStringList selected = selectedNames(mq_categoryView);
    if (selected.isEmpty() || !m_registry) {
        QApplication::beep();
        return;
    }
    std::vector<std::string> keys;
    QString listing;
    for (const QString& text : selected) {
        const std::string key = text.toStdString();
        if (key.empty() || !m_registry->getCategory(key) || m_registry->is_default_category(key))
            continue;
        keys.push_back(key);
        appendToListing(listing, static_cast<int>(keys.size()), text);
        if (keys.size() % 5 == 4)
            listing += QStringLiteral("\n   ");
    }
    if (keys.empty()) {
        QApplication::beep();
        return;
    }
    const QString question = tr("Do you wish to remove these categories?\n   ") + listing
        + tr("\n\nThis operation cannot be undone.");
    if (QMessageBox::question(this, tr("Remove categories"), question, QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    for (const std::string& key : keys)
        m_registry->erase_category(key);
    // The registry announces no category changes.
    m_categoryModel->update();
}

void QUnitRegistryView::resetChanged()
{
    if (!m_registry)
        return;
    {
        // One announcement at the end instead of one per setter.
        const QSignalBlocker blocker(m_registry.data());
        for (auto it = m_registry->properties_begin(); it != m_registry->properties_end(); ++it) {
            // A copy: the setters below work on the record the name refers to.
            const std::string name = m_registry->property_name(it);
            m_registry->set_property_unitEditable(name, false);
            m_registry->set_property_precisionEditable(name, false);
            if (const std::shared_ptr<UnitManager> manager = m_registry->property_unit_manager(name)) {
                m_registry->set_property_precision(name, manager->precision());
                m_registry->set_property_unitDisplay(name, manager->getDisplayUnitName());
            }
            if (m_registry->property_to_system_type(name) != UnitRegistry::COLOR_SYSTEM_TYPE)
                m_registry->set_property_color(name, QColor(Qt::white));
        }
    }
    m_registry->updateAll();
}

void QUnitRegistryView::addAttribute()
{
    QRKCreateAttributeDialog::createAttribute(m_registry, this, false, false, QString());
}

void QUnitRegistryView::addCategory()
{
    if (!QRKCreateCategoryDialog::createCategory(m_registry, this).isEmpty())
        m_categoryModel->update();
}

} // namespace rkBase
