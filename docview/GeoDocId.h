#pragma once

#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"

namespace nquarex::docview {

// A geo together with the document whose model holds it. Two values name
// the same geo when their geo identifiers agree: geo identifiers are unique
// across the documents of a run, so the document takes no part in
// comparisons.
struct GeoDocId
{
    GeoDocId() = default;
    GeoDocId(model::GeoId geo, housekeeping::DocumentId document)
        : m_geo_id(geo)
        , m_document_id(document)
    {
    }
    GeoDocId(const GeoDocId&) = default;
    GeoDocId& operator=(const GeoDocId&) = default;
    ~GeoDocId() = default;

    bool operator==(const GeoDocId& other) const { return m_geo_id == other.m_geo_id; }
    bool operator!=(const GeoDocId& other) const { return m_geo_id != other.m_geo_id; }
    bool operator<(const GeoDocId& other) const { return m_geo_id < other.m_geo_id; }
    bool operator<=(const GeoDocId& other) const { return m_geo_id <= other.m_geo_id; }
    bool operator>(const GeoDocId& other) const { return m_geo_id > other.m_geo_id; }
    bool operator>=(const GeoDocId& other) const { return m_geo_id >= other.m_geo_id; }

    // Both identifiers set.
    virtual bool isValid() const
    {
        return m_document_id != housekeeping::DocumentId::null() && m_geo_id != model::GeoId::null();
    }

    model::GeoId m_geo_id;
    housekeeping::DocumentId m_document_id;
};

// One geo as shown in one view: every view item carries one. Ordered by geo,
// then by view.
struct GeoDocViewId : GeoDocId
{
    GeoDocViewId() = default;
    GeoDocViewId(const model::GeoId& geo, const housekeeping::DocumentId& document, const ViewId& view)
        : GeoDocId(geo, document)
        , m_view_id(view)
    {
    }
    GeoDocViewId(const GeoDocViewId&) = default;
    GeoDocViewId& operator=(const GeoDocViewId&) = default;

    bool operator==(const GeoDocViewId& other) const
    {
        return m_geo_id == other.m_geo_id && m_view_id == other.m_view_id;
    }
    bool operator!=(const GeoDocViewId& other) const { return !(*this == other); }
    bool operator<(const GeoDocViewId& other) const
    {
        return m_geo_id != other.m_geo_id ? m_geo_id < other.m_geo_id : m_view_id < other.m_view_id;
    }
    bool operator<=(const GeoDocViewId& other) const
    {
        return m_geo_id != other.m_geo_id ? m_geo_id <= other.m_geo_id : m_view_id <= other.m_view_id;
    }
    bool operator>(const GeoDocViewId& other) const
    {
        return m_geo_id != other.m_geo_id ? m_geo_id > other.m_geo_id : m_view_id > other.m_view_id;
    }
    bool operator>=(const GeoDocViewId& other) const
    {
        return m_geo_id != other.m_geo_id ? m_geo_id >= other.m_geo_id : m_view_id >= other.m_view_id;
    }

    // All three identifiers set.
    bool isValid() const override { return GeoDocId::isValid() && m_view_id != ViewId::null(); }

    ViewId m_view_id;
};

} // namespace nquarex::docview
