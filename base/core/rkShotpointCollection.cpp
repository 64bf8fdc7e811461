#include "base/core/rkShotpointCollection.h"

void rkShotpointCollection::addPoint(double shotpoint, const std::string& lineName, double x, double y)
{
    for (rkShotpointLine& line : lines) {
        if (line.getName() == lineName) {
            line.addPoint(shotpoint, x, y);
            return;
        }
    }
    rkShotpointLine line(lineName);
    line.addPoint(shotpoint, x, y);
    line.setLineType(lineType);
    lines.push_back(line);
}
