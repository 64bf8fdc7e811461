#pragma once

#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace rkBase {

class UnitManager;
class UnitRegistry;

// A list of the units of one category. Set up with a category key it chooses
// the category's display unit: a choice of the user goes to the display-unit
// manager, and a change made elsewhere moves the selection. Set up with a
// registry and a key it chooses the category's model unit instead. The
// manager is shared with the registry; the registry is not owned.
class QUnitComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum UnitSelector
    {
        // Only set up with a manager: choices of the user go nowhere.
        NoUnitSelector = -1,
        DisplayUnitSelector = 0,
        ModelUnitSelector = 1
    };

    explicit QUnitComboBox(QWidget* parent = nullptr);
    ~QUnitComboBox() override;

    // Display-unit mode; needs a manager set with the third form first.
    void setup(const QString& category);
    // Model-unit mode on the registry's category `category`.
    void setup(UnitRegistry* registry, const QString& category);
    // Lists the manager's units by tag (`useTags`) or by name; the mode stays as it was.
    void setup(std::shared_ptr<UnitManager> manager, bool useTags);

    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    UnitSelector selector() const { return m_selector; }

    // From the manager's model unit to the unit at the current index, or to
    // `unit`; 0 without a manager.
    double convertModelToDisplay(double value) const;
    double convertModelToDisplay(double value, int unit) const;

private slots:
    void comboBoxChanged(int index);
    void displayUnitChanged(const QString& category, int unit);
    void modelUnitChanged(int unit);

private:
    // Selects the item of exactly that text; without one an editable box takes
    // it as edit text and a non-editable one renames its current item.
    void setCurrentText(const QString& text);
    void selectSilently(int index);

    UnitSelector m_selector = NoUnitSelector;
    std::shared_ptr<UnitManager> m_unitManager;
    QPointer<UnitRegistry> m_registry;
    QString m_category;
    // Set while a choice of the user is passed on, so that the change
    // notifications it causes do not move the selection again.
    bool m_updating = false;
    QMetaObject::Connection m_activatedConnection;
    QMetaObject::Connection m_displayUnitConnection;
    QMetaObject::Connection m_modelUnitConnection;
};

} // namespace rkBase
