#include "readers/grids/impZMapContourFile.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impZMapRecordSource.h"

#include <iostream>

namespace {

constexpr int xField = 1;
constexpr int yField = 2;
constexpr int zField = 3;
constexpr int keyField = 35;

} // namespace

bool impZMapContourFile::readRecords(
    const std::string& fileName, const impOptions&, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    const bool allNull = allZValuesNull(fileName, builder, hook);
    const std::string baseName = impZMapRecordSource::baseName(fileName);
    m_fileLength = getFileLength(fileName);
    impZMapRecordSource records(*this, hook);
    if (!records.open(fileName, m_fileLength))
        return false;

    const int group = builder->newGroup();
    builder->setName(baseName, true);

    bool pending = true;
    bool lineHasPoints = true;
    double previousKey = -1.0;
    int lineNumber = 1;
    // The texts keep their values from record to record.
    std::string xText;
    std::string yText;
    std::string zText;
    for (;;) {
        const impZMapRecordSource::Step step = records.next();
        if (step == impZMapRecordSource::Cancelled)
            return false;
        if (step == impZMapRecordSource::End)
            break;

        double key = previousKey;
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
                if (allNull) {
                    // Without z values the z field numbers the contours.
                    zText = "0.0";
                    key = records.number(*field);
                } else {
                    zText = records.text(*field);
                    zNull = records.isNull(*field);
                }
                break;
            case keyField:
                key = records.number(*field);
                break;
            default:
                break;
            }
        }
        const bool isNull = xNull || yNull || zNull;
        const auto addPoint = [&] {
            builder->addVertex(impZMapRecordSource::toDouble(xText), impZMapRecordSource::toDouble(yText),
                impZMapRecordSource::toDouble(zText));
            lineHasPoints = true;
        };
        if (!isNull && key == previousKey && !pending) {
            addPoint();
        } else {
            if (lineHasPoints || pending) {
                builder->setCurrentObject(group);
                builder->newLine();
                builder->setName(std::to_string(lineNumber), true);
                builder->addToSet(baseName);
                ++lineNumber;
                lineHasPoints = false;
                pending = false;
            }
            if (!isNull)
                addPoint();
        }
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
