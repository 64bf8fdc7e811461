#pragma once

#include "readers/impOptions.h"
#include "readers/ui_CharismaImportOptionsWidget.h"

#include <QWidget>

// The option page of Charisma horizon and fault files (faults in a current and
// an old layout): file type, object type, units, null values and sampling.
// Import type codes: "Horizons" 2, "Faults" 1, "Old Fault Format" 7. A caller
// may drop the horizon choice and restrict the object type to lines, for the
// rest of the page's life.
class CharismaImportOptionsWidget : public QWidget, public Ui::CharismaImportOptionsWidget
{
    Q_OBJECT

public:
    explicit CharismaImportOptionsWidget(QWidget* parent = nullptr);
    ~CharismaImportOptionsWidget() override;

    const impOptions& get_options();
    // Shows the file type, object type, units, null value and sampling.
    void set_options(const impOptions& options);

    int type() const;
    void set_type(int code);
    int object_type() const;
    // Selects the button of the object type (1 data cloud, 2 lines, any other
    // code meshes) unless that button is disabled.
    void set_object_type(int code);
    // Disables "Data Cloud" and "Meshes" and selects "Lines".
    void disableMeshAndPointImports();
    // Drops "Horizons" when the list still holds all three types.
    void disableHorizonImports();

    bool is_null_value() const;
    // The null edit's text, trimmed.
    QString null_value() const;
    void set_null_value(bool on, const QString& value);
    bool is_sampling() const;
    int sampling() const;
    void set_sampling(bool on, int percent);
    int get_xy_units() const;
    int get_z_units() const;
    int get_z_direction() const;
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_direction(int code);

private:
    impOptions m_options;
};
