#pragma once

#include "readers/ui_GridImportOptionsWidget.h"

#include <QWidget>

// The option page of regular grids described by origin, interval and node
// counts, with units, null values and sampling. It holds no options record:
// its caller reads and sets each value through the members below.
class GridImportOptionsWidget : public QWidget, public Ui::GridImportOptionsWidget
{
    Q_OBJECT

public:
    explicit GridImportOptionsWidget(QWidget* parent = nullptr);
    ~GridImportOptionsWidget() override;

    // The edits' texts read as numbers (0 when they are not numbers).
    double origin_x() const;
    double origin_y() const;
    double interval_x() const;
    double interval_y() const;
    void set_origin_x(double value);
    void set_origin_y(double value);
    void set_interval_x(double value);
    void set_interval_y(double value);
    // The edits' numbers plus 0.5, truncated.
    int columns() const;
    int rows() const;
    void set_column(int count);
    void set_rows(int count);

    int get_xy_units() const;
    int get_z_units() const;
    int get_z_direction() const;
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_direction(int code);

    bool is_null_value() const;
    // The null edit's text as a number, 0 when it is not one.
    double null_value() const;
    // The value in the general format with 6 significant digits.
    void set_null_value(bool on, double value);

    bool is_sampling() const;
    // The sampling density in percent.
    int sampling() const;
    void set_sampling(bool on, int percent);
};
