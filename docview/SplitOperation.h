#pragma once

#include "docview/ModelReference.h"

#include <QHash>
#include <QString>

#include <memory>
#include <set>
#include <string>

namespace nquarex::model {
class Geo;
}

namespace nquarex::docview {

// The split operations on a document's geos, bound to the document that was
// current when the operation was made. So far it splits point clouds, by
// the values of one vertex attribute or by the selected vertices; each split
// is one undo step. GUI thread.
class SplitOperation
{
public:
    using Grouping = QHash<QString, std::set<unsigned long long>>;

    SplitOperation() = default;

    // The vertices of a point cloud grouped by their value of the attribute
    // (colour, integer, real or text), keyed by the value's text; vertices
    // without a value form the group "" when there is any value group. With
    // split true and two or more groups the cloud is split at once.
    Grouping getSplitGeoByAttribute(std::shared_ptr<model::Geo> geo, std::string name, bool split);
    // Splits the cloud into one cloud per group.
    void splitVertexClouds(std::shared_ptr<model::Geo> geo, std::string name, Grouping grouping);
    // Splits the clouds of the selected vertices into selected and others.
    void splitVertexClouds();

private:
    ModelReference m_reference;
};

} // namespace nquarex::docview
