#include "import/ProgressCancelHookData.h"

namespace nquarex::import {

ProgressCancelHookData::ProgressCancelHookData() = default;

ProgressCancelHookData::ProgressCancelHookData(const ProgressCancelHookData& other)
{
    copy(other);
}

ProgressCancelHookData& ProgressCancelHookData::operator=(const ProgressCancelHookData& other)
{
    if (this != &other)
        copy(other);
    return *this;
}

void ProgressCancelHookData::copy(const ProgressCancelHookData& other)
{
    size = other.size;
    progressLimit = other.progressLimit;
    progressTotal = other.progressTotal;
    progressNo = other.progressNo;
    progressType = other.progressType;
}

} // namespace nquarex::import
