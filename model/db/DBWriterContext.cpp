#include "model/db/DBWriterContext.h"

#include "base/qt/progress/Wizard.h"
#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBKeyValue.h"
#include "utilities/Colormap.h"
#include "utilities/ColormapKey.h"

#include <google/protobuf/message.h>

#include "DBCommonUtilities.pb.h"

namespace nquarex::model::db {

DBWriterContext::DBWriterContext(Model& model, const QString& folderPath, rkBase::Wizard* wizard)
    : DBAbstractContext(model, folderPath, 2, 0, wizard ? wizard->get_progress() : nullptr)
    , m_wizard(wizard)
{
}

bool DBWriterContext::writeValue(DBKey& key, DBValue& value, const QString&)
{
    NQUAREX_CHECK_TEXT(m_db != nullptr, "m_db");
    if (!m_db)
        return false;
    if (!m_db->writeValue(key, value, static_cast<QDataStream::Version>(dataStreamVersion()))) {
        addError(ErrWriteDatabase, m_db->errMsg());
        return false;
    }
    return true;
}

bool DBWriterContext::writeValue(DBKey& key, const google::protobuf::Message& message)
{
    NQUAREX_CHECK_TEXT(m_db != nullptr, "m_db");
    if (!m_db)
        return false;
    std::string bytes;
    if (!message.SerializeToString(&bytes)) {
        addError(ErrGenerateMessage, QString());
        return false;
    }
    if (!m_db->writeValue(key.data(), bytes)) {
        addError(ErrWriteDatabase, m_db->errMsg());
        return false;
    }
    return true;
}

bool DBWriterContext::clearRange(const std::string& from, const std::string& to)
{
    NQUAREX_CHECK_TEXT(m_db != nullptr, "m_db");
    if (!m_db)
        return false;
    if (!m_db->clearRange(from, to)) {
        addWarning(WarnClearRange,
            QStringLiteral("Failed to clear range '%1' to '%2'").arg(QString::fromStdString(from), QString::fromStdString(to)));
        return false;
    }
    return true;
}


namespace {

// The stored type of a key's attribute: a property index or one of the
// built-in colourings (-4 area and -5 curvature, unlike the stored order).
bool storedColourMapType(int attribute, RKXProtoBuffers::ColourMap::ColourMapType& type)
{
    using CM = RKXProtoBuffers::ColourMap;
    switch (attribute) {
    case -1: type = CM::ELEVATION; return true;
    case -2: type = CM::DIP; return true;
    case -3: type = CM::AZIMUTH; return true;
    case -4: type = CM::AREA; return true;
    case -5: type = CM::CURVATURE; return true;
    case -6: type = CM::CYLINDRICITY; return true;
    case -7: type = CM::THICKNESS; return true;
    default:
        if (attribute < 0)
            return false;
        type = CM::ATTRIBUTE;
        return true;
    }
}

bool storedAttachment(int attachment, RKXProtoBuffers::ColourMap::Attachment& stored)
{
    using CM = RKXProtoBuffers::ColourMap;
    switch (attachment) {
    case 0: stored = CM::VERTEX; return true;
    case 2: stored = CM::FACE; return true;
    case 3: stored = CM::CELL; return true;
    case 4: stored = CM::WELL_LOG; return true;
    case 5: stored = CM::MARKER_DATA; return true;
    case 6: stored = CM::VERTEX_TEXTURED; return true;
    default: return false;
    }
}

} // namespace

bool DBWriterContext::saveColourmap(RKXProtoBuffers::ColourMap* message, const utilities::ColormapKey& key,
    std::shared_ptr<utilities::Colormap> colormap, bool active)
{
    using CM = RKXProtoBuffers::ColourMap;
    if (!colormap || !message)
        return false;
    // Marker-data colour maps came with document version 2.1.
    if (majorVersion == 2 && minorVersion < 1 && key.m_attachment == 5)
        return false;

    CM::ColourMapType type = CM::ELEVATION;
    if (!storedColourMapType(key.m_attribute_id, type)) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
    CM::Attachment attachment = CM::VERTEX;
    if (!storedAttachment(key.m_attachment, attachment)) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }

    message->set_cmtype(type);
    if (type == CM::ATTRIBUTE)
        message->set_attributeid(static_cast<quint32>(key.m_attribute_id));
    message->set_attachment(attachment);
    if (active)
        message->set_active(true);
    if (colormap->reversedVerticalDisplay())
        message->set_reversedverticaldisplay(true);
    if (colormap->transparentNullAttributes())
        message->set_transparentnullattributes(true);

    // The map's numbering is the reverse of the stored one.
    switch (colormap->interpolation()) {
    case RKColormap::Continuous: message->set_interpolation(CM::CONTINUOUS); break;
    case RKColormap::Discrete: message->set_interpolation(CM::DISCRETE); break;
    default: NQUAREX_CHECK_TEXT(false, "false"); break;
    }
    switch (colormap->scale()) {
    case RKColormap::Linear: message->set_scale(CM::LINEAR); break;
    case RKColormap::Logarithmic: message->set_scale(CM::LOGARYTHMIC); break;
    default: NQUAREX_CHECK_TEXT(false, "false"); break;
    }

    for (const auto& stop : *colormap) {
        CM::Data* data = message->add_data();
        data->set_value(stop.first);
        const QColor& colour = stop.second.first;
        data->set_color(colour.name().toStdString());
        if (colour.alphaF() < 1.0)
            data->set_alpha(static_cast<float>(colour.alphaF()));
    }
    return true;
}

} // namespace nquarex::model::db
