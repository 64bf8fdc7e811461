#include "readers/text/impXyzReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReadProgress.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impXyzDelimitedReading.h"

#include <QFile>
#include <QTextStream>

#include <fstream>
#include <iostream>

const char* const impXyzReader::landmarkWellImportFormat = "rkxlandmarkwellimport.wlx";

impXyzReader::impXyzReader() = default;

impXyzReader::impXyzReader(const impXyzReader&)
    : impDataReader()
{
}

impXyzReader::~impXyzReader() = default;

impReader* impXyzReader::clone() const
{
    return new impXyzReader(*this);
}

const char* impXyzReader::className() const
{
    return "impXyzReader";
}

void impXyzReader::setOptions(const impBaseOptions& options)
{
    impDataReader::setOptions(options);
    m_options = options;
}

void impXyzReader::setOptions(const impOptions& options)
{
    impDataReader::setOptions(options);
    m_options = options;
}

void impXyzReader::setOptions(const impLineOptions& options)
{
    m_lineOptions = options;
}

void impXyzReader::setFormatFile(const LMFormat& format)
{
    m_format = format;
}

int impXyzReader::newGroup(const impOptions& options, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return -1;
    return impReaderFrame::newGroup(options, *builder);
}

bool impXyzReader::openAttached(QFile& file, LMFormat& format, bool& useFormat, impGeoBuilder* builder)
{
    std::string formatName = m_options.formatFileName;
    if (formatName == "default")
        formatName.clear();
    useFormat = !formatName.empty();
    // The reserved name keeps the initial layout without a file of its own.
    format = LMFormat();
    if (useFormat && formatName != landmarkWellImportFormat) {
        std::ifstream in;
        if (!impReadProgress::open(formatName, in)) {
            std::cerr << "Ascii Import, unable to open format file for reading." << std::endl;
            if (builder != nullptr)
                builder->addToErrorString(
                    impReaderFrame::fileMessage(formatName, "the format file cannot be opened"));
            return false;
        }
        if (!format.setFormatFile(in))
            return false;
    }

    m_fileLength = getFileLength(m_fileName);
    if (m_fileName.empty())
        return false;
    file.setFileName(QFile::decodeName(m_fileName.c_str()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    std::vector<char> name(m_fileName.begin(), m_fileName.end());
    name.push_back('\0');
    rkStrUtils::stripFilenameFromChar(name.data());
    m_baseName = name.data();
    m_objectCounter = 0;
    return true;
}

bool impXyzReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    QFile file;
    LMFormat format;
    bool useFormat = false;
    if (!openAttached(file, format, useFormat, builder))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");

    const int group = builder->newGroup();
    builder->setName(m_baseName, true);
    if (m_options.useNullValue)
        builder->setZNullValue(m_options.nullValue);

    bool result = false;
    if (!useFormat) {
        // A full read takes the file's bytes straight, without the text
        // stream the option forms hand in.
        file.close();
        impXyzDelimitedReading reading(*this, m_options, m_lineOptions, group, *builder, hook);
        result = reading.run(m_fileName);
    } else if (format.wellDepth.used) {
        result = readDeviatedWellWithFormatFile(stream, format, m_options, group, builder, hook);
    } else {
        result = readWithFormatFile(stream, format, m_options, group, builder, hook);
    }

    builder->setCurrentObject(group);
    builder->finishObj();
    return result;
}

bool impXyzReader::readDelimited(QTextStream& stream, impOptions& options, impLineOptions& lineOptions,
    int group, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    impXyzDelimitedReading reading(*this, options, lineOptions, group, *builder, hook);
    return reading.run(stream);
}

bool impXyzReader::newObject(const impOptions& options, int group, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return true;
    if (builder->getCurrentObject() != group) {
        builder->finishObj();
        builder->setCurrentObject(group);
    }
    bool begun = true;
    switch (options.mode) {
    case 1:
        builder->newVertexCloud();
        break;
    case 2:
        if (options.createPositionLines)
            builder->newPositionLine();
        else if (options.createClosedLines)
            builder->newClosedLine();
        else
            builder->newLine();
        break;
    case 3:
        builder->newTriSurface();
        break;
    case 4:
        builder->newWell();
        break;
    case 5:
        builder->newDipDataCloud();
        break;
    default:
        begun = false;
        break;
    }

    if (m_objectCounter <= 0)
        builder->setName(m_baseName, true);
    else
        builder->setName(m_baseName + "-" + std::to_string(m_objectCounter), true);
    ++m_objectCounter;

    if (options.mode == 5)
        builder->addObjectAttribute("DipData", 1);
    if (begun) {
        if (options.createHorizonSets)
            builder->addToHorizonSet(m_baseName);
        if (options.createSectionSets)
            builder->addToSectionSet(m_baseName);
        if (options.loadAsFaults)
            builder->addToFaultSet(m_baseName);
    }
    return true;
}

bool impXyzReader::cdpImport() const
{
    return cdpImport(m_options, m_lineOptions);
}

bool impXyzReader::cdpImport(const impOptions& options, const impLineOptions& lineOptions)
{
    if (options.mode != 1 && options.mode != 2 && options.mode != 5)
        return false;
    bool z = false;
    bool shotpoint = false;
    for (const impAttribute& record : lineOptions.line_attributes) {
        const std::string& name = record.name;
        if (name == "x" || name == "X" || name == "y" || name == "Y")
            return false;
        z = z || name == "z" || name == "Z";
        shotpoint
            = shotpoint || name == "Shotpoint" || name == "CDP" || name == "shot_num" || name == "cdp_num";
    }
    return z && shotpoint;
}
