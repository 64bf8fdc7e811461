#pragma once

#include "base/qt/ui_QUnitRegistryView.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace rkBase {

class CategoryUnitItemDelegate;
class DisplayPrecisionItemDelegate;
class DisplayUnitItemDelegate;
class DisplayUnitManager;
class PropertyCategoryItemDelegate;
class QItemColorFromBackgroundDelegate;
class QUnitRegistryCategoryModel;
class QUnitRegistryPropertyModel;
class UnitRegistry;

// Browses and edits a unit registry: the attribute properties with category,
// display unit, precision, colour and permitted values, and the unit
// categories with their model units. Attributes and categories are created
// and removed here; default ones are never offered for removal. The registry
// is not owned.
class QUnitRegistryView : public QWidget, public Ui::QUnitRegistryView
{
    Q_OBJECT

public:
    QUnitRegistryView(UnitRegistry* registry, QWidget* parent = nullptr);
    ~QUnitRegistryView() override;

    QUnitRegistryPropertyModel* propertyModel() const { return m_propertyModel.get(); }
    QUnitRegistryCategoryModel* categoryModel() const { return m_categoryModel.get(); }

public slots:
    virtual void onSelectionChanged();
    virtual void addCategory();
    virtual void removeCategory();
    virtual void addAttribute();
    virtual void removeAttribute();
    virtual void onShowConstraints();
    virtual void onFilterChanged();
    // Brings every property back to its category's display unit and precision,
    // and every property but colours back to white.
    void resetChanged();
    void slotSortIndicatorChanged(int column, Qt::SortOrder order);

private:
    QStringList selectedNames(const QTableView* view) const;

    QPointer<UnitRegistry> m_registry;
    QPointer<DisplayUnitManager> m_displayUnitManager;
    std::unique_ptr<QUnitRegistryPropertyModel> m_propertyModel;
    std::unique_ptr<QUnitRegistryCategoryModel> m_categoryModel;
    std::unique_ptr<PropertyCategoryItemDelegate> m_categoryDelegate;
    std::unique_ptr<DisplayUnitItemDelegate> m_displayUnitDelegate;
    std::unique_ptr<QItemColorFromBackgroundDelegate> m_colourDelegate;
    std::unique_ptr<DisplayPrecisionItemDelegate> m_precisionDelegate;
    std::unique_ptr<CategoryUnitItemDelegate> m_modelUnitDelegate;
};

} // namespace rkBase
