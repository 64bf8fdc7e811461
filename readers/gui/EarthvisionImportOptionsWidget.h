#pragma once

#include "readers/ui_EarthvisionImportOptionsWidget.h"

#include <QWidget>

// The option form of EarthVision grid files: xy unit, z unit, z direction and
// an optional sample density. It keeps no options record: the import code
// reads the choices through the getters and fills the reader's options itself.
// Units are the codes of rkUnits (0 inches, 1 metres, 2 feet, 3 miles,
// 5 kilometres, 6 seconds, 7 milliseconds); a code the lists do not offer
// selects "Metres". GUI thread only.
class EarthvisionImportOptionsWidget : public QWidget, public Ui::EarthvisionImportOptionsWidget
{
public:
    EarthvisionImportOptionsWidget();
    explicit EarthvisionImportOptionsWidget(QWidget* parent);
    ~EarthvisionImportOptionsWidget() override;

    int getXY() const;
    int getZ() const;
    void setXY(int code);
    void setZ(int code);

    // 128 for "Depth", 64 for "Elevation".
    int getZDirection() const;
    // 1 selects "Elevation"; any other value, 64 and 128 among them, selects
    // "Depth". Callers pass 1 for elevation, not the code the getter reports.
    void setZDirection(int value);

    bool isSampleDensity() const;
    // 100 while the sample group is unchecked, else the slider's per cent.
    int getSampleDensity() const;
    // Checks or unchecks the group; the slider gets the per cent when on and
    // 100 when off.
    void setSampleDensity(bool on, int percent);

private:
    void setUp();
};
