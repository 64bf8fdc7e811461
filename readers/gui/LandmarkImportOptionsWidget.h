#pragma once

#include "readers/impOptions.h"
#include "readers/ui_LandmarkImportOptionsWidget.h"

#include <QWidget>

// The option page of Landmark interpretation exports: 2D and 3D horizons
// (R2003, R5000 legacy and R5000 layouts), faults (R5000 legacy and R5000)
// and wells (RKX wlx and OWX). Besides units, null values and sampling it
// chooses the data type, a column-format file that overrides the built-in
// layout, the fault flag of horizon files, the kind of object to create and,
// for wells, the method that computes well paths from surveys. What it offers
// follows the data type (reset_options).
//
// Import type codes of the data types, in list order: 11, 10, 9, 8, 12, 1,
// 6, 13, 3, 2. Fields of the options that the page does not show pass
// through unchanged between set_options and get_options.
class LandmarkImportOptionsWidget : public QWidget, public Ui::LandmarkImportOptionsWidget
{
    Q_OBJECT

public:
    explicit LandmarkImportOptionsWidget(QWidget* parent = nullptr);
    ~LandmarkImportOptionsWidget() override;

    const impOptions& get_options();
    void set_options(const impOptions& options);
    // Applies the rules of the current data type to what the page offers.
    void reset_options();
    // The start folder of the format-file dialog.
    void set_directory(const QString& path);
    bool is_complete() const { return true; }

protected:
    // The import type code of the data type list; 11 without a selection.
    int type() const;
    // A code outside the list selects the first data type.
    void set_type(int code);
    int object_type() const;
    // 1 "Data Cloud", 2 "Lines", any other code "Meshes".
    void set_object_type(int code);
    int fault() const;
    void set_fault(int code);
    QString format_file() const;
    // An empty name or "default" (any case, blanks around) means the
    // built-in layout and turns "Use Format File" off.
    void set_format_file(const QString& name);
    bool is_null_value_used() const;
    QString null_value() const;
    void set_null_value(bool on, const QString& value);
    void set_null_value(bool on, double value);
    bool is_sampling() const;
    int sampling() const;
    void set_sampling(bool on, int percent);
    int get_xy_units() const;
    int get_z_units() const;
    int get_z_direction() const;
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_direction(int code);

protected slots:
    void slot_type_change(int index);
    void slot_file_default_change(bool on);
    void slot_format_button();
    void slot_enable_null_value(bool on);
    void slot_enable_sampling(bool on);

private:
    static bool isWellType(int code) { return code == 6 || code == 13; }

    impOptions m_options;
    QString m_directory;
};
