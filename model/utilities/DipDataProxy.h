#pragma once

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::mdl_utilities {

// The tabular view of the dip, azimuth, marker and symbol data of a vertex
// cloud or well. A geo makes it on first use and drops it whenever its
// vertices change, so that the next use rebuilds it from the current data.
class DipDataProxy
{
public:
    DipDataProxy(Geo* geo, bool markers);
    DipDataProxy(const DipDataProxy&) = delete;
    DipDataProxy& operator=(const DipDataProxy&) = delete;
    ~DipDataProxy();

    Geo* geo() const { return m_geo; }
    bool markers() const { return m_markers; }

private:
    Geo* m_geo;
    bool m_markers;
};

} // namespace nquarex::model::mdl_utilities
