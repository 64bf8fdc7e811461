#include "readers/impOptions.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstring>
#include <istream>
#include <ostream>

namespace {

QString toQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toStdString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Reads one key of the open group, giving the field's current value to a
// missing key, so that a missing key leaves the field as it is.
void readInt(QSettings& settings, const char* key, int& field)
{
    field = settings.value(QLatin1String(key), field).toInt();
}

void readBool(QSettings& settings, const char* key, bool& field)
{
    field = settings.value(QLatin1String(key), field).toBool();
}

void readDouble(QSettings& settings, const char* key, double& field)
{
    field = settings.value(QLatin1String(key), field).toDouble();
}

void readString(QSettings& settings, const char* key, std::string& field)
{
    field = toStdString(settings.value(QLatin1String(key), toQString(field)).toString());
}

} // namespace

impOptions::impOptions()
    : sampling(false)
    , sampleRatio(1.0)
    , useNullValue(true)
    , nullValue("1.0E37")
    , mode(3)
    , faultFlags(2)
    , inlines(true)
    , importType(3)
    , formatFileName("default")
    , xyUnits(1)
    , zUnits(1)
    , zDirection(64)
    , useConstantZ(false)
    , constantZ(0.0)
    , wellCurveConvention(3)
    , useSegmentIds(true)
    , useLineTraceValues(false)
    , usingLatLong(false)
    , useSurvey(false)
    , useLocation(false)
    , wellImportType(0)
    , wellSurveyType(0)
    , importWellsOnly(false)
    , importWellDataOnly(false)
    , createClosedLines(false)
    , createPositionLines(false)
    , loadAsContours(false)
    , loadAsFaults(false)
    , createSectionSets(false)
    , createHorizonSets(false)
    , createLayers(false)
    , createPatterns(false)
    , createFiles(false)
    , useDime(false)
    , useFilenames(false)
    , createFaultData(false)
    , createFoldData(false)
    , createLineationData(false)
    , createGeorefData(false)
{
}

impOptions::impOptions(const impOptions& other) = default;

void impOptions::operator=(const impOptions& other)
{
    copy(other);
}

void impOptions::operator=(const impBaseOptions& other)
{
    copy(other);
}

void impOptions::copy(const impBaseOptions& other)
{
    // The class name tells an options record of this kind from any other
    // kind. The cast is checked as well: a record of an unrelated class that
    // merely answers "impOptions" must not be read as one.
    if (std::strcmp(other.className(), className()) == 0) {
        if (const auto* options = dynamic_cast<const impOptions*>(&other)) {
            copy(*options);
            return;
        }
    }
    impBaseOptions::operator=(other);
}

void impOptions::copy(const impOptions& other)
{
    if (this == &other)
        return;
    sampling = other.sampling;
    sampleRatio = other.sampleRatio;
    useNullValue = other.useNullValue;
    nullValue = other.nullValue;
    mode = other.mode;
    faultFlags = other.faultFlags;
    inlines = other.inlines;
    importType = other.importType;
    formatFileName = other.formatFileName;
    xyUnits = other.xyUnits;
    zUnits = other.zUnits;
    zDirection = other.zDirection;
    useConstantZ = other.useConstantZ;
    constantZ = other.constantZ;
    wellCurveConvention = other.wellCurveConvention;
    useSegmentIds = other.useSegmentIds;
    useLineTraceValues = other.useLineTraceValues;
    usingLatLong = other.usingLatLong;
    useSurvey = other.useSurvey;
    survey = other.survey;
    useLocation = other.useLocation;
    location = other.location;
    wellImportType = other.wellImportType;
    wellSurveyType = other.wellSurveyType;
    importWellsOnly = other.importWellsOnly;
    importWellDataOnly = other.importWellDataOnly;
    createClosedLines = other.createClosedLines;
    createPositionLines = other.createPositionLines;
    loadAsContours = other.loadAsContours;
    loadAsFaults = other.loadAsFaults;
    createSectionSets = other.createSectionSets;
    createHorizonSets = other.createHorizonSets;
    createLayers = other.createLayers;
    createPatterns = other.createPatterns;
    createFiles = other.createFiles;
    useDime = other.useDime;
    useFilenames = other.useFilenames;
    createFaultData = other.createFaultData;
    createFoldData = other.createFoldData;
    createLineationData = other.createLineationData;
    createGeorefData = other.createGeorefData;
    splitAttribute = other.splitAttribute;
    impBaseOptions::operator=(other);
}

const char* impOptions::className() const
{
    return "impOptions";
}

// The text stream form: the order below is the format. Records written by
// earlier runs are read back with it, so it never changes.
std::istream& impOptions::serialise(std::istream& in)
{
    in >> sampling >> sampleRatio >> useNullValue >> nullValue >> mode >> faultFlags >> inlines >> importType
        >> formatFileName >> xyUnits >> zUnits >> zDirection >> useConstantZ >> constantZ >> useSegmentIds
        >> useLineTraceValues >> wellCurveConvention >> usingLatLong >> wellImportType >> wellSurveyType
        >> importWellsOnly >> importWellDataOnly >> createClosedLines >> createPositionLines
        >> createLineationData >> createFaultData >> createFoldData >> createGeorefData >> splitAttribute;
    return in;
}

std::ostream& impOptions::serialise(std::ostream& out) const
{
    // Booleans as 0 and 1 whatever the stream's boolalpha flag says, so that
    // the reading side, which reads integers, understands them.
    const auto flag = [](bool value) { return value ? 1 : 0; };
    out << flag(sampling) << std::endl;
    out << sampleRatio << std::endl;
    out << flag(useNullValue) << std::endl;
    out << nullValue << std::endl;
    out << mode << std::endl;
    out << faultFlags << std::endl;
    out << flag(inlines) << std::endl;
    out << importType << std::endl;
    out << formatFileName << std::endl;
    out << xyUnits << std::endl;
    out << zUnits << std::endl;
    out << zDirection << std::endl;
    out << flag(useConstantZ) << std::endl;
    out << constantZ << std::endl;
    out << flag(useSegmentIds) << std::endl;
    out << flag(useLineTraceValues) << std::endl;
    out << wellCurveConvention << std::endl;
    out << flag(usingLatLong) << std::endl;
    out << wellImportType << std::endl;
    out << wellSurveyType << std::endl;
    out << flag(importWellsOnly) << std::endl;
    out << flag(importWellDataOnly) << std::endl;
    out << flag(createClosedLines) << std::endl;
    out << flag(createPositionLines) << std::endl;
    out << flag(createLineationData) << std::endl;
    out << flag(createFaultData) << std::endl;
    out << flag(createFoldData) << std::endl;
    out << flag(createGeorefData) << std::endl;
    out << splitAttribute << std::endl;
    return out;
}

void impOptions::readSettings(const std::string& key)
{
    readSettingsInternal(toQString(key + "_import_options"));
}

void impOptions::writeSettings(const std::string& key)
{
    writeSettingsInternal(toQString(key + "_import_options"));
}

void impOptions::readSettingsInternal(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);

    // The units, the z direction and the latitude/longitude switch have fixed
    // defaults; a form that finds no saved choice starts from depth.
    xyUnits = settings.value(QStringLiteral("xy_units"), 1).toInt();
    zUnits = settings.value(QStringLiteral("z_units"), 1).toInt();
    zDirection = settings.value(QStringLiteral("z_direction"), 128).toInt();
    usingLatLong = settings.value(QStringLiteral("using_lat_long"), false).toBool();

    readBool(settings, "sampling", sampling);
    readDouble(settings, "sample_ratio", sampleRatio);
    readBool(settings, "is_null_value", useNullValue);
    readString(settings, "null_value", nullValue);
    readString(settings, "split_attribute", splitAttribute);
    readInt(settings, "mode", mode);
    readInt(settings, "fault_flags", faultFlags);
    readBool(settings, "inlines", inlines);
    readInt(settings, "import_type", importType);
    readString(settings, "format_file_name", formatFileName);
    readBool(settings, "use_constant_z_value", useConstantZ);
    readDouble(settings, "constant_z_value", constantZ);
    readBool(settings, "create_closedLines", createClosedLines);
    readBool(settings, "create_positionLines", createPositionLines);
    readBool(settings, "create_lineationData", createLineationData);
    readBool(settings, "create_georefData", createGeorefData);
    readBool(settings, "create_faultData", createFaultData);
    readBool(settings, "create_foldData", createFoldData);
    readBool(settings, "use_segmentIds", useSegmentIds);
    readBool(settings, "use_line_trace_values", useLineTraceValues);
    readBool(settings, "load_as_faults", loadAsFaults);
    readBool(settings, "load_as_contours", loadAsContours);
    readBool(settings, "create_section_sets", createSectionSets);
    readBool(settings, "create_horizon_sets", createHorizonSets);
    readBool(settings, "create_Layers", createLayers);
    readBool(settings, "create_Patterns", createPatterns);
    readBool(settings, "create_Files", createFiles);
    readBool(settings, "use_dime", useDime);
    readBool(settings, "use_filenames", useFilenames);
    readInt(settings, "well_curve_convention", wellCurveConvention);
    // "well_import_type" is not read: the well forms choose the group by it,
    // so it is known before the group is read.
    readInt(settings, "well_survey_type", wellSurveyType);
    readBool(settings, "import_wells_only", importWellsOnly);
    readBool(settings, "import_well_data_only", importWellDataOnly);

    settings.endGroup();

    // A section location belongs to one drawing; it never comes from settings.
    location.clear();
    useLocation = false;
}

void impOptions::writeSettingsInternal(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("xy_units"), xyUnits);
    settings.setValue(QStringLiteral("z_units"), zUnits);
    settings.setValue(QStringLiteral("z_direction"), zDirection);
    settings.setValue(QStringLiteral("using_lat_long"), usingLatLong);
    settings.setValue(QStringLiteral("sampling"), sampling);
    settings.setValue(QStringLiteral("sample_ratio"), sampleRatio);
    settings.setValue(QStringLiteral("is_null_value"), useNullValue);
    settings.setValue(QStringLiteral("null_value"), toQString(nullValue));
    settings.setValue(QStringLiteral("mode"), mode);
    settings.setValue(QStringLiteral("fault_flags"), faultFlags);
    settings.setValue(QStringLiteral("inlines"), inlines);
    settings.setValue(QStringLiteral("import_type"), importType);
    settings.setValue(QStringLiteral("format_file_name"), toQString(formatFileName));
    settings.setValue(QStringLiteral("use_constant_z_value"), useConstantZ);
    settings.setValue(QStringLiteral("constant_z_value"), constantZ);
    settings.setValue(QStringLiteral("create_closedLines"), createClosedLines);
    settings.setValue(QStringLiteral("create_positionLines"), createPositionLines);
    settings.setValue(QStringLiteral("create_lineationData"), createLineationData);
    settings.setValue(QStringLiteral("create_georefData"), createGeorefData);
    settings.setValue(QStringLiteral("create_faultData"), createFaultData);
    settings.setValue(QStringLiteral("create_foldData"), createFoldData);
    settings.setValue(QStringLiteral("use_segmentIds"), useSegmentIds);
    settings.setValue(QStringLiteral("use_line_trace_values"), useLineTraceValues);
    settings.setValue(QStringLiteral("split_attribute"), toQString(splitAttribute));
    settings.setValue(QStringLiteral("load_as_faults"), loadAsFaults);
    settings.setValue(QStringLiteral("load_as_contours"), loadAsContours);
    settings.setValue(QStringLiteral("create_section_sets"), createSectionSets);
    settings.setValue(QStringLiteral("create_horizon_sets"), createHorizonSets);
    settings.setValue(QStringLiteral("create_Layers"), createLayers);
    settings.setValue(QStringLiteral("create_Patterns"), createPatterns);
    settings.setValue(QStringLiteral("create_Files"), createFiles);
    settings.setValue(QStringLiteral("use_dime"), useDime);
    settings.setValue(QStringLiteral("use_filenames"), useFilenames);
    settings.setValue(QStringLiteral("well_curve_convention"), wellCurveConvention);
    settings.setValue(QStringLiteral("well_import_type"), wellImportType);
    settings.setValue(QStringLiteral("well_survey_type"), wellSurveyType);
    settings.setValue(QStringLiteral("import_wells_only"), importWellsOnly);
    settings.setValue(QStringLiteral("import_well_data_only"), importWellDataOnly);
    settings.endGroup();
    // The values are on disk when the call returns.
    settings.sync();
}

std::string impOptions::secondaryKey() const
{
    switch (wellImportType) {
    case 1:
        return "_import_well_position_options";
    case 2:
        return "_import_well_survey_options";
    case 3:
        return "_import_well_data_options";
    case 4:
        return "_import_well_top_options";
    default:
        return "_import_wells_options";
    }
}

void impOptions::readWellSettings(const std::string& key)
{
    readSettingsInternal(toQString(key + secondaryKey()));
}

void impOptions::writeWellSettings(const std::string& key)
{
    writeSettingsInternal(toQString(key + secondaryKey()));
}

void impOptions::writeUnitSettings(const std::string& key)
{
    QSettings settings;
    settings.beginGroup(toQString(key + "_units"));
    settings.setValue(QStringLiteral("xy_units"), xyUnits);
    settings.setValue(QStringLiteral("z_units"), zUnits);
    settings.setValue(QStringLiteral("z_direction"), zDirection);
    settings.endGroup();
}
