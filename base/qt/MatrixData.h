#pragma once

#include <QColor>

namespace rkBase {

// The typed attribute table of the system.
class MatrixData
{
public:
    // Default colour sequences. They hand out distinct colours to new tables and
    // attributes; their counters are process-wide and unguarded, so they are
    // used from one thread at a time.

    // Hue (107 n) mod 256, saturation 128, value stepping down every 12 colours;
    // with reset the counter returns to 0 and the answer is black.
    static QColor getDefaultColor(bool reset);
    // Red, green and blue ramps of four colours each, the sequence used for
    // documents of 2015 and older; repeats every 36 colours.
    static QColor getDefaultColor_UsedForQuarex2015AndOlder(bool reset);
    // Twelve earth colours from light sand to dark red, run backwards with reverse.
    static QColor getDefaultEarthColor(bool reset, bool reverse = false);
};

} // namespace rkBase
