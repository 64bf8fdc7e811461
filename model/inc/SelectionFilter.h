#pragma once

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/TriangleMeasures.h"

#include <memory>

namespace nquarex::model {

class Model;

// Narrows selection items to the triangle faces that meet geometric bounds:
// dip and dip azimuth (degrees), area (square model units), longest edge
// (model units), shape ratio, and lying on the mesh boundary; the test can
// be inverted. The pick tool's filter panel gives it the selection and puts
// the result back for the selection's part type.
//
// Only faces have these measures: vertex items pass unchanged and whole-geo
// or other items give nothing. A dip or strike range whose maximum is below
// its minimum wraps: it keeps the values outside [max, min].
class SelectionFilter
{
public:
    SelectionFilter(const Model& model, const SelectionItemList& input);
    SelectionFilter(const SelectionFilter& other) = default;
    ~SelectionFilter();

    void setInput(const SelectionItemList& input) { m_input = input; }
    const SelectionItemList& input() const { return m_input; }
    void setInverted(bool on) { m_inverted = on; }
    bool inverted() const { return m_inverted; }
    void setEdgeFacesOnly(bool on) { m_edgeFacesOnly = on; }
    bool edgeFacesOnly() const { return m_edgeFacesOnly; }

#define NQ_SELECTION_FILTER_BOUND(Name, member)                                                               \
    void set##Name##Filter(float value)                                                                      \
    {                                                                                                        \
        member.value = value;                                                                                \
        member.active = true;                                                                                \
    }                                                                                                        \
    void clear##Name##Filter() { member.active = false; }                                                    \
    bool is##Name##FilterActive() const { return member.active; }
    NQ_SELECTION_FILTER_BOUND(MinDip, m_minDip)
    NQ_SELECTION_FILTER_BOUND(MaxDip, m_maxDip)
    NQ_SELECTION_FILTER_BOUND(MinStrike, m_minStrike)
    NQ_SELECTION_FILTER_BOUND(MaxStrike, m_maxStrike)
    NQ_SELECTION_FILTER_BOUND(AspectRatio, m_aspectRatio)
    NQ_SELECTION_FILTER_BOUND(MinArea, m_minArea)
    NQ_SELECTION_FILTER_BOUND(MaxArea, m_maxArea)
    NQ_SELECTION_FILTER_BOUND(MinEdgeLength, m_minEdgeLength)
    NQ_SELECTION_FILTER_BOUND(MaxEdgeLength, m_maxEdgeLength)
#undef NQ_SELECTION_FILTER_BOUND
    float minDipFilter() const { return m_minDip.value; }
    float maxDipFilter() const { return m_maxDip.value; }
    float minStrikeFilter() const { return m_minStrike.value; }
    float maxStrikeFilter() const { return m_maxStrike.value; }
    float aspectRatioFilter() const { return m_aspectRatio.value; }
    float minAreaFilter() const { return m_minArea.value; }
    float maxAreaFilter() const { return m_maxArea.value; }
    float minEdgeLengthFilter() const { return m_minEdgeLength.value; }
    float maxEdgeLengthFilter() const { return m_maxEdgeLength.value; }

    // Faces for PART_FACE, the input unchanged for PART_VERTEX, nothing for
    // the other parts or an empty input.
    SelectionItemList filter(Selection::Part part) const;

private:
    struct Bound
    {
        bool active = false;
        float value = 0.0f;
    };

    SelectionItemList filterFaces() const;
    SelectionItemList filterObjects() const;
    SelectionItemList filterVertices() const;
    bool filterTriangle(const std::shared_ptr<const geo::geo_shapes::GeoTriangleMesh>& mesh,
        const geo::geo_shapes::GeoTriangleMesh::Triangle& triangle) const;

    const Model* m_model;
    SelectionItemList m_input;
    bool m_inverted = false;
    bool m_edgeFacesOnly = false;
    Bound m_minDip;
    Bound m_maxDip;
    Bound m_minStrike;
    Bound m_maxStrike;
    Bound m_aspectRatio {false, 1.0f};
    Bound m_minArea;
    Bound m_maxArea;
    Bound m_minEdgeLength;
    Bound m_maxEdgeLength;
};

} // namespace nquarex::model
