#pragma once

#include "readers/impOptions.h"
#include "readers/ui_DxfImportOptionsWidget.h"

#include <QWidget>

// The option page of DXF drawings: units, how entities are grouped into sets
// and named, advanced reading switches, the DIME-based import and the switch
// for drawings that are 2D sections. While the DIME import is chosen the
// switches that only the DXF reader knows are disabled (their states stay);
// of the file, section and fault grouping switches at most one is on.
//
// "Allow two character codes" travels in the options field useSegmentIds,
// "Insert Blocks in world coordinates" (never visible) in usingLatLong and
// "2D DXF Section" in useLocation, which the settings store does not keep.
class DxfImportOptionsWidget : public QWidget, public Ui::DxfImportOptionsWidget
{
    Q_OBJECT

public:
    explicit DxfImportOptionsWidget(QWidget* parent = nullptr);
    ~DxfImportOptionsWidget() override;

    const impOptions& get_options();
    // Shows every switch but "2D DXF Section", which stays as the user left it.
    void set_options(const impOptions& options);

    int get_xy_units() const;
    int get_z_units() const;
    int get_z_direction() const;
    void set_xy_units(int code);
    void set_z_units(int code);
    void set_z_direction(int code);

    // The setters change the check boxes with their signals live, so the
    // rules follow each change.
    bool layer_group_separate() const;
    void set_layer_group_separate(bool on);
    bool pattern_group_separate() const;
    void set_pattern_group_separate(bool on);
    bool file_group_separate() const;
    void set_file_group_separate(bool on);
    bool section_separate() const;
    void set_section_separate(bool on);
    bool loadAsFaults() const;
    void setLoadAsFaults(bool on);
    bool useFileNames() const;
    void setUseFileNames(bool on);
    bool useTwoCharacterCodes() const;
    void setUseTwoCharacterCodes(bool on);
    bool insertBlocksInWC() const;
    void setInsertBlocksInWC(bool on);
    bool use_dime_import() const;
    void set_use_dime_import(bool on);
    // Takes the DIME choice out of view; its state stays.
    void hide_dime_import_option();

public slots:
    void useDimeImport(bool on);
    void useFilesImport(bool on);
    void useSectionsImport(bool on);
    void useFaultsImport(bool on);

private:
    impOptions m_options;
};
