#pragma once

#include "model/inc/GeoId.h"

#include <cstdint>
#include <map>

namespace nquarex::model {

class Model;

// What the user has selected in one model. Every model owns one; the model
// takes each geo that leaves it out of the selection (erase). This holds the
// whole-geo selection that the model maintains; the part, set and cube
// selections, the modes and the selection messages belong with the
// selection's own commands and views.
class Selection
{
public:
    explicit Selection(Model* owner);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection();

    // Enters the geo with the next order number; a selected geo keeps its own.
    void select(const GeoId& id);
    // Takes the geo out of the selection; announces nothing.
    void erase(const GeoId& id);
    bool selected(const GeoId& id) const { return m_geos.count(id) != 0; }
    bool empty() const { return m_geos.empty(); }

private:
    Model* m_p_owner;
    // Selected geo to its order of selection.
    std::map<GeoId, std::uint64_t> m_geos;
};

} // namespace nquarex::model
