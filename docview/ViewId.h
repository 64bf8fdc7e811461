#pragma once

#include "housekeeping/Identifier.h"

#include <QMetaType>

#include <cstdint>

namespace nquarex::docview {

// The identifier of one view for the length of a run, handed out from 1
// upwards by ViewIdCreator when the view is made; ViewId::null() (0) names no
// view. Documents keep their views ordered by it; view items, saved views and
// window pages carry it.
class ViewId : public housekeeping::Identifier<ViewId>
{
public:
    ViewId() = default;
};

// The identifier with the value n; saved-view readers rebuild the identifier
// of a saved view from its stored number with it.
ViewId ViewIdFromInteger(std::uint64_t n);

} // namespace nquarex::docview

Q_DECLARE_METATYPE(nquarex::docview::ViewId)
