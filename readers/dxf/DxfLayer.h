#pragma once

#include <string>

// One entry of a DXF file's layer table as the DXF readers keep it.
struct DxfLayer
{
    // The name as the LAYER entry gave it (blanks and letter case kept).
    std::string name;
    // Packed colour 0x00BBGGRR, red in the low byte, as rkUtils::AcadToColorRef
    // makes it from the entry's AutoCAD colour index.
    unsigned colour = 0;
    // The builder handle of the layer's object group; -1 when the layer has
    // none, the layer's 0-based position in the table then standing for it.
    int id = -1;
};
