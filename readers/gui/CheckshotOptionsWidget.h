#pragma once

#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/ui_CheckshotOptionsWidget.h"

#include <QStringList>
#include <QWidget>

class AsciiImportStartImportAtDialog;

// The option form of checkshot data (depth against time, with a velocity) in
// delimited text files: column separators, the start line, null values, a
// preview of the file cut into columns by the delimited-text reader, and the
// units of depth, time, one-way or two-way time and velocity. It works as the
// well form does, cut down, and carries its units in these fields of the
// options record:
//
//   depth "Metres" / "Feet"                    xyUnits 1 / 2
//   time "MilliSeconds" / "Seconds"            zUnits 7 / 6
//   "OWT" / "TWT"                              zDirection 64 / 128
//   velocity "Metres per sec" / "Feet per sec" useConstantZ false / true
//
// The record follows the units group only once the user has chosen an item
// in it; until then it holds what the constructor or the last set_options put
// there. GUI thread only: the preview reads at most 500 lines after the
// skipped ones and shows at most 256 columns.
class CheckshotOptionsWidget : public QWidget, public Ui::CheckshotOptionsWidget
{
    Q_OBJECT

public:
    CheckshotOptionsWidget();
    explicit CheckshotOptionsWidget(QWidget* parent);
    ~CheckshotOptionsWidget() override;

    impOptions& get_options() { return m_options; }
    impLineOptions& get_line_options() { return m_line_options; }
    // Shows the record's units, null value and start line 1, and keeps a copy
    // as it stands: the record is neither normalised nor changed.
    void set_options(impOptions& options);
    // Copies the record, shows both records and rebuilds the preview.
    void set_line_options(impLineOptions& options);
    // Shows the separators, start line and null value of both records; the
    // units group is left alone and the preview is not rebuilt.
    void set_interface_from_options();

    void urls(const QStringList& files);
    void set_title(const QString& text);
    void setSupportAttributeAddAsType(bool on);
    bool supportAttributeAddAsType() const { return m_support_add_as_type; }

    virtual void update_preview();
    virtual void update_type_preview();

    AsciiImportStartImportAtDialog* startDialog() const { return m_start_dialog; }

protected:
    virtual void import_status_changed();

protected slots:
    virtual void slot_start_button_pressed();
    virtual void slot_start_spinbox_changed(int line);
    virtual void slot_start_dialog_finished(int result);
    virtual void slot_sep_changed(bool on);
    virtual void slot_space_sep_changed(bool on);
    // Rewrites the unit fields from the whole units group.
    virtual void slot_units_changed();
    virtual void generate_header_menu(QPoint position);
    virtual void slot_null_changed();
    bool blankLabel(const QString& text);

private:
    void setUp();

    impOptions m_options;
    impLineOptions m_line_options;
    int m_preview_line_limit = 500;
    int m_preview_min_columns = 32;
    bool m_support_add_as_type = false;
    QStringList m_file_urls;
    QString m_title;
    AsciiImportStartImportAtDialog* m_start_dialog = nullptr;
};
