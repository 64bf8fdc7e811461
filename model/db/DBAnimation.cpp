#include "model/db/AnimationDetails.h"
#include "model/db/DBAnimationReader.h"
#include "model/db/DBAnimationWriter.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <cmath>

#include "DBAnimation.pb.h"

namespace nquarex::model::db {

AnimationDetails::AnimationDetails(std::string name, const std::vector<GeoId>& setIds, double speed,
    const QPointF& centre, double scale, double verticalExaggeration)
    : m_name(std::move(name))
    , m_speed(speed)
    , m_centre(centre)
    , m_scale(scale)
    , m_verticalExaggeration(verticalExaggeration)
{
    for (const GeoId& id : setIds) {
        if (id.getId() != NULL_KEY)
            m_setIds.push_back(id);
    }
}

bool AnimationDetails::operator==(const AnimationDetails& other) const
{
    return m_name == other.m_name && m_setIds == other.m_setIds && m_speed == other.m_speed
        && std::abs(m_centre.x() - other.m_centre.x()) <= 1e-12 && std::abs(m_centre.y() - other.m_centre.y()) <= 1e-12
        && m_scale == other.m_scale && m_verticalExaggeration == other.m_verticalExaggeration;
}

std::shared_ptr<google::protobuf::Message> AnimationDetails::writeToMessage() const
{
    auto message = std::make_shared<RKXProtoBuffers::AnimationScenario>();
    message->set_name(m_name);
    for (const GeoId& id : m_setIds)
        message->add_setitds(id.getId());
    message->set_speed(m_speed);
    message->set_centrex(m_centre.x());
    message->set_centrey(m_centre.y());
    message->set_scale(m_scale);
    message->set_zexaggeration(m_verticalExaggeration);
    return message;
}

bool AnimationDetails::readMessage(const std::string& bytes)
{
    RKXProtoBuffers::AnimationScenario message;
    if (!message.ParseFromString(bytes))
        return false;
    m_name = message.name();
    for (const auto id : message.setitds()) {
        if (id != NULL_KEY)
            m_setIds.push_back(GeoIdFromInteger(id));
    }
    m_speed = message.speed();
    m_centre = QPointF(message.centrex(), message.centrey());
    m_scale = message.scale();
    m_verticalExaggeration = message.zexaggeration();
    return true;
}

DBAnimationKey::DBAnimationKey(quint64 position)
    : DBKey(QStringLiteral("animation|%1").arg(position, 10, 10, QLatin1Char('0')))
{
}

bool DBAnimationKey::range(std::string& from, std::string& to)
{
    from = "animation{";
    to = "animation}";
    return true;
}

bool DBAnimationReaderVisitor::visit(std::uint64_t, const std::string&, const std::string& value)
{
    RKXProtoBuffers::AnimationScenario message;
    if (!message.ParseFromString(value))
        return false;
    AnimationDetails details;
    details.readMessage(message.SerializeAsString());
    m_list.push_back(details);
    return true;
}

DBAnimationReader::DBAnimationReader(Model& model, const QString& folderPath, const std::vector<AnimationDetails>&,
    rkBase::AbstractProgress* progress)
    : DBReader(model, folderPath, 0, 2, false, nullptr)
    , m_progress(progress)
{
}

bool DBAnimationReader::loadAnimations()
{
    if (m_progress) {
        if (!m_progress->is_started())
            m_progress->start_progress(true);
        m_progress->set_caption(QStringLiteral("Loading Animation Scenarios"));
        m_progress->set_progress(0);
    }
    m_list = loadAnimations(m_context.m_db);
    return true;
}

std::vector<AnimationDetails> DBAnimationReader::loadAnimations(AbstractKeyValueStore* store)
{
    DBAnimationReaderVisitor visitor;
    if (!store)
        return visitor.m_list;
    std::string from, to;
    DBAnimationKey::range(from, to);
    if (!store->visit(from, to, visitor)) {
        housekeeping::ErrorHandler::instance().message(
            "Animation Tool", "The loading of the scenarios has failed.", QMessageBox::Ok);
        NQUAREX_CHECK_TEXT(false, "false");
    }
    return visitor.m_list;
}

DBAnimationWriter::DBAnimationWriter(
    Model& model, const QString& folderPath, const std::vector<AnimationDetails>& list, const QString& text)
    : DBWriter(model, folderPath, nullptr)
    , m_list(list)
    , m_text(text)
{
}

bool DBAnimationWriter::saveAnimationScenario()
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    // The scenarios are written on their own, without the mark of a document
    // save in progress.
    if (!m_context.model().modelDatabase().projectDB() || !prepareStore(false))
        return false;
    std::string from, to;
    DBAnimationKey::range(from, to);
    m_context.clearRange(from, to);
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        const auto message = m_list[i].writeToMessage();
        DBAnimationKey key(i);
        if (!message || !m_context.writeValue(key, *message))
            return false;
    }
    return true;
}

} // namespace nquarex::model::db
