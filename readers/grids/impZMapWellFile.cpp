#include "readers/grids/impZMapWellFile.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impZMapRecordSource.h"

#include <iostream>
#include <optional>

namespace {

constexpr int xField = 1;
constexpr int yField = 2;
constexpr int zField = 3;
constexpr int textAField = 26;
constexpr int textBField = 27;
constexpr int keyField = 35;

} // namespace

bool impZMapWellFile::readRecords(
    const std::string& fileName, const impOptions&, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    const std::string baseName = impZMapRecordSource::baseName(fileName);
    m_fileLength = getFileLength(fileName);
    impZMapRecordSource records(*this, hook);
    if (!records.open(fileName, m_fileLength))
        return false;

    const int group = builder->newGroup();
    builder->setName(baseName, true);

    bool pending = true;
    bool lineHasPoints = false;
    // The texts and the key keep their values in records without their
    // fields; the previous ones are unset before the first record.
    std::string textA;
    std::string textB;
    double key = 0.0;
    std::optional<std::string> previousA;
    std::optional<std::string> previousB;
    std::optional<double> previousKey;
    for (;;) {
        const impZMapRecordSource::Step step = records.next();
        if (step == impZMapRecordSource::Cancelled)
            return false;
        if (step == impZMapRecordSource::End)
            break;

        std::string xText;
        std::string yText;
        std::string zText = "0.0";
        bool xNull = false;
        bool yNull = false;
        bool zNull = false;
        for (const auto& field : fieldDescriptions) {
            switch (field->type) {
            case xField:
                xText = records.text(*field);
                xNull = records.isNull(*field);
                break;
            case yField:
                yText = records.text(*field);
                yNull = records.isNull(*field);
                break;
            case zField:
                zText = records.text(*field);
                zNull = records.isNull(*field);
                break;
            case textAField:
                textA = records.text(*field);
                break;
            case textBField:
                textB = records.text(*field);
                break;
            case keyField:
                key = records.number(*field);
                break;
            default:
                break;
            }
        }
        const bool isNull = xNull || yNull || zNull;
        if (isNull || textB != previousB || textA != previousA || key != previousKey || pending) {
            if (lineHasPoints || pending) {
                builder->setCurrentObject(group);
                builder->newLine();
                builder->setName(textB, true);
            }
            lineHasPoints = false;
            pending = false;
        }
        if (!isNull) {
            builder->pushVertex(impZMapRecordSource::toDouble(xText), impZMapRecordSource::toDouble(yText),
                impZMapRecordSource::toDouble(zText));
            lineHasPoints = true;
        }
        previousA = textA;
        previousB = textB;
        previousKey = key;

        if (records.askOwner(reader)) {
            std::cerr << "Import cancelled at ZMap reader" << std::endl;
            return false;
        }
    }
    if (lineHasPoints)
        builder->finishObj();
    else
        builder->clearObj();
    return true;
}
