#pragma once

#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/ui_WellImportOptionsWidget.h"

#include <QStringList>
#include <QWidget>

class AsciiImportStartImportAtDialog;

// The option form of wells and well data in delimited text files: column
// separators, the start line, the units of coordinates and depths, null
// values, how a vertical well is defined, the well-curve method and a preview
// of the file cut into columns by the delimited-text reader, so that the user
// sees the columns as the import will read them.
//
// The form owns the reader options and the line options it edits; its slots
// keep them up to date as the user edits the form, and the import code takes
// both (get_options, get_line_options) for the delimited-text reader. Program
// changes of the controls block their signals, so only the user's edits reach
// the slots. Separator and start-line changes rebuild the preview; unit, null,
// deviation and curve changes only update the records.
//
// Unit codes are those of rkUnits; "Lat Long" stores xy unit 1 with
// usingLatLong. GUI thread only: the preview reads the file on that thread,
// at most 500 lines after the skipped ones, and shows at most 256 columns.
class WellImportOptionsWidget : public QWidget, public Ui::WellImportOptionsWidget
{
    Q_OBJECT

public:
    explicit WellImportOptionsWidget(QWidget* parent = nullptr);
    ~WellImportOptionsWidget() override;

    impOptions& get_options() { return m_options; }
    impLineOptions& get_line_options() { return m_line_options; }
    // Shows the record and keeps a copy. The caller's record is normalised on
    // the way: latitude/longitude and xy or z codes without an item give unit
    // 1, a direction other than 64 and 128 gives 64, and the mode becomes 4
    // (wells). The start line goes back to 1.
    void set_options(impOptions& options);
    // Copies the record, shows both records and rebuilds the preview.
    void set_line_options(impLineOptions& options);
    // Shows both records; does not rebuild the preview.
    void set_interface_from_options();

    // The files of the import; the first readable one that gives columns is
    // previewed. The preview is not rebuilt here.
    void urls(const QStringList& files);
    // The start of the window title of the next preview.
    void set_title(const QString& text);
    // With it, the preview's first row shows whether each column goes to
    // vertices or objects, and the file's rows start at the third row.
    void setSupportAttributeAddAsType(bool on);
    bool supportAttributeAddAsType() const { return m_support_add_as_type; }
    // Stored for the caller only.
    void wellCurveOption(bool on);
    bool isWellCurve() const { return m_well_curve; }
    // The xy columns are latitudes and longitudes.
    bool needs_projection() const;

    virtual void update_preview();
    virtual void update_type_preview();

    AsciiImportStartImportAtDialog* startDialog() const { return m_start_dialog; }

protected:
    // Called at the end of every preview; for derived forms.
    virtual void import_status_changed();

protected slots:
    virtual void slot_start_button_pressed();
    virtual void slot_start_spinbox_changed(int line);
    virtual void slot_start_dialog_finished(int result);
    virtual void slot_sep_changed(bool on);
    virtual void slot_space_sep_changed(bool on);
    // Rewrites every unit, direction, deviation and well-curve field from the
    // form.
    virtual void slot_units_changed();
    // For derived forms that assign attributes to columns; nothing here.
    virtual void generate_header_menu(QPoint position);
    virtual void slot_null_changed();
    bool blankLabel(const QString& text);

private:
    void showDeviation();

    impOptions m_options;
    impLineOptions m_line_options;
    int m_preview_line_limit = 500;
    int m_preview_min_columns = 120;
    bool m_support_add_as_type = false;
    bool m_well_curve = false;
    QStringList m_file_urls;
    QString m_title;
    AsciiImportStartImportAtDialog* m_start_dialog = nullptr;
};
