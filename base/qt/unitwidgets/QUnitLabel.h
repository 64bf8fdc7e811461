#pragma once

#include "base/qt/unitwidgets/UnitWidgets.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

namespace rkBase {

class UnitManager;
class UnitRegistry;

// A read-only display of a model value in the current display unit, printed
// with precision and unit tag by its registry property or its unit manager.
// Until a value is set it shows nothing and ignores unit changes. The manager
// is shared; the registry is not owned.
class QUnitLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool showDisplayUnit READ showDisplayUnit WRITE setShowDisplayUnit)

public:
    explicit QUnitLabel(QWidget* parent = nullptr);
    ~QUnitLabel() override;

    // Binds to the registry's manager of `attribute` when it has one, else to
    // `manager`. The label shows nothing new until its next value.
    void setUnitManager(std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute);
    void setUnitManagerByAttribute(UnitRegistry* registry, std::string attribute);
    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    UnitRegistry* registry() const;
    // Stores the name and shows the value again.
    void setAttributeName(const std::string& name);
    const std::string& attributeName() const { return m_attributeName; }

    void setModelValue(double value);
    double modelValue() const { return m_modelValue; }
    // Whether no value has been set yet.
    bool hasNoValue() const;

    // True when a value other than zero reads as zero at the display precision.
    bool isFalselyShowingZero() const;

    // Stored and reported only.
    void setShowDisplayUnit(bool show) { m_showDisplayUnit = show; }
    bool showDisplayUnit() const { return m_showDisplayUnit; }

signals:
    // After every showing of a value.
    void onDisplayChanged();

private:
    template<class Widget>
    friend bool UnitWidgets::bind(Widget&, std::shared_ptr<UnitManager>, UnitRegistry*, std::string);

private slots:
    void displayRegistryUnitChanged(const std::string& name, int index);
    void displayUnitChanged();

private:
    QString printNumber() const;
    void reshow();

    QPointer<UnitRegistry> m_registry;
    std::shared_ptr<UnitManager> m_unitManager;
    double m_modelValue;
    QString m_shownText;
    bool m_busy = false;
    bool m_showDisplayUnit = false;
    std::string m_attributeName;
    QMetaObject::Connection m_registryConnection;
    QMetaObject::Connection m_displayConnection;
};

} // namespace rkBase
