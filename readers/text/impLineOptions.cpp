#include "readers/text/impLineOptions.h"

#include "base/core/rkTranslator.h"

#include <QSettings>
#include <QVariant>

namespace {

QString groupOf(const std::string& key)
{
    return QString::fromStdString(key + "_import_line_options");
}

const QString lineAttributesKey = QStringLiteral("line_attributes");

} // namespace

QString impLineOptions::getLineAttributes(const impLineOptions& options)
{
    QString text = QStringLiteral(":");
    for (const impAttribute& record : options.line_attributes) {
        text += QString::number(record.typeId) + ',' + QString::fromStdString(record.name) + ','
            + QString::fromStdString(record.type) + ',' + QString::number(record.order) + ','
            + QString::number(int(record.addAs)) + ':';
    }
    return text;
}

void impLineOptions::setLineAttributes(const QString& text, impLineOptions& options)
{
    options.line_attributes.clear();

    // The fields of a record in the order they are written. The order ends
    // at ',' (an add-as kind follows) or at ':' (the record ends without one).
    enum Field
    {
        BeforeFirstRecord,
        TypeId,
        Name,
        Type,
        Order,
        AddAs
    };

    impAttribute record;
    Field field = BeforeFirstRecord;
    QString piece;
    for (const QChar c : text) {
        switch (field) {
        case BeforeFirstRecord:
            if (c == ':')
                field = TypeId;
            continue;
        case TypeId:
        case Name:
        case Type:
            if (c != ',') {
                piece += c;
                continue;
            }
            if (field == TypeId) {
                record.typeId = piece.toInt();
                field = Name;
            } else if (field == Name) {
                record.name = piece.toStdString();
                field = Type;
            } else {
                record.type = piece == QLatin1String("text") ? std::string("string") : piece.toStdString();
                field = Order;
            }
            piece.clear();
            continue;
        case Order:
            if (c != ',' && c != ':') {
                piece += c;
                continue;
            }
            record.order = piece.toInt();
            piece.clear();
            if (c == ':') {
                options.line_attributes.push_back(record);
                field = TypeId;
            } else {
                field = AddAs;
            }
            continue;
        case AddAs:
            if (c != ':') {
                piece += c;
                continue;
            }
            record.addAs = static_cast<impAttribute::AddAsType>(piece.toInt());
            piece.clear();
            options.line_attributes.push_back(record);
            field = TypeId;
            continue;
        }
    }
}

void impLineOptions::readSettings(const std::string& key)
{
    QSettings settings;
    settings.beginGroup(groupOf(key));
    delimited = settings.value(QStringLiteral("delimited"), delimited).toBool();
    multiple_delimiters = settings.value(QStringLiteral("multiple_delimiters"), multiple_delimiters).toBool();
    delimiters = settings.value(QStringLiteral("delimiters"), QString::fromStdString(delimiters))
                     .toString()
                     .toStdString();
    // Read for the key's sake only: the header lines of one file say nothing
    // about the next.
    settings.value(QStringLiteral("lines_to_skip"), lines_to_skip);
    lines_to_skip = 0;
    deviated_well = settings.value(QStringLiteral("deviated_well"), deviated_well).toBool();
    first_vertex_is_well_top
        = settings.value(QStringLiteral("first_vertex_is_well_top"), first_vertex_is_well_top).toBool();
    _user_defined_well_top
        = settings.value(QStringLiteral("_user_defined_well_top"), _user_defined_well_top).toBool();
    well_deviation_type = settings.value(QStringLiteral("well_deviation_type"), well_deviation_type).toInt();
    if (settings.contains(lineAttributesKey))
        setLineAttributes(settings.value(lineAttributesKey).toString(), *this);
    settings.endGroup();
}

void impLineOptions::writeSettings(const std::string& key)
{
    QSettings settings;
    settings.beginGroup(groupOf(key));
    settings.setValue(QStringLiteral("delimited"), delimited);
    settings.setValue(QStringLiteral("multiple_delimiters"), multiple_delimiters);
    settings.setValue(QStringLiteral("delimiters"), QString::fromStdString(delimiters));
    settings.setValue(QStringLiteral("lines_to_skip"), lines_to_skip);
    settings.setValue(QStringLiteral("deviated_well"), deviated_well);
    settings.setValue(QStringLiteral("first_vertex_is_well_top"), first_vertex_is_well_top);
    settings.setValue(QStringLiteral("_user_defined_well_top"), _user_defined_well_top);
    settings.setValue(QStringLiteral("well_deviation_type"), well_deviation_type);
    settings.setValue(lineAttributesKey, getLineAttributes(*this));
    settings.endGroup();
}

void impLineOptions::appendColumn(int typeId, const std::string& name, const char* type, int order)
{
    impAttribute record;
    record.typeId = typeId;
    record.name = name;
    record.type = type;
    record.order = order;
    line_attributes.push_back(record);
}

void impLineOptions::useDefaultDelimiters()
{
    delimited = true;
    delimiters = "\t ";
    multiple_delimiters = true;
    lines_to_skip = 0;
}

void impLineOptions::setDefaultXyzFormat()
{
    useDefaultDelimiters();
    appendColumn(-1, "X", "double", 1);
    appendColumn(-2, "Y", "double", 2);
    appendColumn(-3, "Z", "double", 3);
}

void impLineOptions::setDefaultCheckshotFormat()
{
    useDefaultDelimiters();
    appendColumn(-1, "Depth", "double", 1);
    appendColumn(-3, "Velocity", "double", 2);
}

void impLineOptions::setDefaultWellFormat(impOptions::WellImportType type)
{
    useDefaultDelimiters();
    switch (int(type)) {
    case 1:
        setDefaultXyzFormat();
        // The name follows the user interface's language; the reader knows
        // the well name column by the English name alone.
        appendColumn(0, rkBase::rkTranslator::tr("Well Name").toStdString(), "string", 4);
        break;
    case 3:
    case 4:
        appendColumn(-1, "MD", "double", 1);
        appendColumn(0, "Dip", "double", 2);
        appendColumn(0, "Dip Azimuth", "double", 3);
        if (type == 4)
            appendColumn(0, "Horizon", "string", 4);
        break;
    case 0:
    case 2:
    case 6:
    case 7:
        appendColumn(-1, "MD", "double", 1);
        appendColumn(-2, "Deviation", "double", 2);
        appendColumn(-3, "Direction", "double", 3);
        break;
    case 5:
        well_type_switch = true;
        break;
    default:
        break;
    }
}

bool impLineOptions::colour_or_horizon_selected() const
{
    for (const impAttribute& record : line_attributes) {
        const std::string& name = record.name;
        if (name == "Horizon" || name == "Colour Text" || name == "Colour Id" || name == "Colour Num"
            || name == "Colour")
            return true;
    }
    return false;
}
