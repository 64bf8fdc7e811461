#include "model/utilities/GeoShapeUtilities.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "platform/kmlocal/KMdata.h"
#include "platform/kmlocal/KMfilterCenters.h"
#include "platform/kmlocal/KMlocalLloyds.h"
#include "platform/kmlocal/KMterm.h"

#include <algorithm>
#include <vector>

namespace nquarex::model {

std::shared_ptr<geo::geo_shapes::GeoVertexCloud> GeoShapeUtilities::buildClusters_KML(
    const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape, int k,
    QMultiHash<int, std::uint64_t>& clusterMap)
{
    if (!shape || shape->numberVertices() == 0 || k < 1)
        return {};
    clusterMap.clear();
    const int n = int(shape->numberVertices());
    KMdata data(3, n);
    for (int i = 0; i < n; ++i) {
        const Point3<double>& p = shape->getVertexByIndex(std::uint64_t(i));
        data[i][0] = p.x();
        data[i][1] = p.y();
        data[i][2] = p.z();
    }
    data.buildKcTree();

    // 100 stages of Lloyd's iterations; a run ends when it gains less than
    // 10 % in a stage after three stages with less than 10 % overall.
    const KMterm term(100, 0, 0, 0, 0.1, 0.1, 3, 0.5, 10, 0.95);
    KMfilterCenters start(std::min(k, n), data, 1.0);
    KMlocalLloyds lloyds(start, term);
    KMfilterCenters centres = lloyds.execute();
    if (!centres.isValid())
        centres.getDist();

    auto cloud = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
    for (int c = 0; c < centres.getK(); ++c)
        cloud->addVertex(Point3<double>(centres[c][0], centres[c][1], centres[c][2]));

    std::vector<int> closest;
    std::vector<double> squaredDistances;
    centres.getAssignments(closest, squaredDistances);
    for (int j = 0; j < n; ++j)
        clusterMap.insert(closest[std::size_t(j)], shape->getVertexKeyFromIndex(std::uint64_t(j)));
    return cloud;
}

} // namespace nquarex::model
