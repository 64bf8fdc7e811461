#pragma once

#include "model/geo/SegySlice.h"

class QImage;

namespace nquarex::model {

class SegyCube;

// Reads the sources of a seismic cube that its SEG-Y description cannot
// read itself (ZGY files). This interface reads nothing: every answer is
// "no image", "not loaded" or "not supported". A loader is owned through a
// shared pointer made from its concrete type.
class SegyCubeLoader
{
public:
    // An 8-bit indexed image of one inline, crossline or time slice, owned
    // by the caller; null when it cannot be read.
    virtual QImage* readSlice(SegyCube* cube, geo::SegySlice::SliceType& type, int index);
    // Fills the cube's memory cube.
    virtual bool readCubeIntoMemory(SegyCube* cube);
    virtual bool supportsInlines() const;
    virtual bool supportsXlines() const;
    virtual bool supportsTimeSlices() const;
    virtual bool supportsVolumes() const;
    virtual ~SegyCubeLoader() = default;
};

} // namespace nquarex::model
