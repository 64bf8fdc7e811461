#pragma once

#include "base/core/gdfVertex.h"

#include <cstdint>
#include <vector>

// One bisector of a cross-section line: a ray from a base point that bounds
// two dip domains of the line (x along the section, y up).
//
// A root bisector starts at an interior vertex of the line and halves the
// angle between its two segments; a merged bisector starts where two
// bisectors meet and halves the angle between the two outer segments. A
// bisector belongs to one side list of an rk2DBisectorSet and refers to other
// bisectors by their index in that same list, so indices stay valid only as
// long as the list is not reordered (removed bisectors keep their place).
class rk2DBisector
{
public:
    // Values of the type field.
    enum : std::int16_t
    {
        MERGED = 0, // starts where two bisectors meet
        ROOT = 1, // starts at an interior vertex of the line
        REMOVED = 5 // dissolved; kept so that the indices of the list stay valid
    };

    rk2DBisector() = default;

    // Start point: a line vertex for a root bisector, the meeting point for a merged one.
    gdfVertex getBase() const { return base; }
    void setBase(const gdfVertex& v) { base = v; }
    std::int16_t getType() const { return type; }
    void setType(std::int16_t t) { type = t; }

    // Base connections: for a root bisector the index of the line vertex it
    // starts at, for a merged one the indices of the bisectors ending at its base.
    int getNoBaseConnections() const { return int(baseConnections.size()); }
    // Entry i of the connection list; −1 when i lies outside the list.
    int getBaseConnection(int i) const;
    void addBaseConnection(int index) { baseConnections.push_back(index); }

    // End point. A free bisector's top lies along its normal (one unit after
    // generation, further after expansion); a connected one ends at the base
    // of the bisector it runs into.
    gdfVertex getTop() const { return top; }
    void setTop(const gdfVertex& v) { top = v; }
    // Index of the bisector this one ends in; −1 for a free bisector.
    int getTopConnect() const { return topConnect; }
    void setTopConnect(int i) { topConnect = i; }

    // Segment indices (segment s runs from vertex s to s + 1) of the dip
    // domains before and after the bisector in the line's order; −1 for none.
    int getLeftDomain() const { return leftDomain; }
    void setLeftDomain(int i) { leftDomain = i; }
    int getRightDomain() const { return rightDomain; }
    void setRightDomain(int i) { rightDomain = i; }

    // Unit direction from base towards top.
    const gdfVertex& getNormalVector() const { return normal; }
    void setNormal(const gdfVertex& v) { normal = v; }
    // The true angle-bisector direction where the drawn one differs from it
    // (fault-bend folds); the zero vector otherwise.
    void setRealNormal(const gdfVertex& v) { realNormal = v; }
    // The real normal when it is not exactly the zero vector, else the normal.
    const gdfVertex& getRealNormalisedVector() const;
    // End point along the real direction, set by the expansion of a set.
    const gdfVertex& getRealTop() const { return realTop; }
    void setRealTop(const gdfVertex& v) { realTop = v; }

    // top − base, as it stands and normalised.
    gdfVertex getVector() const { return top - base; }
    gdfVertex getNormalisedVector() const;
    // Sets the normal from base and top.
    void calculateNormal() { normal = getNormalisedVector(); }
    // Empties the connection list.
    void free();

private:
    gdfVertex base;
    std::int16_t type = MERGED;
    std::vector<int> baseConnections;
    gdfVertex top;
    int topConnect = -1;
    int leftDomain = -1;
    int rightDomain = -1;
    gdfVertex normal;
    gdfVertex realNormal;
    gdfVertex realTop;
};
