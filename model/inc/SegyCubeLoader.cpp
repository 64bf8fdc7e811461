#include "model/inc/SegyCubeLoader.h"

namespace nquarex::model {

QImage* SegyCubeLoader::readSlice(SegyCube*, geo::SegySlice::SliceType&, int)
{
    return nullptr;
}

bool SegyCubeLoader::readCubeIntoMemory(SegyCube*)
{
    return false;
}

bool SegyCubeLoader::supportsInlines() const
{
    return false;
}

bool SegyCubeLoader::supportsXlines() const
{
    return false;
}

bool SegyCubeLoader::supportsTimeSlices() const
{
    return false;
}

bool SegyCubeLoader::supportsVolumes() const
{
    return false;
}

} // namespace nquarex::model
