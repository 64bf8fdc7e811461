#pragma once

#include "model/inc/GeoId.h"

#include <QPointF>

#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace nquarex::model::db {

// One animation scenario of the animation tool: the sets that take part, a
// speed, a centre, a scale and a vertical exaggeration, stored as an
// AnimationScenario message.
class AnimationDetails
{
public:
    AnimationDetails() = default;
    // The set ids are copied in order without the null key.
    AnimationDetails(std::string name, const std::vector<GeoId>& setIds, double speed, const QPointF& centre,
        double scale, double verticalExaggeration);

    std::string name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::vector<GeoId> setIds() const { return m_setIds; }
    void setSetIds(std::vector<GeoId> ids) { m_setIds = std::move(ids); }
    QPointF centre() const { return m_centre; }
    void setCentre(const QPointF& centre) { m_centre = centre; }

    // Names, set ids in order, speed, scale and exaggeration exactly; the
    // centres within 1e-12.
    bool operator==(const AnimationDetails& other) const;

    std::shared_ptr<google::protobuf::Message> writeToMessage() const;
    // Reads the serialised message; false (record unchanged) when it does not
    // parse. Set ids are appended, the null key left out.
    bool readMessage(const std::string& bytes);

private:
    std::string m_name;
    std::vector<GeoId> m_setIds;
    double m_speed = 1.0;
    QPointF m_centre;
    double m_scale = 1.0;
    double m_verticalExaggeration = 1.0;
};

} // namespace nquarex::model::db
