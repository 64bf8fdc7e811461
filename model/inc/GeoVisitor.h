#pragma once

namespace nquarex::model {

class Geo;

// The base of every visitor of geos. A geo offers the visitor to its main
// shape (or, for a section visitor, to its section-plane shape), whose typed
// visitor interfaces a concrete visitor implements as well; when no shape
// takes the visit, the geo calls visit() with itself.
class GeoVisitor
{
public:
    virtual ~GeoVisitor() = default;
    // Called when no shape handles the visitor; false unless overridden.
    virtual bool visit(const Geo& geo);
    virtual bool visit(Geo& geo);
    // True asks geos to offer their section-plane shape instead of their
    // main shape.
    virtual bool sectionVisitor() const;
};

} // namespace nquarex::model
