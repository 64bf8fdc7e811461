#include "readers/grids/impZMapDataFile.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impZMapPointLine.h"
#include "readers/grids/impZMapRecordSource.h"

#include <iostream>

namespace {

constexpr int xField = 1;
constexpr int yField = 2;
constexpr int zField = 3;
constexpr int labelField = 22;
constexpr int keyField = 35;

} // namespace

bool impZMapDataFile::readRecords(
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
    double previousKey = -1.0;
    // The label keeps its value in records without a label field.
    std::string label;
    std::string previousLabel;
    impZMapPointLine line;
    for (;;) {
        const impZMapRecordSource::Step step = records.next();
        if (step == impZMapRecordSource::Cancelled)
            return false;
        if (step == impZMapRecordSource::End)
            break;

        double key = previousKey;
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
            case labelField:
                label = records.text(*field);
                rkStrUtils::stripWhiteSpace(label);
                break;
            case keyField:
                key = records.number(*field);
                break;
            default:
                break;
            }
        }
        const bool isNull = xNull || yNull || zNull;
        if (isNull || key != previousKey || pending || label != previousLabel) {
            previousLabel = label;
            // A line of a single point is continued rather than closed.
            if (line.count() > 1 || pending) {
                line.closeIfReturned(*builder);
                line.reset();
                builder->setCurrentObject(group);
                builder->newLine();
                builder->setName(label.empty() ? impZMapRecordSource::keyName(key) : label, true);
                builder->addToSet(baseName);
                pending = false;
            }
        }
        if (!isNull)
            line.add(*builder, impZMapRecordSource::toDouble(xText), impZMapRecordSource::toDouble(yText),
                impZMapRecordSource::toDouble(zText));
        previousKey = key;

        if (records.askOwner(reader)) {
            std::cerr << "Import cancelled at ZMap reader" << std::endl;
            return false;
        }
    }
    line.closeIfReturned(*builder);
    builder->finishObj();
    return true;
}
