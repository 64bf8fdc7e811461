// The model's extents beside its cached box: the box of a list of geos, the
// data box, the rounding to display units, and the seismic survey
// coordinate sets with their survey boxes.

#include "model/inc/Model.h"

#include "base/qt/units/UnitManager.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoSegyImage.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeRegistry.h"
#include "utilities/Utilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace nquarex::model {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Survey conversions that give values this large have failed.
constexpr double kSurveyFailure = 1e27;
// The start of the range search: the largest single-precision value.
constexpr double kUnsetRange = 3.4028234663852886e38;

// The survey angle is near a multiple of 90 degrees: the survey grid runs
// almost along the world axes, so the axis-aligned data box serves.
bool nearlyAxisAligned(double angle)
{
    return angle > 345 || angle < 15 || (angle > 75 && angle < 105) || (angle > 165 && angle < 195)
        || (angle > 255 && angle < 285);
}

// The maximum rounded up and the minimum rounded toward zero to multiples
// of the interval; an interval of 0 (a flat extent) leaves both alone.
void roundToInterval(double& minimum, double& maximum, double interval)
{
    if (!(interval > 0))
        return;
    const double k = std::trunc(maximum / interval);
    double roundedMax = k * interval;
    if (maximum > roundedMax)
        roundedMax += interval;
    maximum = roundedMax;
    minimum = std::trunc(minimum / interval) * interval;
}

} // namespace

const BoundingBox<double>& Model::set_bounding_box(const BoundingBox<double>& box) const
{
    m_boundingBox = box;
    m_boundingBoxRequiresUpdate = false;
    return m_boundingBox;
}

void Model::set_bounding_box(const Point3<double>& min, const Point3<double>& max) const
{
    m_boundingBox = BoundingBox<double>(min, max);
    m_boundingBox.computeGridInterval(10);
    m_boundingBoxRequiresUpdate = false;
}

void Model::set_bounding_box(const Point3<double>& min, const Point3<double>& max, const Point3<double>& interval,
    bool userDefinedIntervals, bool userDefinedBoundaries) const
{
    m_boundingBox.min = min;
    m_boundingBox.max = max;
    m_boundingBox.gridInterval = interval;
    m_boundingBox.userDefinedIntervals = userDefinedIntervals;
    m_boundingBox.userDefinedBoundaries = userDefinedBoundaries;
    m_boundingBoxRequiresUpdate = false;
}

BoundingBox<double> Model::bounding_box(const std::vector<GeoId>& ids, bool& found) const
{
    found = false;
    BoundingBox<double> box;
    for (const GeoId& geoId : ids) {
        const auto it = m_geos.find(geoId);
        if (it == m_geos.end() || !it->second)
            continue;
        const auto& geo = it->second;
        if (!geo->shape() || !geo->shape()->isValid() || !geo->bounding_box().valid())
            continue;
        box.expandBy(geo->bounding_box());
        found = true;
    }
    return found ? box : m_boundingBox;
}

BoundingBox<double> Model::data_bounding_box() const
{
    BoundingBox<double> box;
    int n = 0;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || geo->isGuideLine() || geo->isPin() || !geo->shape())
            continue;
        ++n;
        if (geo->bounding_box().valid())
            box.expandBy(geo->bounding_box());
    }
    if (n > 0) {
        box.ensureMinimumSize();
        return box;
    }
    return bounding_box();
}

void Model::updateBoundingBoxForUnits() const
{
    if (m_boundingBox.userDefinedBoundaries || !m_attributeRegistry)
        return;
    const auto xy = m_attributeRegistry->getXyUnitManager();
    const auto elevation = m_attributeRegistry->getElevationUnitManager();
    if (!xy || !elevation)
        return;
    const auto convert = [&](const Point3<double>& p, bool toDisplay) {
        if (toDisplay)
            return Point3<double>(xy->convertModelToDisplay(p.x()), xy->convertModelToDisplay(p.y()),
                elevation->convertModelToDisplay(p.z()));
        return Point3<double>(xy->convertDisplayToModel(p.x()), xy->convertDisplayToModel(p.y()),
            elevation->convertDisplayToModel(p.z()));
    };
    BoundingBox<double> display = m_boundingBox;
    display.min = convert(m_boundingBox.min, true);
    display.max = convert(m_boundingBox.max, true);
    display.gridInterval = convert(m_boundingBox.gridInterval, true);
    if (m_expandToRoundedExtents)
        display.roundToNiceExtents();
    set_bounding_box(convert(display.min, false), convert(display.max, false), convert(display.gridInterval, false),
        m_boundingBox.userDefinedIntervals, m_boundingBox.userDefinedBoundaries);
}

// Survey coordinate sets.

int Model::add_survey_coordinates(rkSurveyCoordinates& set)
{
    set.CalculateTransMatrices();
    for (std::size_t i = 0; i < m_surveyCoordinates.size(); ++i) {
        if (m_surveyCoordinates[i].equal(set))
            return int(i);
    }
    if (set.name().empty())
        set.setName("Survey Set " + std::to_string(m_surveyCoordinates.size() + 1));
    m_surveyCoordinates.push_back(set);
    m_surveyBoundingBoxes.push_back(survey_bounding_box(set));
    m_surveyBoxInvalid = true;
    if (m_activeSurveyIndex == -1)
        m_activeSurveyIndex = 0;
    return int(m_surveyCoordinates.size() - 1);
}

int Model::add_survey_bounding_box(BoundingBox<double>& box)
{
    int index = -1;
    for (std::size_t i = 0; i < m_surveyBoundingBoxes.size(); ++i) {
        if (m_surveyBoundingBoxes[i] == box) {
            index = int(i);
            break;
        }
    }
    if (index == -1) {
        m_surveyBoundingBoxes.push_back(box);
        index = int(m_surveyBoundingBoxes.size() - 1);
    }
    m_surveyBoxInvalid = true;
    if (!m_surveyBoundingBoxes.empty() && m_activeSurveyIndex == -1)
        m_activeSurveyIndex = 0;
    return index;
}

void Model::create_survey_bounding_boxes()
{
    for (const auto& set : m_surveyCoordinates) {
        BoundingBox<double> box = survey_bounding_box(set);
        add_survey_bounding_box(box);
    }
}

void Model::clear_survey_coordinates()
{
    m_surveyCoordinates.clear();
    m_surveyBoxInvalid = true;
}

void Model::clear_survey_bounding_boxes()
{
    m_surveyBoundingBoxes.clear();
    m_surveyBoxInvalid = true;
}

void Model::set_active_survey_coordinate(int index)
{
    m_activeSurveyIndex = index >= 0 && std::size_t(index) < m_surveyCoordinates.size() ? index : -1;
    m_surveyBoxInvalid = true;
}

void Model::set_active_survey_bounding_box(int index)
{
    m_activeSurveyIndex = index >= 0 && std::size_t(index) < m_surveyBoundingBoxes.size() ? index : -1;
    m_surveyBoxInvalid = true;
}

bool Model::active_survey_coordinates(rkSurveyCoordinates& set) const
{
    if (m_activeSurveyIndex < 0 || std::size_t(m_activeSurveyIndex) >= m_surveyCoordinates.size())
        return false;
    set = m_surveyCoordinates[std::size_t(m_activeSurveyIndex)];
    return true;
}

BoundingBox<double>* Model::active_survey_bounding_box()
{
    if (m_activeSurveyIndex < 0 || std::size_t(m_activeSurveyIndex) >= m_surveyBoundingBoxes.size())
        return nullptr;
    return &m_surveyBoundingBoxes[std::size_t(m_activeSurveyIndex)];
}

bool Model::active_survey_bounding_box(BoundingBox<double>& box) const
{
    if (m_activeSurveyIndex < 0 || std::size_t(m_activeSurveyIndex) >= m_surveyBoundingBoxes.size())
        return false;
    box = m_surveyBoundingBoxes[std::size_t(m_activeSurveyIndex)];
    return true;
}

const BoundingBox<double>& Model::survey_bounding_box() const
{
    if (unsigned(m_activeSurveyIndex) >= m_surveyBoundingBoxes.size()) {
        m_surveyBoundingBoxes.clear();
        for (const auto& set : m_surveyCoordinates)
            m_surveyBoundingBoxes.push_back(survey_bounding_box(set));
    }
    // Without an active survey there is no survey box to give: the model
    // box stands in, as for a survey that cannot be converted.
    if (unsigned(m_activeSurveyIndex) >= m_surveyBoundingBoxes.size())
        return m_boundingBox;
    return m_surveyBoundingBoxes[std::size_t(m_activeSurveyIndex)];
}

BoundingBox<double> Model::survey_bounding_box(const rkSurveyCoordinates& set) const
{
    const BoundingBox<double>& model = m_boundingBox;
    double minI = model.min.x();
    double maxI = model.max.x();
    double minJ = model.min.y();
    double maxJ = model.max.y();
    if (!calculateOptimalSurveyMinMax(set, minI, minJ, maxI, maxJ))
        return model;

    const double extentI = utilities::nice_number(maxI - minI, false);
    const double extentJ = utilities::nice_number(maxJ - minJ, false);
    const double extentZ = utilities::nice_number(model.max.z() - model.min.z(), false);
    const double stepI = utilities::nice_number(extentI / 9, true);
    const double stepJ = utilities::nice_number(extentJ / 9, true);
    const double stepZ = utilities::nice_number(extentZ / 9, true);
    roundToInterval(minI, maxI, stepI);
    roundToInterval(minJ, maxJ, stepJ);

    BoundingBox<double> box(Point3<double>(std::min(minI, maxI), std::min(minJ, maxJ), model.min.z()),
        Point3<double>(std::max(minI, maxI), std::max(minJ, maxJ), model.max.z()));
    box.gridInterval = Point3<double>(stepI, stepJ, stepZ);
    return box;
}

bool Model::calculateOptimalSurveyMinMax(
    const rkSurveyCoordinates& set, double& minI, double& minJ, double& maxI, double& maxJ) const
{
    if (!set.Valid())
        return false;
    // The stored rotation may come negative; the axis test wants [0, 360).
    double angle = std::fmod(set.GridRotation(), 360.0);
    if (angle < 0)
        angle += 360.0;
    std::array<Point3<double>, 4> corners;
    if (nearlyAxisAligned(angle)) {
        BoundingBox<double> box = data_bounding_box();
        if (!box.valid())
            box = bounding_box();
        const double z = box.min.z();
        corners = {Point3<double>(box.min.x(), box.min.y(), z), Point3<double>(box.max.x(), box.min.y(), z),
            Point3<double>(box.min.x(), box.max.y(), z), Point3<double>(box.max.x(), box.max.y(), z)};
    } else {
        // A rotated survey: the tightest survey range comes from the data
        // turned into the survey's orientation, boxed there and turned back.
        Matrix4x4<double> toSurvey;
        toSurvey.setRotation(Point3<double>(0, 0, 1), angle * kPi / 180.0);
        BoundingBox<double> turned;
        bool collected = false;
        const auto collect = [&](const geo::geo_shapes::GeoVertexShape& vertices) {
            for (std::uint64_t i = 0; i < vertices.numberVertices(); ++i) {
                turned.expandBy(toSurvey.transform(vertices.getVertexByIndex(i)));
                collected = true;
            }
        };
        for (const auto& entry : m_geos) {
            const auto& geo = entry.second;
            if (!geo)
                continue;
            if (geo->isMeshSurface() || geo->isGrid2() || geo->isPolyLine()) {
                if (const auto vertices = geo->vertexShape())
                    collect(*vertices);
            } else if (geo->isSegyImage()) {
                // A seismic image counts by its trace on the map, not by its
                // curtain's corners.
                const auto image = geo->typedShape<geo::geo_shapes::GeoSegyImage>();
                if (const auto line = image ? image->positionLine() : nullptr)
                    collect(*line);
            }
        }
        if (collected) {
            Matrix4x4<double> back;
            back.setRotation(Point3<double>(0, 0, 1), angle * kPi / -180.0);
            const double z = turned.max.z();
            corners = {back.transform(Point3<double>(turned.min.x(), turned.min.y(), z)),
                back.transform(Point3<double>(turned.max.x(), turned.min.y(), z)),
                back.transform(Point3<double>(turned.min.x(), turned.max.y(), z)),
                back.transform(Point3<double>(turned.max.x(), turned.max.y(), z))};
        } else {
            const BoundingBox<double>& box = bounding_box();
            const double z = box.max.z();
            corners = {Point3<double>(box.min.x(), box.min.y(), z), Point3<double>(box.max.x(), box.min.y(), z),
                Point3<double>(box.min.x(), box.max.y(), z), Point3<double>(box.max.x(), box.max.y(), z)};
        }
    }

    double lowI = kUnsetRange;
    double lowJ = kUnsetRange;
    double highI = -kUnsetRange;
    double highJ = -kUnsetRange;
    for (Point3<double>& corner : corners) {
        double x = corner.x();
        double y = corner.y();
        double z = corner.z();
        set.World2Survey(x, y, z);
        lowI = std::min(lowI, x);
        highI = std::max(highI, x);
        lowJ = std::min(lowJ, y);
        highJ = std::max(highJ, y);
    }
    if (lowI != kUnsetRange && lowJ != kUnsetRange && highI != -kUnsetRange && highJ != -kUnsetRange) {
        minI = lowI;
        minJ = lowJ;
        maxI = highI;
        maxJ = highJ;
        return true;
    }
    // The conversion gave nothing usable: the defining points span the survey.
    minI = std::min(set.One().inlineNumber, set.Three().inlineNumber);
    maxI = std::max(set.One().inlineNumber, set.Three().inlineNumber);
    minJ = std::min(set.One().xlineNumber, set.Two().xlineNumber);
    maxJ = std::max(set.One().xlineNumber, set.Two().xlineNumber);
    return true;
}

bool Model::survey_grid_interval(const rkSurveyCoordinates& set, double& dx, double& dy, bool toSurvey) const
{
    double z = 0;
    if (toSurvey)
        set.World2Survey(dx, dy, z);
    else
        set.Survey2World(dx, dy, z);
    return std::fabs(dx) < kSurveyFailure && std::fabs(dy) < kSurveyFailure;
}

bool Model::survey_min_max(const rkSurveyCoordinates& set, double& minX, double& minY, double& maxX, double& maxY,
    bool toSurvey) const
{
    std::array<std::array<double, 2>, 4> corners {{{minX, minY}, {minX, maxY}, {maxX, minY}, {maxX, maxY}}};
    double lowX = std::numeric_limits<double>::max();
    double lowY = lowX;
    double highX = -lowX;
    double highY = -lowX;
    for (auto& corner : corners) {
        double z = 0;
        if (toSurvey)
            set.World2Survey(corner[0], corner[1], z);
        else
            set.Survey2World(corner[0], corner[1], z);
        // Also refuses NaN, which no comparison lets through.
        if (!(std::fabs(corner[0]) < kSurveyFailure) || !(std::fabs(corner[1]) < kSurveyFailure))
            return false;
        lowX = std::min(lowX, corner[0]);
        highX = std::max(highX, corner[0]);
        lowY = std::min(lowY, corner[1]);
        highY = std::max(highY, corner[1]);
    }
    minX = lowX;
    minY = lowY;
    maxX = highX;
    maxY = highY;
    return true;
}

bool Model::is_active_survey_box_clockwise()
{
    rkSurveyCoordinates set;
    if (m_surveyCoordinates.empty() || !active_survey_coordinates(set))
        return true;
    const auto toWorld = [&set](double inlineNumber, double xlineNumber) {
        double z = 0;
        set.Survey2World(inlineNumber, xlineNumber, z);
        return Point3<double>(inlineNumber, xlineNumber, z);
    };
    const Point3<double> origin = toWorld(0, 0);
    const Point3<double> p1 = toWorld(1, 0);
    const Point3<double> p2 = toWorld(0, 1);
    const double dx1 = p1.x() - origin.x();
    const double dy1 = p1.y() - origin.y();
    const double dx2 = p2.x() - origin.x();
    const double dy2 = p2.y() - origin.y();
    if (dx1 > 0)
        return dy2 > 0;
    if (dx1 < 0)
        return dy2 < 0;
    return dy1 < 0 ? dx2 > 0 : dx2 < 0;
}

} // namespace nquarex::model
