#pragma once

#include <cstdint>

namespace nquarex::housekeeping {

// The identifier of one quick-help entry for the life of the process, handed
// out from 0 upwards by the quick-help manager.
using QuickHelpEntryId = std::uint64_t;

// The sections of the quick-help panel. Title entries use CurrentTool;
// description entries use Description, which belongs to no section model.
enum QuickHelpSection : std::int32_t
{
    CurrentTool = 0,
    View = 1,
    Navigator = 2,
    Selection = 3,
    Visibility = 4,
    Tools = 5,
    Editing = 6,
    File = 7,
    Description = 8
};

// The turn of the mouse wheel that an entry describes.
enum MouseWheelDelta : std::int32_t
{
    AnyDirection = 0,
    Forward = 1, // wheel up
    Backward = 2 // wheel down
};

} // namespace nquarex::housekeeping
