#pragma once

#include "base/core/rkSurveyCoordinates.h"
#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/ui_AsciiImportOptionsWidget.h"

#include <QStringList>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class AsciiImportStartImportAtDialog;

// The option page of the generic delimited-text (XYZ) import: column
// separators, xy and z units and z direction, the start line, the kind of
// object to build, an attribute by which vertices are split into objects, a
// null value, an existing seismic survey and a sampling density, with a
// preview of the file's first lines cut into columns and headed by the
// attribute of each column.
//
// The page owns the reader options and the line options it edits; a host
// takes both (get_options, get_line_options) for the delimited-text reader.
// Separator and start-line changes rebuild the preview at once; units, object
// kind, null value and sampling only update the options. The page touches no
// settings and shows no messages. GUI thread only; the preview reads at most
// 500 lines and shows at most 256 columns.
class AsciiImportOptionsWidget : public QWidget, public Ui::AsciiImportOptionsWidget
{
    Q_OBJECT

public:
    explicit AsciiImportOptionsWidget(QWidget* parent = nullptr);
    ~AsciiImportOptionsWidget() override;

    // Shows the options and keeps a copy. The caller's record is normalised
    // on the way: latitude/longitude and unknown unit codes give unit 1, an
    // unknown z direction 64 and an unknown object kind 1 (points).
    void set_options(impOptions& options);
    // The held options, with the survey choice refreshed.
    impOptions& get_options();
    // Copies the line options, shows them and rebuilds the preview.
    void set_line_options(impLineOptions& options);
    impLineOptions& get_line_options() { return line_options; }
    // Shows the held options and line options; the start line becomes 1.
    void set_interface_from_options();
    // The existing seismic surveys the page offers.
    void setSurveys(const std::vector<rkSurveyCoordinates>& surveys);
    // The xy columns are latitudes and longitudes.
    bool needs_projection() const;
    // False while a survey is chosen without two columns of line or trace
    // numbers.
    bool isComplete();
    // The files of the import; the first readable one is previewed. No
    // preview is made here.
    void urls(const QStringList& files);
    // The start of the window title of the next preview.
    void set_title(const QString& text);
    // The preview's first row shows whether each column goes to vertices or
    // objects.
    void setSupportAttributeAddAsType(bool on);
    bool supportAttributeAddAsType() const { return support_add_as_type; }

    virtual void update_preview();
    virtual void update_type_preview();
    // For derived pages that assign attributes to columns; nothing here.
    virtual void fill_attributes() { }
    virtual void import_status_changed() { }

    const std::map<std::string, std::string>& splitAttributes() const { return split_attributes; }
    AsciiImportStartImportAtDialog* startDialog() const { return start_dialog; }

protected:
    void init();
    // Offers (or drops) an attribute by which vertices can be split.
    void update_attribute(std::string name, std::string type);
    // Lists the split attributes that head a preview column.
    void update_attributes();

protected slots:
    virtual void slot_start_button_pressed();
    virtual void slot_start_spinbox_changed(int line);
    virtual void slot_start_dialog_finished(int result);
    virtual void slot_sep_changed(bool on);
    virtual void slot_space_sep_changed(bool checked);
    virtual void slot_units_changed();
    virtual void slot_zUnits_changed();
    virtual void slot_object_type_changed(const QString& text);
    bool blankLabel(const QString& text);
    virtual void generate_header_menu(QPoint position);
    virtual void slot_null_changed();
    virtual void slot_sampling_changed();
    virtual void slot_attribute_changed(const QString& text);
    virtual void slot_attribute_checkbox_changed(bool on);
    virtual void attributeSelected_Slot(QString name);
    virtual void slot_survey_checkbox_changed(bool on);

protected:
    impOptions import_options;
    impLineOptions line_options;
    bool complete = true;
    int preview_line_limit = 500;
    int preview_min_columns = 32;
    bool support_add_as_type = false;
    QStringList file_urls;
    AsciiImportStartImportAtDialog* start_dialog = nullptr;
    QString base_title;
    std::map<std::string, std::string> split_attributes;
    std::vector<rkSurveyCoordinates> surveys;

private:
    void showSplitChoice();
};
