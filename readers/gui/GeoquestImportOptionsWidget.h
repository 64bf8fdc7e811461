#pragma once

#include "readers/impOptions.h"
#include "readers/ui_GeoquestImportOptionsWidget.h"

#include <QWidget>

#include <string>

// The option page of GeoQuest card-image files (card image 7, current and
// old) and fault files: file type, object type, units, null values and
// sampling, and two switches that tell how line segments are told apart.
// Import type codes: "Card Image 7" 4, "Card Image 7 (old)" 5, "Faults" 1.
// The two segment switches live only in their check boxes; they are usable
// while "Lines" is selected.
class GeoquestImportOptionsWidget : public QWidget, public Ui::GeoquestImportOptionsWidget
{
    Q_OBJECT

public:
    explicit GeoquestImportOptionsWidget(QWidget* parent = nullptr);
    ~GeoquestImportOptionsWidget() override;

    const impOptions& get_options();
    // Shows the file type, object type, units, null value and sampling; the
    // segment switches are left as they are.
    void set_options(const impOptions& options);

    int type() const;
    void set_type(int code);
    int object_type() const;
    // Selects the button of the object type (1 data cloud, 2 lines, any other
    // code meshes) unless that button is disabled.
    void set_object_type(int code);
    // Disables "Data Cloud" and "Meshes" and selects "Lines".
    void disableMeshAndPointImports();

    bool is_null_value() const;
    // The null edit's text as UTF-8, untrimmed.
    std::string null_value() const;
    void set_null_value(bool on, const std::string& value);
    bool is_sampling() const;
    int sampling() const;
    void set_sampling(bool on, int percent);
    int get_xy_units() const;
    int get_z_units() const;
    int get_z_direction() const;
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_direction(int code);

    bool useSegmentIds() const;
    void setUseSegmentIds(bool on);
    bool useLineTraceValues() const;
    void setUseLineTraceValues(bool on);

protected slots:
    // The segment switches are enabled while "Lines" is selected; their
    // states stay.
    void slot_line_toggle(bool on);

private:
    impOptions m_options;
};
