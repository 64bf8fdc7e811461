// Volume and cell-size statistics of the tetrahedral volume, computed in
// parallel on the global Qt Concurrent pool when multithreading is allowed.
#include "model/geo/geo_shapes/GeoTetraVolume.h"

#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/Tetrahedron.h"
#include "model/utilities/Double.h"
#include "model/utilities/MinMaxAverage.h"

#include <QtConcurrent>

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Entry = GeoTetraVolume::TetrahedronMap::value_type;
using mdl_utilities::Double;
using mdl_utilities::MinMaxAverage;

struct TetrahedronVolumeStruct
{
    using result_type = Double;
    const GeoTetraVolume* volume;
    Double operator()(const Entry& entry) const
    {
        const auto& t = entry.second;
        return Double {std::fabs(geo_shapes::Tetrahedron::signedVolume(volume->tetrahedronVertex0(t),
            volume->tetrahedronVertex1(t), volume->tetrahedronVertex2(t), volume->tetrahedronVertex3(t)))};
    }
};

struct TetrahedronMinMaxAverageStruct
{
    using result_type = MinMaxAverage;
    const GeoTetraVolume* volume;
    MinMaxAverage operator()(const Entry& entry) const
    {
        const double size = volume->cellSize(entry.second);
        return MinMaxAverage {size, size, size};
    }
};

// The reductions run on one thread at a time (Qt Concurrent's default).
void reduceDouble(Double& result, const Double& partial)
{
    result.add(partial);
}

void reduceMinMaxAverage(MinMaxAverage& result, const MinMaxAverage& partial)
{
    result.add(partial);
}

double cornerDistance(const Point3<double>& corner, const Point3<double>& centre)
{
    const Point3<double> d = corner - centre;
    if (std::fabs(d.x()) <= 1e-6 && std::fabs(d.y()) <= 1e-6 && std::fabs(d.z()) <= 1e-6)
        return 0.0;
    return std::sqrt(d * d);
}

} // namespace

double GeoTetraVolume::cellSize(const Tetrahedron& t) const
{
    const Point3<double> centre = tetrahedronCentroid(t);
    const double sum = cornerDistance(tetrahedronVertex0(t), centre) + cornerDistance(tetrahedronVertex1(t), centre)
        + cornerDistance(tetrahedronVertex2(t), centre) + cornerDistance(tetrahedronVertex3(t), centre);
    return 2.0 * sum / 4.0;
}

double GeoTetraVolume::volume() const
{
    const TetrahedronVolumeStruct functor {this};
    if (housekeeping::ApplicationManager::const_instance().useMultiThreading())
        return QtConcurrent::blockingMappedReduced<Double>(
            mTetrahedra.begin(), mTetrahedra.end(), functor, reduceDouble)
            .value;
    Double total;
    for (const Entry& entry : mTetrahedra)
        total.add(functor(entry));
    return total.value;
}

void GeoTetraVolume::cellSizeMinMaxAverage(double& minimum, double& maximum, double& average) const
{
    const TetrahedronMinMaxAverageStruct functor {this};
    MinMaxAverage result;
    if (housekeeping::ApplicationManager::const_instance().useMultiThreading()) {
        result = QtConcurrent::blockingMappedReduced<MinMaxAverage>(
            mTetrahedra.begin(), mTetrahedra.end(), functor, reduceMinMaxAverage);
    } else {
        for (const Entry& entry : mTetrahedra)
            result.add(functor(entry));
    }
    minimum = result.minimum;
    maximum = result.maximum;
    average = mTetrahedra.empty() ? 0.0 : result.sum / double(mTetrahedra.size());
}

} // namespace nquarex::model::geo::geo_shapes
