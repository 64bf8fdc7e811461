#pragma once

#include "readers/impOptions.h"
#include "readers/ui_CPS3ImportOptionsWidget.h"

#include <QWidget>

// The option form of CPS-3 grid and polygon files: the file's units and z
// direction, an optional sample density that thins the grid, and whether
// polygons are to be projected. It owns an options record that the import code
// hands to the CPS-3 reader; fields the form does not show pass through
// set_options and get_options unchanged. The projection choice is not part of
// the record: the caller reads it with project_polygons. GUI thread only.
class CPS3ImportOptionsWidget : public QWidget, public Ui::CPS3ImportOptionsWidget
{
    Q_OBJECT

public:
    explicit CPS3ImportOptionsWidget(QWidget* parent = nullptr);
    ~CPS3ImportOptionsWidget() override;

    // Writes units, direction, sampling and the sample ratio (the slider's
    // per cent over 100) into the record, then returns it.
    const impOptions& get_options();
    // Takes the whole record and shows its units, direction and sampling; the
    // slider shows the sample ratio times 100, truncated, within its range.
    void set_options(const impOptions& options);

    int get_xy_units() const;
    int get_z_units() const;
    int get_z_direction() const;
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_direction(int code);

    bool is_sampling() const;
    // The sample density in per cent.
    int sampling() const;
    void set_sampling(bool on, int percent);

    bool project_polygons() const;
    void set_project_polygons(bool on);
    // Hide the controls; the getters still report their state.
    void hide_project_polygons();
    void disable_sampling();

private:
    impOptions m_options;
};
