#include "readers/grids/impZMapFaultFile.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impZMapPointLine.h"
#include "readers/grids/impZMapRecordSource.h"

#include <iostream>

namespace {

constexpr int xField = 1;
constexpr int yField = 2;
constexpr int zField = 3;
constexpr int keyField = 35;

} // namespace

bool impZMapFaultFile::readRecords(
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
    double previousKey = -1.0;
    impZMapPointLine line;
    for (;;) {
        const impZMapRecordSource::Step step = records.next();
        if (step == impZMapRecordSource::Cancelled)
            return false;
        if (step == impZMapRecordSource::End)
            break;

        double key = 0.0;
        std::string xText;
        std::string yText;
        std::string zText;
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
                    zText = "0.0";
                    zNull = false;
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
        // Every null record and every new key starts a new line.
        if (isNull || key != previousKey || pending) {
            line.closeIfReturned(*builder);
            line.reset();
            builder->setCurrentObject(group);
            builder->newLine();
            builder->setName(impZMapRecordSource::keyName(key), true);
            builder->addToFaultSet(baseName);
            pending = false;
        }
        previousKey = key;
        if (!isNull) {
            line.add(*builder, impZMapRecordSource::toDouble(xText), impZMapRecordSource::toDouble(yText),
                impZMapRecordSource::toDouble(zText));
            if (records.askOwner(reader)) {
                std::cerr << "Import cancelled at ZMap reader" << std::endl;
                return false;
            }
        }
    }
    line.closeIfReturned(*builder);
    if (line.count() >= 1)
        builder->finishObj();
    else
        builder->clearObj();
    return true;
}
