#pragma once

#include "readers/grids/impZMapGridLine1.h"
#include "readers/grids/impZMapGridLine2.h"
#include "readers/grids/impZMapGridLine3.h"

// The three describing lines of a ZMap grid header, held by value.
class impZMapGridHeader
{
public:
    impZMapGridLine1 line1;
    impZMapGridLine2 line2;
    impZMapGridLine3 line3;
};
