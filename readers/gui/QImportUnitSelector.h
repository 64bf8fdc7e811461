#pragma once

#include "base/core/rkUnits.h"
#include "readers/gui/ImportUnitSelectorForm.h"

#include <QGroupBox>

#include <string>

// The group box "Units" with which an import form says in which units a file's
// data are given: the xy unit, the z unit and whether z is depth (positive
// down) or elevation. Choices are reported as the unit codes of rkUnits
// (0 inches, 1 metres, 2 feet, 3 miles, 5 kilometres, 6 seconds,
// 7 milliseconds, 9 decimetres) and the z direction codes 64 (elevation) and
// 128 (depth); a code the lists do not offer selects "Metres". The full list of
// units; QRestrictedImportUnitSelector is the same without inches. GUI thread
// only.
class QImportUnitSelector : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(Orientation orientation READ getOrientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool showXYSelector READ showXYSelector WRITE showXYSelector)

public:
    // Int-based, so that a property set from any number holds a valid value
    // of the type, which setOrientation then ignores.
    enum Orientation : int
    {
        Depth = 0,
        Elevation = 1
    };
    Q_ENUM(Orientation)

    explicit QImportUnitSelector(QWidget* parent = nullptr);

    int gdf_getXYUnit() const;
    int gdf_getZUnit() const;
    // 128 when "Depth" is checked, otherwise 64.
    int gdf_getZDirection() const;
    // Select the unit's item without signals (and without the time-unit rule).
    void gdf_setXYUnit(int code);
    void gdf_setZUnit(int code);
    // "Depth" for 128, "Elevation" for any other value, without signals.
    void gdf_setZDirection(int code);

    Orientation getOrientation() const;
    void setOrientation(Orientation orientation);
    // (xy, xy, z, z direction).
    rkUnits getUnits() const;
    QString getXYUnit() const;
    QString getZUnit() const;

    // Enables and shows, or disables and hides, the two direction buttons.
    void enableElevationDepth(bool on);
    void showXYSelector(bool on);
    bool showXYSelector() const;
    // Adds "Decimetres" as first item of both lists; once only, for good.
    void setUseDecimetres();

    // The settings group is key + "_units": "xy_units", "z_units" and
    // "z_direction" (defaults 1, 1 and 128 when reading).
    void readSettings(const std::string& key);
    void writeSettings(const std::string& key);

    QComboBox* xyUnitsCombo() const { return m_form.xyUnitsCombo; }
    QComboBox* zUnitCombo() const { return m_form.zUnitCombo; }
    QRadioButton* depthButton() const { return m_form.depthRB; }
    QRadioButton* elevationButton() const { return m_form.elevationRB; }

signals:
    void orientationChanged(QImportUnitSelector::Orientation orientation);
    // The position of the new xy item, "Decimetres" counted when present.
    void xyUnitChanged(int index);
    // The position of the new z item in the list without "Decimetres" (which
    // itself gives -1).
    void zUnitChanged(int index);

public slots:
    // A time unit chosen by the user checks "Depth".
    virtual void slot_zUnitChanged(int index);

private:
    ImportUnitSelectorForm m_form;
};
