// The steps of a delimited read that build wells (option "mode" 4): the well
// top, the well name as the key of objects, survey stations with their
// implicit first station at depth 0, well data, tops and depth intervals.

#include "readers/text/impXyzDelimitedReading.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/text/impXyzReader.h"

#include <QString>
#include <QStringList>

#include <cmath>

impXyzDelimitedReading::TopStep impXyzDelimitedReading::wellTop(const std::string& line)
{
    m_name.clear();
    if (m_lines._user_defined_well_top) {
        m_x = m_lines.user_well_top.x();
        m_y = m_lines.user_well_top.y();
        m_z = m_lines.user_well_top.z();
        setTop(true);
        // The line itself is an ordinary data line.
        m_x = m_y = m_z = 0.0;
        return TopThenFields;
    }
    if (m_lines.first_vertex_is_well_top && m_surveyRead) {
        positionFromLine(line);
        setTop(false);
        return PositionLine;
    }
    return NoTop;
}

void impXyzDelimitedReading::positionFromLine(const std::string& line)
{
    // The position line is split by the first of a chain of separators that
    // gives three parts or more; the chain follows the separators chosen.
    const std::string& chosen = m_lines.delimiters;
    const auto chosenHas = [&chosen](char c) { return chosen.find(c) != std::string::npos; };
    QString chain;
    if (chosenHas(','))
        chain = QStringLiteral(",\t ");
    else if (chosenHas('\t'))
        chain = QStringLiteral("\t ");
    else if (chosenHas(';'))
        chain = QStringLiteral(";\t ");
    else
        chain = QStringLiteral(" \t");

    const QString text = QString::fromStdString(line);
    QStringList parts;
    for (const QChar separator : chain) {
        parts = text.split(separator, Qt::SkipEmptyParts);
        if (parts.size() >= 3)
            break;
    }
    m_x = m_y = m_z = 0.0;
    if (parts.size() >= 2) {
        m_x = parts[0].toDouble();
        m_y = parts[1].toDouble();
    }
    if (parts.size() >= 3)
        m_z = parts[2].toDouble();
    if (parts.size() >= 4)
        m_name = parts[3].trimmed().toStdString();
}

void impXyzDelimitedReading::setTop(bool userTop)
{
    if (m_newObject) {
        m_reader.newObject(m_options, m_group, &m_builder);
        m_objectBegun = true;
        objectAttributes();
        m_newObject = false;
        m_topBegunHere = true;
    }
    if ((userTop || m_lines.first_vertex_is_well_top) && m_options.usingLatLong)
        m_builder.coordinateTransformVertex(m_x, m_y);
    else if (m_hasDirection)
        m_reader.m_units.convert(m_x, m_y, m_z);
    m_builder.setWellTop(m_x, m_y, m_z);
    const int wellType = m_options.wellImportType;
    if (wellType == 6 || wellType == 7)
        m_builder.pushVertex(m_y, m_z, m_x);
    m_topX = m_x;
    m_topY = m_y;
    m_topZ = m_z;
    m_anyVertex = true;
    if (!m_name.empty())
        m_builder.setName(m_name, !(wellType >= 2 && wellType <= 7));
}

void impXyzDelimitedReading::wellName(const std::string& text)
{
    if (text != m_name && !text.empty()) {
        if (m_topBegunHere) {
            // The well begun for the top of this very line takes the name
            // instead of leaving an empty well behind.
            m_builder.setName(text, nameFlagOf());
        } else {
            m_newObject = true;
        }
    }
    m_name = text;
}

bool impXyzDelimitedReading::nameFlagOf() const
{
    const int wellType = m_options.wellImportType;
    return wellType <= 1 || wellType == 5 || wellType >= 8;
}

void impXyzDelimitedReading::objectAttributes()
{
    if (m_hasDirection)
        m_builder.addObjectAttribute("WellPathCalculationMethod", m_options.wellCurveConvention);
    if (m_hasTvd)
        m_builder.addObjectAttribute("UsingTVD", 1);
    if (m_hasZ)
        m_builder.addObjectAttribute("UsingZ", 1);
    if (m_hasHorizon && !m_horizon.empty())
        m_builder.addToHorizonSet(m_horizon);
}

void impXyzDelimitedReading::firstStation()
{
    // A survey that does not begin at the top gets a station there.
    if (m_lines.deviated_well && m_x != 0.0 && !m_lines.well_type_switch) {
        m_builder.pushVertex(0.0, 0.0, 0.0);
        return;
    }
    if (!m_hasTvd || m_z == 0.0)
        return;
    if (m_hasDx && m_hasDy)
        m_builder.pushVertex(0.0, 0.0, 0.0);
    else
        m_builder.pushVertex(m_x, m_y, 0.0);
}

void impXyzDelimitedReading::pushStation()
{
    // Deviation, azimuth and the measured depth in the model's z unit, in
    // this order; depths are positive downwards.
    double depth = m_reader.m_units.convertZ(m_x);
    if (depth < 0.0)
        depth = -depth;
    m_builder.pushVertex(m_y, m_z, depth);
    m_x = depth;
    m_anyVertex = true;
}

void impXyzDelimitedReading::wellData()
{
    const int wellType = m_options.wellImportType;
    if (wellType == 3) {
        const int track = m_builder.setAttribute("Data Along Track", 0);
        m_builder.addVertexAttribute(track, 1);
    }
    if (wellType == 4 && m_hasHorizonValue)
        m_builder.addVertexAttribute(m_typeIndex, std::string("Top"));
}

void impXyzDelimitedReading::intervalTop()
{
    if (m_hasHorizonValue && m_options.wellImportType == 8)
        m_builder.addVertexAttribute(m_typeIndex, std::string("Top"));
    m_builder.addVertexAttribute(m_mdTopIndex, m_x);
    m_intervalTopSeen = true;
}

void impXyzDelimitedReading::intervalBase()
{
    if (!m_intervalTopSeen || m_mdBaseColumn == nullptr)
        return;
    const std::string& text = m_mdBaseColumn->value;
    if (text.empty() || isNull(text))
        return;
    const double depth = std::fabs(m_reader.m_units.convertZ(impDelimitedLine::leadingDouble(text)));
    m_builder.addVertexAttribute(m_mdBaseIndex, depth);
    m_builder.pushVertex(m_y, m_z, depth);
    m_anyVertex = true;
    if (m_options.wellImportType != 8)
        return;
    if (m_hasHorizonValue)
        m_builder.addVertexAttribute(m_typeIndex, std::string("Base"));
    // The base vertex carries the line's values as well.
    for (const Column& column : m_columns) {
        const impAttribute& record = *column.record;
        if (record.typeId >= 0 && !record.value.empty())
            baseAttributeValue(record);
    }
}

void impXyzDelimitedReading::baseAttributeValue(const impAttribute& record)
{
    const std::string& value = record.value;
    const std::string& name = record.name;
    const int mode = m_options.mode;
    const bool nullValue = m_options.useNullValue && value == m_options.nullValue;
    if (record.type == "double") {
        if (!nullValue && record.addAs != impAttribute::AddAsObject)
            m_builder.addVertexAttribute(record.typeId, impDelimitedLine::leadingDouble(value));
    } else if (record.type == "int") {
        if (name == "Colour Id")
            vertexColour(record, colourOf(record, value));
        else if (name == "Colour Num")
            vertexColour(record, QColor::fromRgb(QRgb(impDelimitedLine::leadingInt(value))));
        else if (!nullValue && record.addAs != impAttribute::AddAsObject)
            m_builder.addVertexAttribute(record.typeId, impDelimitedLine::leadingInt(value));
    } else if (record.type == "string") {
        if (name == "Colour Text")
            vertexColour(record, colourOf(record, value));
        else if (name == "Horizon" && (mode == 1 || mode == 4 || mode == 5))
            m_builder.addVertexAttribute(record.typeId, value);
    } else if (name == "Colour Text" || name == "Colour Id") {
        vertexColour(record, colourOf(record, value));
    } else if (name == "Colour Num") {
        vertexColour(record, QColor::fromRgb(QRgb(impDelimitedLine::leadingInt(value))));
    }
}
