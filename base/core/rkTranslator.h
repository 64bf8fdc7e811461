#pragma once

#include <QObject>
#include <QString>

namespace rkBase {

// The English texts that several libraries share for well, section and
// workflow controls, kept in one translation context ("rkBase::rkTranslator")
// so that every library shows the same translated wording.
//
// The texts are empty until the first construction, which fills them with
// the translations installed at that moment; the program constructs one at
// start-up and may destroy it at once, the texts stay. Constructing another
// later refills them, so a change of language shows in texts read after it.
// Other libraries read the members directly and call tr() for further texts
// of the same context.
class rkTranslator : public QObject
{
    Q_OBJECT

public:
    rkTranslator();

    static QString WELL_STRING;
    static QString WELLS_STRING;
    static QString CREATE_WELL_STRING;
    static QString NAME_OF_NEW_WELL_SET;
    static QString WELL_SET_NAME;
    static QString WELL_NAME;
    static QString FROM_WELL;
    static QString WELL_TO_WELL;
    static QString IMPORT_FROM_WELLS;
    static QString WELL_SET;
    static QString WELL_SET_PARAMETERS;
    static QString FRAC_GEN_WELL_TEXT_1;
    static QString FRAC_GEN_WELL_TEXT_2;
    static QString USE_SELECTED_WELLS;
    static QString SELECT_WELL;
    static QString GEO_CELL_WELL_TEXT_1;
    static QString WELL_IMPORT_FORMAT_OPT;
    static QString WELL_IMPORT_TYPE_OPTIONS;
    static QString COMPLETE_WELLS;
    static QString WELL_POSITIONS_ONLY;
    static QString INSERT_REPLACE_ONTO_WELLS;
    static QString INSERT_REPLACE_WELLS;
    static QString INSERT_ALONG_WELL;
    static QString WELL_IMPORT_NOTE_1;
    static QString WELL_IMPORT_NOTE_2;
    static QString WELL_CURVE_CALCULATION;
    static QString WELL_DIP_MARKER;
    static QString WELL_MARKER;
    static QString WELL_MARKER_TOOL;
    static QString WELL_MARKERS;
    static QString ZADO_FOR_WELLS_SURFCAES;
    static QString WELL_NAME_FONT_SIZE;
    static QString WELL_NAME_COLOUR;
    static QString SHOW_WELL_TRACK;
    static QString WELL_TICK_INTERVAL;
    static QString SELECTED_WELL;
    static QString PREVIOUS_WELL_MARKER;
    static QString NEXT_WELL_MARKER;
    static QString CREATE_SECTION_TEXT_1;
    static QString CREATE_SECTION_TEXT_2;
    static QString CREATE_WELL_SEND_DATA;
    static QString FIELD_WELL_DIP_DATA;
    static QString ZADO_DEPTH_PLOT_TEXT;
    static QString CREATE_NEW_WELL_CURVE_ATT;
    static QString EXTEND_WELL_OPTIONS;
    static QString INSERT_WELL_TEXT_1;
    static QString CREATE_SIDE_TRACK_WELL;
    static QString DISCARD_DATA_ABOVE_WELL;
    static QString DISCARD_WELL_BELOW_DATA;
    static QString FIRST_LINE_IS_WELL_POS;
    static QString VERTICAL_WELL_DEFINED_AS;
    static QString WELL_LIST_NAME;
    static QString SELECT_WELL_LIST_MEMBERS;
    static QString SHOW_WELL_NAME;
    static QString WELL_SYMBOL_SIZE;
    static QString WORKFLOW_TEXT_1;
    static QString OUTPUT_WELLS;
    static QString FOR_ANY_WELL;
    static QString FOR_ALL_WELLS;
    static QString WORKFLOW_WELL_SELECT_1;
    static QString WORKFLOW_WELL_SELECT_2;
    static QString HorizontalSection;
    static QString CreateHorizontalSection;
    static QString LOG;
    static QString WELL_LOG;
    static QString WELL_CURVES;
    static QString WELL_MARKER_DATA;
    static QString HEAD;
    static QString HEADS;
};

} // namespace rkBase
