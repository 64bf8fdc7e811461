#pragma once

#include "housekeeping/DataSource.h"
#include "import/ui_CoordinatesAndUnitsSheet.h"

#include <QWidget>

class QImportUnitSelector;

namespace nquarex::import {

// A page that asks in which units the data to import are given: the
// horizontal and the vertical unit and whether z is depth or elevation,
// answered in the data source's enumerations. Made without a parent.
class CoordinatesAndUnitsSheetImpl : public QWidget, private Ui::CoordinatesAndUnitsSheet
{
    Q_OBJECT

public:
    CoordinatesAndUnitsSheetImpl();
    ~CoordinatesAndUnitsSheetImpl() override;

    // Shows or hides the horizontal-unit part of the selector.
    void showXYSelector(bool show);
    // The selector's horizontal unit; a time unit or an unknown text gives Metres.
    housekeeping::DataSource::Units xy_units() const;
    // The selector's vertical unit; an unknown text gives Metres.
    housekeeping::DataSource::Units z_units() const;
    // Elevation when the selector says elevation, else depth.
    housekeeping::DataSource::Sign sign() const;

    QImportUnitSelector* unit_selector() const { return m_qUnitSelector; }
};

} // namespace nquarex::import
