#include "base/core/rkSurveyPoint.h"

void rkSurveyPoint::Set(double worldX, double worldY, double inlineNo, double xlineNo)
{
    inlineNumber = inlineNo;
    xlineNumber = xlineNo;
    x = worldX;
    y = worldY;
}

bool rkSurveyPoint::IsSet() const
{
    return inlineNumber != UNSET && xlineNumber != UNSET && x != UNSET && y != UNSET;
}
