#include "base/core/rkTranslator.h"

namespace rkBase {

QString rkTranslator::WELL_STRING;
QString rkTranslator::WELLS_STRING;
QString rkTranslator::CREATE_WELL_STRING;
QString rkTranslator::NAME_OF_NEW_WELL_SET;
QString rkTranslator::WELL_SET_NAME;
QString rkTranslator::WELL_NAME;
QString rkTranslator::FROM_WELL;
QString rkTranslator::WELL_TO_WELL;
QString rkTranslator::IMPORT_FROM_WELLS;
QString rkTranslator::WELL_SET;
QString rkTranslator::WELL_SET_PARAMETERS;
QString rkTranslator::FRAC_GEN_WELL_TEXT_1;
QString rkTranslator::FRAC_GEN_WELL_TEXT_2;
QString rkTranslator::USE_SELECTED_WELLS;
QString rkTranslator::SELECT_WELL;
QString rkTranslator::GEO_CELL_WELL_TEXT_1;
QString rkTranslator::WELL_IMPORT_FORMAT_OPT;
QString rkTranslator::WELL_IMPORT_TYPE_OPTIONS;
QString rkTranslator::COMPLETE_WELLS;
QString rkTranslator::WELL_POSITIONS_ONLY;
QString rkTranslator::INSERT_REPLACE_ONTO_WELLS;
QString rkTranslator::INSERT_REPLACE_WELLS;
QString rkTranslator::INSERT_ALONG_WELL;
QString rkTranslator::WELL_IMPORT_NOTE_1;
QString rkTranslator::WELL_IMPORT_NOTE_2;
QString rkTranslator::WELL_CURVE_CALCULATION;
QString rkTranslator::WELL_DIP_MARKER;
QString rkTranslator::WELL_MARKER;
QString rkTranslator::WELL_MARKER_TOOL;
QString rkTranslator::WELL_MARKERS;
QString rkTranslator::ZADO_FOR_WELLS_SURFCAES;
QString rkTranslator::WELL_NAME_FONT_SIZE;
QString rkTranslator::WELL_NAME_COLOUR;
QString rkTranslator::SHOW_WELL_TRACK;
QString rkTranslator::WELL_TICK_INTERVAL;
QString rkTranslator::SELECTED_WELL;
QString rkTranslator::PREVIOUS_WELL_MARKER;
QString rkTranslator::NEXT_WELL_MARKER;
QString rkTranslator::CREATE_SECTION_TEXT_1;
QString rkTranslator::CREATE_SECTION_TEXT_2;
QString rkTranslator::CREATE_WELL_SEND_DATA;
QString rkTranslator::FIELD_WELL_DIP_DATA;
QString rkTranslator::ZADO_DEPTH_PLOT_TEXT;
QString rkTranslator::CREATE_NEW_WELL_CURVE_ATT;
QString rkTranslator::EXTEND_WELL_OPTIONS;
QString rkTranslator::INSERT_WELL_TEXT_1;
QString rkTranslator::CREATE_SIDE_TRACK_WELL;
QString rkTranslator::DISCARD_DATA_ABOVE_WELL;
QString rkTranslator::DISCARD_WELL_BELOW_DATA;
QString rkTranslator::FIRST_LINE_IS_WELL_POS;
QString rkTranslator::VERTICAL_WELL_DEFINED_AS;
QString rkTranslator::WELL_LIST_NAME;
QString rkTranslator::SELECT_WELL_LIST_MEMBERS;
QString rkTranslator::SHOW_WELL_NAME;
QString rkTranslator::WELL_SYMBOL_SIZE;
QString rkTranslator::WORKFLOW_TEXT_1;
QString rkTranslator::OUTPUT_WELLS;
QString rkTranslator::FOR_ANY_WELL;
QString rkTranslator::FOR_ALL_WELLS;
QString rkTranslator::WORKFLOW_WELL_SELECT_1;
QString rkTranslator::WORKFLOW_WELL_SELECT_2;
QString rkTranslator::HorizontalSection;
QString rkTranslator::CreateHorizontalSection;
QString rkTranslator::LOG;
QString rkTranslator::WELL_LOG;
QString rkTranslator::WELL_CURVES;
QString rkTranslator::WELL_MARKER_DATA;
QString rkTranslator::HEAD;
QString rkTranslator::HEADS;

rkTranslator::rkTranslator()
{
    // Each text through the translation look-up, in this order.
    WELL_STRING = tr("Well");
    WELLS_STRING = tr("Wells");
    CREATE_WELL_STRING = tr("Create Well");
    NAME_OF_NEW_WELL_SET = tr("Name of New Well Set");
    WELL_SET_NAME = tr("Well Set Name");
    WELL_NAME = tr("Well Name");
    FROM_WELL = tr("From Well");
    WELL_TO_WELL = tr("Well to Well");
    IMPORT_FROM_WELLS = tr("Import From Wells");
    WELL_SET = tr("Well Set");
    WELL_SET_PARAMETERS = tr("Well Set Parameters");
    FRAC_GEN_WELL_TEXT_1 = tr("This well does not seem to have any valid orientation attributes");
    FRAC_GEN_WELL_TEXT_2
        = tr("Notes: \n1.)  Selecting well(s) may affect Overall Connectivity. \n2.) Changes in the object "
             "list will require recalculation of the connectivity analysis.");
    USE_SELECTED_WELLS = tr("Use Selected Wells");
    SELECT_WELL = tr("Select Well");
    GEO_CELL_WELL_TEXT_1 = tr("Enter Point below or select point or well with Left Mouse Button to build "
                              "Arbitrary Section, or select Row, Column or Layer Sections.");
    WELL_IMPORT_FORMAT_OPT = tr("Well Import: Format Options");
    WELL_IMPORT_TYPE_OPTIONS = tr("Well Import: Type Options");
    COMPLETE_WELLS = tr("Complete Wells (with or without data");
    WELL_POSITIONS_ONLY = tr("Well Positions Only");
    INSERT_REPLACE_ONTO_WELLS = tr("Insert / Replace Data onto Existing Wells");
    INSERT_REPLACE_WELLS = tr("Insert / Replace Well Surveys");
    INSERT_ALONG_WELL = tr("Insert Data Along Existing Wells");
    WELL_IMPORT_NOTE_1
        = tr("Note: 1. The file names must be identical to the existing wells in the model.  ");
    WELL_IMPORT_NOTE_2 = tr("           2. Or the 'Well Names' must be present in the file. Choose the "
                            "Attribute: Well Name in this case");
    WELL_CURVE_CALCULATION = tr("Well Curve Calculation Method:");
    WELL_DIP_MARKER = tr("Well/Dip Marker");
    WELL_MARKER = tr("Well Marker");
    WELL_MARKER_TOOL = tr("Well Marker Tool");
    WELL_MARKERS = tr("Well Markers");
    ZADO_FOR_WELLS_SURFCAES = tr("ZADO for Wells/Surfaces");
    WELL_NAME_FONT_SIZE = tr("Well Name Font Size");
    WELL_NAME_COLOUR = tr("Well Name Colour");
    SHOW_WELL_TRACK = tr("Show Well Track");
    WELL_TICK_INTERVAL = tr("Well Tick Interval");
    SELECTED_WELL = tr("Selected Well");
    PREVIOUS_WELL_MARKER = tr("Previous Well Marker");
    NEXT_WELL_MARKER = tr("Next Well Marker");
    CREATE_SECTION_TEXT_1 = tr("Objects to be selected can be Lines,Wells,SegyImages,VertexClouds");
    CREATE_SECTION_TEXT_2 = tr("Select Lines, Section Traces, Wells or SegyImages");
    CREATE_WELL_SEND_DATA = tr("Create Well and send data to model");
    FIELD_WELL_DIP_DATA = tr("Field/Well Dip Data");
    ZADO_DEPTH_PLOT_TEXT = tr("The interpreted planes will be send back as markers on the well ");
    CREATE_NEW_WELL_CURVE_ATT = tr("Create New Well Curve Attribute");
    EXTEND_WELL_OPTIONS = tr("Extend Well Options");
    INSERT_WELL_TEXT_1 = tr("The well data being inserted overlaps the existing well. Do you wish to?");
    CREATE_SIDE_TRACK_WELL = tr("Create a Side Track Well");
    DISCARD_DATA_ABOVE_WELL = tr("Discard new data above end of existing well track");
    DISCARD_WELL_BELOW_DATA = tr("Discard existing well track below start of new data");
    FIRST_LINE_IS_WELL_POS = tr("First line is well position");
    VERTICAL_WELL_DEFINED_AS = tr("Vertical Well / drill hole defined as:");
    WELL_LIST_NAME = tr("Well List Name");
    SELECT_WELL_LIST_MEMBERS = tr("Select Well List Members");
    SHOW_WELL_NAME = tr("Show Well Name");
    WELL_SYMBOL_SIZE = tr("Well Symbol Size");
    WORKFLOW_TEXT_1 = tr("3) Select output simulated wells to save to model.");
    OUTPUT_WELLS = tr("Output Wells");
    FOR_ANY_WELL = tr("For Any Well");
    FOR_ALL_WELLS = tr("For All Wells");
    WORKFLOW_WELL_SELECT_1 = tr(
        "In order to Analyze the accuracy of the flow simulation well data is used to compare the difference "
        "between Actual and Simulated. The smaller the difference the more accurate the flow.");
    WORKFLOW_WELL_SELECT_2 = tr("1)Collect or Add selected wells from the model.\n\n\n2)Select wells by "
                                "clicking on them.\n\n\n3)Position the selected well by picking its location "
                                "on the Surface.\n\n\n4)Delete any selected well.\n\n\n5)Create virtual "
                                "wells.\n\n\n6)Edit sand fraction, thickness and sorting index values.");
    HorizontalSection = tr("Horizontal Section");
    CreateHorizontalSection = tr("Create Horizontal/Inclined Section");
    LOG = tr("Log");
    WELL_LOG = tr("Well Log");
    WELL_CURVES = tr("Well Curves");
    WELL_MARKER_DATA = tr("Well Marker Data");
    HEAD = tr("Head");
    HEADS = tr("Heads");
}

} // namespace rkBase
