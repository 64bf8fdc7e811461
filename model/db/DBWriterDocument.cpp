#include "model/db/DBWriter.h"

#include "base/core/rkSurveyCoordinates.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/product/rkProductInfo.h"
#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBAttributeEncoders.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBModelBoundingBoxValue.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "utilities/ColormapKey.h"
#include "utilities/Utilities.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace nquarex::model::db {

namespace {

using ModelMessage = RKXProtoBuffers::Model;

ModelMessage::Units storedUnits(int units)
{
    switch (units) {
    case 0:
        return ModelMessage::INCHES;
    case 1:
        return ModelMessage::METRES;
    case 2:
        return ModelMessage::FEET;
    case 3:
        return ModelMessage::MILES;
    case 5:
        return ModelMessage::KILOMETRES;
    case 6:
        return ModelMessage::SECONDS;
    case 7:
        return ModelMessage::MILLISECONDS;
    case 8:
        return ModelMessage::USER_DEFINED;
    case 9:
        return ModelMessage::DECIMETRES;
    default:
        NQUAREX_CHECK_TEXT(false, "false");
        return ModelMessage::METRES;
    }
}

housekeeping::AbstractDocument* parentDocument(Model& model)
{
    return model.parent_document_exists() ? &model.parent_document() : nullptr;
}

// A box is set when its maximum corner is not below its minimum one.
bool boxSet(const BoundingBox<double>& box)
{
    if (box.max.x() != box.min.x())
        return box.max.x() > box.min.x();
    if (box.max.y() != box.min.y())
        return box.max.y() > box.min.y();
    return box.max.z() >= box.min.z();
}

template<class SetLike>
bool fillSet(DBWriterContext& context, const SetLike& set, RKXProtoBuffers::Set& message,
    const std::function<bool(const GeoId&)>& admitted)
{
    if (const auto handler = set.attributes())
        saveObjectAttributes(context.model().attribute_registry(), *handler, message.mutable_attribute());
    message.set_setid(set.id().getId());
    message.set_setname(set.name());
    message.set_settype(set.type());
    for (const GeoId& member : set.getMembers()) {
        if (admitted(member))
            message.add_geoid(member.getId());
    }
    return true;
}

// A set is written under a restriction only when it has a restricted member.
bool restrictedAway(const DBWriterContext& context, const Set& set)
{
    if (context.m_restrictedGeos.empty())
        return false;
    for (const GeoId& member : set.getMembers()) {
        if (context.m_restrictedGeos.count(member))
            return false;
    }
    return true;
}

} // namespace

bool DBWriter::saveDocumentSettings()
{
    Model& model = m_context.model();
    ModelMessage message;
    std::shared_ptr<housekeeping::DataSource> source;
    housekeeping::AbstractDocument* document = parentDocument(model);
    if (document)
        source = document->datasource();
    if (source) {
        message.set_units(storedUnits(source->z_units()));
        const int sign = source->z_sign();
        if (sign == 128) {
            message.set_sign(ModelMessage::DEPTH);
        } else {
            NQUAREX_CHECK_TEXT(sign == 64, "false");
            message.set_sign(ModelMessage::ELEVATION);
        }
    } else {
        message.set_units(ModelMessage::METRES);
        message.set_sign(ModelMessage::ELEVATION);
    }
    message.set_numgeos(model.size());
    message.set_numsets(model.geosets().size());
    if (const auto handler = model.attributes())
        saveObjectAttributes(model.attribute_registry(), *handler, message.mutable_attribute());
    const rkBase::rkProductInfo& product = rkBase::rkProductInfo::const_instance();
    message.set_lastsaved(QStringLiteral("Last saved on %1 by %2 using %3 bld %4")
                              .arg(QDateTime::currentDateTime().toString(Qt::ISODate),
                                  QString::fromStdString(utilities::user_name()),
                                  QString::fromStdString(product.marketing_name()),
                                  QString::fromStdString(product.build_number()))
                              .toStdString());
    message.set_majorversion(static_cast<quint32>(m_context.majorVersion));
    message.set_minorversion(static_cast<quint32>(m_context.minorVersion));
    DBModelKey key;
    bool ok = m_context.writeValue(key, message);

    if (!saveRegistry() || !saveCoordinateSystem() || !saveSurveyCoordinates() || !saveBoundingBoxes())
        return false;

    if (document && document->journal()) {
        const QString path = m_context.folderPath() + QStringLiteral("journal.txt");
        if (!document->journal_write(path)) {
            m_context.addError(ErrSaveJournal, QStringLiteral("Failed to save journal to '%1'").arg(path));
            return false;
        }
    }
    return ok;
}

bool DBWriter::saveRegistry()
{
    const AttributeRegistry& registry = m_context.model().attribute_registry();
    QDomDocument document(QStringLiteral("PropertyToSystemTypes"));
    QDomElement root = document.createElement(QStringLiteral("PropertyToSystemTypes"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    document.appendChild(root);

    for (auto it = registry.categories_begin(); it != registry.categories_end(); ++it) {
        const auto& manager = it->second;
        if (!manager)
            continue;
        QDomElement category = document.createElement(QStringLiteral("PropertyCategory"));
        category.setAttribute(QStringLiteral("category_name"), QString::fromStdString(it->first));
        category.setAttribute(QStringLiteral("category_type"), QString::fromStdString(manager->key()));
        category.setAttribute(QStringLiteral("model_unit"), manager->getModelUnitName());
        category.setAttribute(QStringLiteral("category_display_unit"), manager->displayUnit());
        category.setAttribute(QStringLiteral("category_precision"), manager->precision());
        root.appendChild(category);
    }

    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        const rkBase::UnitRegistry::AttributeInfo& info = registry.property_info(it);
        std::string systemType = info.system_type;
        if (systemType == "MappedImage" || systemType == "VertexDisplay" || systemType == "Dip")
            continue;
        if (systemType == "Flag")
            systemType = "Boolean";
        QDomElement property = document.createElement(QStringLiteral("PropertyType"));
        property.setAttribute(QStringLiteral("id"), it->second);
        property.setAttribute(QStringLiteral("property_type"), QString::fromStdString(registry.property_name(it->second)));
        property.setAttribute(QStringLiteral("system_type"), QString::fromStdString(systemType));
        property.setAttribute(QStringLiteral("flag"), static_cast<uint>(registry.usage_flag(it)));
        if (!info.category.empty())
            property.setAttribute(QStringLiteral("category"), QString::fromStdString(info.category));
        const QString unitTag = info.display_unit_tag;
        if (!unitTag.isEmpty())
            property.setAttribute(QStringLiteral("unitTag"), unitTag);
        property.setAttribute(QStringLiteral("r"), info.color.red());
        property.setAttribute(QStringLiteral("g"), info.color.green());
        property.setAttribute(QStringLiteral("b"), info.color.blue());
        property.setAttribute(QStringLiteral("precision"), info.precision);
        property.setAttribute(QStringLiteral("precision_editable"), info.precisionEditable ? 1 : 0);
        property.setAttribute(QStringLiteral("unit_editable"), info.unitEditable ? 1 : 0);
        if (info.hasConstraints()) {
            QDomElement constrained = document.createElement(QStringLiteral("ConstrainedValues"));
            for (const auto& c : info.constraints) {
                QDomElement constraint = document.createElement(QStringLiteral("Constraint"));
                constraint.setAttribute(QStringLiteral("key"), c.key.toString());
                constraint.setAttribute(QStringLiteral("value"), c.value.toString());
                constrained.appendChild(constraint);
            }
            property.appendChild(constrained);
        }
        root.appendChild(property);
    }

    DBVPropertyToSystemTypeKey key;
    DBStringValue value(document.toString(1));
    return m_context.writeValue(key, value);
}

bool DBWriter::saveCoordinateSystem()
{
    QString text;
    if (housekeeping::AbstractDocument* document = parentDocument(m_context.model()))
        text = QString::fromStdString(document->coordinate_system().wkt());
    if (text.isEmpty() || text == QLatin1String("unknown"))
        text = QStringLiteral("Undefined");
    DBWKTKey key;
    DBStringValue value(text);
    if (!m_context.writeValue(key, value))
        return false;
    // The side copy must not claim a coordinate system the save did not
    // write: a failed file fails the step.
    // A store without a project folder (one held in memory) has no place for
    // the side copy; it must not land in the process's working folder.
    const QString folder = m_context.model().modelDatabase().projectPath();
    if (folder.isEmpty())
        return true;
    const QString path = folder + QStringLiteral("wkt.txt");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        m_context.addError(ErrDataFileWrite, QStringLiteral("Failed to write '%1'").arg(path));
        return false;
    }
    return true;
}

QString DBWriter::saveSurveyCoordinates(const std::vector<rkSurveyCoordinates>& surveys, int activeIndex)
{
    QDomDocument document(QStringLiteral("SurveyCoordinates"));
    QDomElement root = document.createElement(QStringLiteral("SurveyCoordinates"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    document.appendChild(root);
    for (std::size_t j = 0; j < surveys.size(); ++j) {
        const rkSurveyCoordinates& survey = surveys[j];
        if (!survey.Valid())
            continue;
        QDomElement element = document.createElement(QStringLiteral("Survey"));
        element.setAttribute(QStringLiteral("active"), int(j) == activeIndex ? 1 : 0);
        element.setAttribute(QStringLiteral("name"), QString::fromStdString(survey.name()));
        for (int p = 0; p < 3; ++p) {
            const rkSurveyPoint& point = survey.SurveyPoint(p);
            QDomElement node = document.createElement(QStringLiteral("SurveyPoint"));
            node.setAttribute(QStringLiteral("LineNum"), point.inlineNumber);
            node.setAttribute(QStringLiteral("TraceNum"), point.xlineNumber);
            node.setAttribute(QStringLiteral("x"), point.x);
            node.setAttribute(QStringLiteral("y"), point.y);
            element.appendChild(node);
        }
        root.appendChild(element);
    }
    return document.toString(1);
}

bool DBWriter::saveSurveyCoordinates()
{
    Model& model = m_context.model();
    DBSurveryCoordinatesKey key;
    DBStringValue value(saveSurveyCoordinates(model.survey_coordinate_sets(), model.active_survey_coordinate_index()));
    return m_context.writeValue(key, value);
}

bool DBWriter::saveBoundingBoxes()
{
    Model& model = m_context.model();
    DBModelBBoxKey key;
    DBModelBoundingBox2Value value(
        model.bounding_box(), model.allow_bbox_to_expand(), model.expand_bbox_to_rounded_extents());
    m_context.writeValue(key, value);
    std::string from, to;
    DBSurveyBoxKey::range(from, to);
    m_context.clearRange(from, to);
    const auto& boxes = model.survey_bounding_boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxSet(boxes[i]))
            continue;
        DBSurveyBoxKey boxKey(static_cast<int>(i));
        DBModelBoundingBoxValue boxValue(boxes[i]);
        m_context.writeValue(boxKey, boxValue);
    }
    return true;
}

bool DBWriter::saveSets()
{
    Model& model = m_context.model();
    if (m_context.progress())
        m_context.progress()->set_caption(QStringLiteral("Saving Sets"));
    std::string from, to;
    DBSetKey::range(from, to);
    m_context.clearRange(from, to);
    for (const auto& entry : model.geosets()) {
        const std::shared_ptr<Set>& set = entry.second;
        if (!set || restrictedAway(m_context, *set))
            continue;
        RKXProtoBuffers::Set message;
        const bool surface = set->type() == "Surface";
        const bool horizon = set->isHorizonSet();
        const bool section = set->type() == "Section";
        fillSet(m_context, *set, message, [&](const GeoId& id) {
            const std::shared_ptr<Geo> geo = model.findGeo(id);
            if (!geo)
                return false;
            if (!m_context.m_restrictedGeos.empty() && m_context.m_restrictedGeos.count(id) == 0)
                return false;
            if (surface && !geo->surfaceName().empty() && geo->surfaceName() != set->name())
                return false;
            if (horizon) {
                if (const auto owner = geo->horizon(); owner && owner->name() != set->name())
                    return false;
            }
            if (section) {
                if (const auto owner = geo->section(); owner && owner->name() != set->name())
                    return false;
            }
            return true;
        });
        message.set_parentsetid(set->parentSetId().getId());
        DBSetKey key(set->id());
        m_context.writeValue(key, message);
    }
    return true;
}

bool DBWriter::saveGuideLineSets()
{
    Model& model = m_context.model();
    if (model.guideLines().empty())
        return true;
    std::string from, to;
    DBGuideLineSetKey::range(from, to);
    m_context.clearRange(from, to);
    for (const auto& entry : model.guideLines()) {
        const std::shared_ptr<Set>& set = entry.second;
        if (!set || restrictedAway(m_context, *set))
            continue;
        RKXProtoBuffers::Set message;
        fillSet(m_context, *set, message, [&](const GeoId& id) {
            return model.findGeo(id)
                && (m_context.m_restrictedGeos.empty() || m_context.m_restrictedGeos.count(id) != 0);
        });
        message.set_parentsetid(set->parentSetId().getId());
        DBGuideLineSetKey key(set->id());
        m_context.writeValue(key, message);
    }
    return true;
}

bool DBWriter::saveCubes()
{
    Model& model = m_context.model();
    if (model.seismic_cubes().empty())
        return true;
    if (m_context.progress())
        m_context.progress()->set_caption(QStringLiteral("Saving Cubes"));
    std::string from, to;
    DBCubeKey::range(from, to);
    m_context.clearRange(from, to);
    for (const auto& entry : model.seismic_cubes()) {
        const auto cube = std::dynamic_pointer_cast<SegyCube>(entry.second);
        if (!cube || restrictedAway(m_context, *cube))
            continue;
        RKXProtoBuffers::Cube message;
        message.set_bboxmaxz(0);
        message.set_bboxminz(0);
        RKXProtoBuffers::Set* details = message.mutable_setdetails();
        fillSet(m_context, *cube, *details, [&](const GeoId& id) {
            return model.findGeo(id)
                && (m_context.m_restrictedGeos.empty() || m_context.m_restrictedGeos.count(id) != 0);
        });
        details->set_settype(cube->type());
        // Only a map of the cube's own: the default one is rebuilt on load.
        if (cube->colormapped())
            m_context.saveColourmap(
                message.mutable_colourmap(), utilities::ColormapKey(0, 0), cube->colorMap(), true);
        DBCubeKey key(cube->id());
        m_context.writeValue(key, message);
    }
    return true;
}

} // namespace nquarex::model::db
