#include "readers/impVertex.h"

impVertex::impVertex()
{
    clear();
}

void impVertex::clear()
{
    x = 0.0;
    y = 0.0;
    z = 0.0;
    name.clear();
    type.clear();
    horizon.clear();
    dip = notGiven;
    azimuth = notGiven;
    measuredDepth = 0.0;
    colour = -1;
    interpreter.clear();
    confidence.clear();
    note.clear();
    confidenceValue = notGiven;
}
