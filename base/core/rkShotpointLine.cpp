#include "base/core/rkShotpointLine.h"

rkShotpointLine::rkShotpointLine(const std::string& name)
    : lineName(name)
{
}

void rkShotpointLine::copy(const rkShotpointLine& other)
{
    if (&other == this)
        return;
    lineName = other.lineName;
    shotpoints = other.shotpoints;
}

void rkShotpointLine::addPoint(double shotpoint, double x, double y)
{
    shotpoints.emplace(shotpoint, gdfVertex(x, y, 0.0));
}

bool rkShotpointLine::getLine(std::vector<gdfVertex>& positions, std::vector<double>& numbers) const
{
    for (const auto& [number, position] : shotpoints) {
        positions.push_back(position);
        numbers.push_back(number);
    }
    return positions.size() > 1;
}
