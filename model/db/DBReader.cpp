#include "model/db/DBReader.h"

#include "base/core/rkSurveyCoordinates.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/RealVector.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBAttributeEncoders.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBModelBoundingBoxValue.h"
#include "model/db/DBReaderStruct.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "utilities/Colormap.h"
#include "utilities/ColormapKey.h"

#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QMutex>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

namespace nquarex::model::db {

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool parseDocument(const std::shared_ptr<DBValue>& value, const QString& file, QDomDocument& document, bool& found)
{
    found = false;
    if (const auto text = std::dynamic_pointer_cast<DBStringValue>(value)) {
        if (document.setContent(text->value()))
            return found = true;
    }
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    found = true;
    return document.setContent(&source);
}

housekeeping::AbstractDocument* parentDocument(Model& model)
{
    return model.parent_document_exists() ? &model.parent_document() : nullptr;
}

} // namespace

bool setStoredObjectAttribute(AttributeHandler& handler, int index, int systemType,
    const RKXProtoBuffers::Attribute& value, bool documentSettings)
{
    // The document settings take a value whether or not its field is set;
    // the attribute lists of geos and sets need the fields of the type.
    const bool lenient = documentSettings;
    switch (systemType) {
    case 5:
        if (!documentSettings)
            return false;
        [[fallthrough]];
    case 1:
        if (lenient || value.has_booleanvalue())
            handler.set_object_attribute(index, value.booleanvalue());
        return true;
    case 2:
        if (lenient || (value.has_redvalue() && value.has_greenvalue() && value.has_bluevalue()))
            handler.set_object_attribute(index,
                QColor(int(value.redvalue()), int(value.greenvalue()), int(value.bluevalue()), 255));
        return true;
    case 6:
        if (lenient || value.has_integervalue())
            handler.set_object_attribute(index, int(value.integervalue()));
        return true;
    case 8:
        if (lenient || value.has_patternvalue())
            handler.set_object_attribute(
                index, std::make_shared<attribute::Pattern>(patternFromMessage(int(value.patternvalue()))));
        return true;
    case 10:
        if (lenient || value.has_realvalue())
            handler.set_object_attribute(index, value.realvalue());
        return true;
    case 11:
        if (value.has_realvectorx() && value.has_realvectory()) {
            auto vector = std::make_shared<attribute::RealVector2>();
            (*vector)[0] = value.realvectorx();
            (*vector)[1] = value.realvectory();
            handler.set_object_attribute(index, vector);
        }
        return !documentSettings;
    case 12:
        if (value.has_realvectorx() && value.has_realvectory() && value.has_realvectorz()) {
            auto vector = std::make_shared<attribute::RealVector3>();
            (*vector)[0] = value.realvectorx();
            (*vector)[1] = value.realvectory();
            (*vector)[2] = value.realvectorz();
            handler.set_object_attribute(index, vector);
        }
        return !documentSettings;
    case 13:
        if (lenient || value.has_stringvalue())
            handler.set_object_attribute(index, value.stringvalue());
        return true;
    default:
        return false;
    }
}

template<class Message>
bool _loadAttributes(DBReaderContext* context, const Message& message, ModelEntity& entity)
{
    const auto handler = entity.attributes();
    if (!handler)
        return true;
    for (const auto& attribute : message.attribute()) {
        const int stored = int(attribute.attributeid());
        const int index = context->result_property_id(stored);
        if (index == -1) {
            context->addWarning(WarnUnsupportedAttribute, QString());
            continue;
        }
        if (!setStoredObjectAttribute(*handler, index, context->original_property_type(stored), attribute, false)) {
            NQUAREX_CHECK_TEXT(false, "false");
            context->addWarning(WarnUnsupportedAttributeType, QString());
        }
    }
    return true;
}

template bool _loadAttributes<RKXProtoBuffers::Geo>(DBReaderContext*, const RKXProtoBuffers::Geo&, ModelEntity&);
template bool _loadAttributes<RKXProtoBuffers::Set>(DBReaderContext*, const RKXProtoBuffers::Set&, ModelEntity&);

DBReader::DBReader(Model& model, const QString& folderPath, int majorVersion, int minorVersion, bool insert,
    rkBase::AbstractProgress* progress)
    : m_context(model, withSeparator(folderPath), majorVersion, minorVersion, progress, insert)
    , m_ownStore(insert)
{
}

DBReader::~DBReader()
{
    if (m_store)
        m_store->close();
}

quint64 DBReader::numGeos() const
{
    return m_settings ? m_settings->numgeos() : 0;
}

quint64 DBReader::numSets() const
{
    return m_settings ? m_settings->numsets() : 0;
}

bool DBReader::configure(bool allowRepair)
{
    const QString folder = m_context.folderPath();
    ModelDatabase& database = m_context.model().modelDatabase();
    auto openOwn = [this](const QString& path) {
        m_store.reset(KeyValueStoreFactory::create_unmanaged());
        if (!m_store->setup(path, false)) {
            m_context.addError(ErrOpenDatabase, m_store->errMsg());
            m_store.reset();
            return false;
        }
        m_context.m_db = m_store.get();
        return true;
    };
    if (m_ownStore)
        return openOwn(folder + QStringLiteral("db"));
    if (database.projectDB()) {
        m_ownStore = true;
        return openOwn(folder + QStringLiteral("db"));
    }
    database.setupProject(folder, allowRepair);
    m_context.m_db = database.projectDB();
    if (!m_context.m_db) {
        m_context.addError(ErrOpenDatabase, QStringLiteral("LevelDB Initialization Failed"));
        return false;
    }
    return true;
}

bool DBReader::loadDocumentSettings(std::shared_ptr<housekeeping::DataSource> source)
{
    if (!m_context.m_db)
        return false;
    rkBase::AbstractProgress* progress = m_context.progress();
    if (progress)
        progress->set_caption(QStringLiteral("Loading Document Settings"));
    const std::string bytes = m_context.m_db->readValue(DBModelKey::key());
    if (bytes.empty()) {
        m_context.addError(ErrCorruptModelDetails, m_context.m_db->errMsg());
        return false;
    }
    auto settings = std::make_shared<RKXProtoBuffers::Model>();
    if (!settings->ParseFromString(bytes)) {
        m_context.addError(ErrCorruptModelDetails, QStringLiteral("Model message cannot be parsed"));
        return false;
    }
    m_settings = settings;
    if (settings->has_majorversion()) {
        m_context.majorVersion = int(settings->majorversion());
        m_context.minorVersion = settings->has_minorversion() ? int(settings->minorversion()) : 0;
    }
    m_context.addComment(QStringLiteral("Found RKX %1.%2 file").arg(m_context.majorVersion).arg(m_context.minorVersion));
    const float version = float(double(m_context.majorVersion) + double(m_context.minorVersion) / 10.0);
    Model& model = m_context.model();
    model.modelDatabase().setVersion(version);
    if (version > ModelDatabase::defaultVersion())
        m_context.addWarning(WarnNewerFileVersion, QString());
    if (settings->has_lastsaved())
        m_context.addComment(QString::fromStdString(settings->lastsaved()));
    if (!m_context.m_db->readValue(DBSaveInProgressKey::key()).empty())
        m_context.addWarning(WarnPartiallyLoadedObjects,
            QStringLiteral("The last save of this project did not finish; objects saved then may be incomplete"));

    if (source) {
        if (settings->sign() == RKXProtoBuffers::Model::ELEVATION)
            source->z_sign(housekeeping::DataSource::Elevation);
        else if (settings->sign() == RKXProtoBuffers::Model::DEPTH)
            source->z_sign(housekeeping::DataSource::Depth);
        else
            NQUAREX_CHECK_TEXT(false, "false");
        static const int units[] = {0, 1, 2, 3, 5, 9, 6, 7, 8};
        const int stored = int(settings->units());
        if (stored >= 0 && stored <= 8)
            source->z_units(static_cast<housekeeping::DataSource::Units>(units[stored]));
        if (source->inTime())
            m_context.addComment(QStringLiteral("Model is in Time"));
    }

    if (!loadRegistry())
        return false;

    if (const auto handler = model.attributes()) {
        for (const auto& attribute : settings->attribute()) {
            const int stored = int(attribute.attributeid());
            const int index = m_context.result_property_id(stored);
            if (index == -1) {
                m_context.addWarning(
                    WarnUnsupportedAttribute, QStringLiteral("Found unknown attribute id '%1'").arg(stored));
                continue;
            }
            if (!setStoredObjectAttribute(*handler, index, m_context.original_property_type(stored), attribute, true)) {
                NQUAREX_CHECK_TEXT(false, "false");
                m_context.addWarning(WarnUnsupportedAttributeType, QString());
            }
        }
    }

    loadCoordinateSystem();
    if (!loadBoundingBoxes())
        return false;
    const QString journal = m_context.folderPath() + QStringLiteral("journal.txt");
    if (QFile::exists(journal)) {
        if (housekeeping::AbstractDocument* document = parentDocument(model))
            document->journal_read(journal);
        m_context.addComment(QStringLiteral("Document contains a journal file."));
    }
    return true;
}

bool DBReader::loadRegistry()
{
    QDomDocument document;
    bool found = false;
    const bool parsed = parseDocument(m_context.readValue(DBVPropertyToSystemTypeKey(), QDataStream::Qt_4_6),
        m_context.folderPath() + QStringLiteral("PropertyToSystemTypes.xml"), document, found);
    if (!found) {
        m_context.addError(ErrLocateAttributeRegistry, QString());
        return false;
    }
    if (!parsed) {
        m_context.addError(ErrReadAttributeRegistry, QString());
        return false;
    }
    AttributeRegistry& registry = m_context.model().attribute_registry();
    const QDomElement root = document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        if (element.tagName() == QLatin1String("PropertyCategory")) {
            const QString name = element.attribute(QStringLiteral("category_name"));
            if (!registry.getCategory(name))
                continue;
            bool ok = false;
            const int unit = element.attribute(QStringLiteral("category_display_unit")).toInt(&ok);
            if (ok)
                registry.setCategoryDisplayUnit(name, unit);
            const int precision = element.attribute(QStringLiteral("category_precision")).toInt(&ok);
            if (ok)
                registry.setCategoryPrecision(name, precision);
        } else if (element.tagName() == QLatin1String("PropertyType")) {
            const int id = element.attribute(QStringLiteral("id")).toInt();
            const std::string name = element.attribute(QStringLiteral("property_type")).toStdString();
            const std::string systemType = element.attribute(QStringLiteral("system_type")).toStdString();
            const std::uint32_t flag = element.attribute(QStringLiteral("flag")).toUInt();
            const std::string category = element.attribute(QStringLiteral("category")).toStdString();
            const QColor colour(element.attribute(QStringLiteral("r")).toInt(),
                element.attribute(QStringLiteral("g")).toInt(), element.attribute(QStringLiteral("b")).toInt());
            const QString precisionText = element.attribute(QStringLiteral("precision"));
            const bool known = registry.property_index(name) != -1;
            if (!known) {
                registry.insert_property(id, name, systemType, flag, colour, category,
                    precisionText.isEmpty() ? -1 : precisionText.toInt(), -1);
            }
            const int index = registry.property_index(name);
            if (index == -1)
                continue;
            m_context.register_property(index, id, rkBase::UnitRegistry::system_type_id(systemType));
            registry.set_property_color(name, colour);
            if (!precisionText.isEmpty())
                registry.set_property_precision(name, precisionText.toInt());
            registry.set_property_precisionEditable(
                name, element.attribute(QStringLiteral("precision_editable")).toInt() != 0);
            registry.set_property_unitEditable(name, element.attribute(QStringLiteral("unit_editable")).toInt() != 0);
            if (known)
                continue;
            for (QDomElement constrained = element.firstChildElement(QStringLiteral("ConstrainedValues"));
                 !constrained.isNull(); constrained = constrained.nextSiblingElement(QStringLiteral("ConstrainedValues"))) {
                for (QDomElement c = constrained.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
                    registry.add_constraint(index, QVariant(c.attribute(QStringLiteral("key"))),
                        QVariant(c.attribute(QStringLiteral("value"))));
            }
        }
    }
    return true;
}

bool DBReader::loadCoordinateSystem()
{
    const auto value = std::dynamic_pointer_cast<DBStringValue>(m_context.readValue(DBWKTKey(), QDataStream::Qt_4_6));
    if (!value)
        return true;
    const QString stored = value->value();
    housekeeping::AbstractDocument* document = parentDocument(m_context.model());
    if (m_ownStore && document) {
        const rkBase::RKCoordinateSystem current = document->coordinate_system();
        const QString wkt = QString::fromStdString(current.wkt());
        if (wkt != QLatin1String("Undefined")) {
            if (stored != wkt) {
                m_context.addComment(QStringLiteral("Found coordinate system:\n %1").arg(stored));
                m_context.addComment(QStringLiteral("<font color=\"red\">Inserted file has different coordinate "
                                                    "system to current document, and has been ignored.</font>"));
                m_context.addComment(QStringLiteral(
                    "<font color=\"red\">To transform objects to the document coordinate system, open file in a "
                    "separate document, then copy and paste the objects to the current document.</font>"));
            } else {
                m_context.addComment(QStringLiteral("Inserted file has same coordinate system as the current document."));
            }
            return true;
        }
    }
    m_coordinateSystem = stored;
    m_context.addComment(QStringLiteral("Found coordinate system:\n %1").arg(stored));
    if (stored.toLower() != QLatin1String("undefined") && document) {
        const rkBase::RKCoordinateSystem system(stored.toStdString());
        if (system.wkt() == "Undefined" || !document->set_coordinate_system(system, false))
            m_context.addComment(QStringLiteral("Coordinate system parameters not valid, coordinate system is undefined."));
    }
    return true;
}

bool DBReader::loadBoundingBoxes()
{
    Model& model = m_context.model();
    const auto value = std::dynamic_pointer_cast<DBModelBoundingBoxValue>(
        m_context.readValue(DBModelBBoxKey(), QDataStream::Qt_4_6));
    if (value) {
        if (m_ownStore) {
            model.bounding_box_invalid();
            model.guideLines().setGuideLinesNeedRebuilding(true);
            model.bounding_box();
        } else {
            model.set_bounding_box(value->box());
            model.set_user_defined_bounding_box(true);
            if (const auto second = std::dynamic_pointer_cast<DBModelBoundingBox2Value>(value)) {
                m_context.setBboxAllowResize(second->allowExpand());
                m_context.setBboxRoundExtents(second->expandToRoundedExtents());
            }
        }
    }
    if (!loadSurveyCoordinates())
        return false;

    class SurveyBoxes : public KeyValueStoreVisitor
    {
    public:
        SurveyBoxes(Model& model, int version) : m_model(model), m_version(version) { }
        bool visit(std::uint64_t, const std::string&, const std::string& bytes) override
        {
            if (!m_cleared) {
                m_model.clear_survey_bounding_boxes();
                m_cleared = true;
            }
            const QByteArray raw = QByteArray::fromStdString(bytes);
            const auto box = std::dynamic_pointer_cast<DBModelBoundingBoxValue>(
                DBValue::unserialize(&raw, static_cast<QDataStream::Version>(m_version)));
            if (box) {
                BoundingBox<double> copy = box->box();
                m_model.add_survey_bounding_box(copy);
                m_added = true;
            }
            return true;
        }
        bool m_added = false;

    private:
        Model& m_model;
        int m_version;
        bool m_cleared = false;
    } boxes(model, m_context.dataStreamVersion());
    std::string from, to;
    DBSurveyBoxKey::range(from, to);
    m_context.m_db->visit(from, to, boxes);
    model.set_user_defined_survey_bounding_box(boxes.m_added);
    if (boxes.m_added)
        model.set_active_survey_bounding_box(model.active_survey_coordinate_index());
    return true;
}

bool DBReader::loadSurveyCoordinates()
{
    QDomDocument document;
    bool found = false;
    const bool parsed = parseDocument(m_context.readValue(DBSurveryCoordinatesKey(), QDataStream::Qt_4_6),
        m_context.folderPath() + QStringLiteral("SurveyCoordinates.xml"), document, found);
    if (!found)
        return true;
    if (!parsed) {
        m_context.addError(ErrLoadSurveyCoordinates, QString());
        return false;
    }
    Model& model = m_context.model();
    int number = 0;
    for (QDomElement survey = document.documentElement().firstChildElement(QStringLiteral("Survey"));
         !survey.isNull(); survey = survey.nextSiblingElement(QStringLiteral("Survey"))) {
        const QDomNodeList children = survey.childNodes();
        if (children.size() != 3)
            continue;
        rkSurveyCoordinates coordinates;
        coordinates.setName(survey.attribute(QStringLiteral("name")).toStdString());
        for (int j = 0; j < 3; ++j) {
            const QDomElement point = children.at(j).toElement();
            const double x = point.attribute(QStringLiteral("x")).toDouble();
            const double y = point.attribute(QStringLiteral("y")).toDouble();
            const double line = point.attribute(QStringLiteral("LineNum")).toDouble();
            const double trace = point.attribute(QStringLiteral("TraceNum")).toDouble();
            if (j == 0)
                coordinates.SetOne(line, trace, x, y);
            else if (j == 1)
                coordinates.SetTwo(line, trace, x, y);
            else
                coordinates.SetThree(line, trace, x, y);
        }
        coordinates.CalculateTransMatrices();
        model.add_survey_coordinates(coordinates);
        if (survey.attribute(QStringLiteral("active")) == QLatin1String("1"))
            model.set_active_survey_coordinate(number);
        ++number;
    }
    return true;
}

bool DBReader::loadGeos()
{
    if (!m_context.m_db)
        return false;
    rkBase::AbstractProgress* progress = m_context.progress();
    if (progress)
        progress->set_caption(QStringLiteral("Loading Objects"));
    std::string from, to;
    DBGeoKey::range(from, to);
    if (!housekeeping::ApplicationManager::const_instance().useMultiThreading()) {
        LoadGeoStruct loader(this);
        return m_context.m_db->visit(from, to, loader);
    }

    // One pool job per record, never more than the pool has free threads.
    class ParallelLoad : public KeyValueStoreVisitor
    {
    public:
        explicit ParallelLoad(DBReader* reader) : m_reader(reader) { }
        bool visit(std::uint64_t index, const std::string& key, const std::string& value) override
        {
            {
                QMutexLocker lock(&m_mutex);
                ++m_running;
            }
            QRunnable* job = QRunnable::create([this, key, value]() {
                if (!cancelled() && m_ok.load()) {
                    LoadGeoStruct loader(m_reader);
                    if (!loader(key, value).ok)
                        m_ok.store(false);
                }
                QMutexLocker lock(&m_mutex);
                if (--m_running == 0)
                    m_done.wakeAll();
            });
            while (!QThreadPool::globalInstance()->tryStart(job))
                QThread::yieldCurrentThread();
            if (cancelled() || !m_ok.load())
                return false;
            if (m_reader->numGeos() != 0 && m_reader->context().progress())
                m_reader->context().progress()->set_progress(
                    int(double(index) / double(m_reader->numGeos()) * 100.0));
            return true;
        }
        void wait()
        {
            QMutexLocker lock(&m_mutex);
            while (m_running != 0)
                m_done.wait(&m_mutex);
        }
        bool cancelled() const
        {
            return m_reader->context().progress() && m_reader->context().progress()->is_cancelled();
        }

    private:
        DBReader* m_reader;
        QMutex m_mutex;
        QWaitCondition m_done;
        int m_running = 0;
        std::atomic<bool> m_ok {true};
    } load(this);
    m_context.m_db->visit(from, to, load);
    load.wait();
    return !load.cancelled();
}

bool DBReader::loadSets()
{
    rkBase::AbstractProgress* progress = m_context.progress();
    if (progress) {
        progress->set_caption(QStringLiteral("Loading Sets"));
        progress->set_progress(0);
    }

    class SetLoader : public KeyValueStoreVisitor
    {
    public:
        explicit SetLoader(DBReader& reader) : m_reader(reader) { }
        bool visit(std::uint64_t index, const std::string&, const std::string& value) override
        {
            DBReaderContext& context = m_reader.context();
            Model& model = context.model();
            RKXProtoBuffers::Set message;
            if (!message.ParseFromString(value)) {
                context.addError(ErrLoadSetDetails, QString());
                return true;
            }
            if (message.settype() == "Section" && message.geoid_size() == 0) {
                context.addComment(QStringLiteral("Ignoring Section '%1', it has no objects")
                                       .arg(QString::fromStdString(message.setname())));
                return true;
            }
            const GeoId stored = GeoIdFromInteger(message.setid());
            std::shared_ptr<Set> set;
            if (!model.findGeo(stored) && !model.geosets().exists(stored))
                set = model.geosets().create(stored, message.setname(), message.settype());
            if (!set)
                set = model.geosets().create(message.setname(), message.settype(), GeoId::null());
            if (!set)
                return true;
            context.register_set_id(stored, set->id());
            if (message.has_parentsetid() && message.parentsetid() != 0)
                context.register_parent_set_id(set->id(), GeoIdFromInteger(message.parentsetid()));
            _loadAttributes(&context, message, *set);
            for (const auto member : message.geoid()) {
                const GeoId id = context.valid_id(GeoIdFromInteger(member));
                if (id != GeoId::null())
                    set->insert(id, nullptr);
            }
            rkBase::AbstractProgress* progress = context.progress();
            if (progress && m_reader.numSets() != 0)
                progress->set_progress(int(double(index) / double(m_reader.numSets()) * 100.0));
            return !(progress && progress->is_cancelled());
        }

    private:
        DBReader& m_reader;
    } loader(*this);
    std::string from, to;
    DBSetKey::range(from, to);
    const bool ok = m_context.m_db->visit(from, to, loader);
    if (!ok || (progress && progress->is_cancelled()))
        return false;
    m_context.setParentSets();
    loadGuideLineSets();
    return loadCubes();
}

bool DBReader::loadGuideLineSets()
{
    class Loader : public KeyValueStoreVisitor
    {
    public:
        explicit Loader(DBReaderContext& context) : m_context(context) { }
        bool visit(std::uint64_t, const std::string&, const std::string& value) override
        {
            RKXProtoBuffers::Set message;
            if (!message.ParseFromString(value)) {
                m_context.addError(ErrLoadSetDetails, QString());
                return true;
            }
            Model& model = m_context.model();
            const GeoId stored = GeoIdFromInteger(message.setid());
            std::shared_ptr<Set> set;
            if (!model.findGeo(stored) && !model.guideLines().exists(stored))
                set = model.guideLines().create(stored, message.setname(), message.settype());
            if (!set)
                set = model.guideLines().create(message.setname(), message.settype(), GeoId::null());
            if (!set)
                return true;
            if (message.has_parentsetid() && message.parentsetid() != 0)
                set->setParentSet(GeoIdFromInteger(message.parentsetid()));
            _loadAttributes(&m_context, message, *set);
            for (const auto member : message.geoid()) {
                const GeoId id = m_context.valid_id(GeoIdFromInteger(member));
                if (id != GeoId::null())
                    set->insert(id, nullptr);
            }
            return !(m_context.progress() && m_context.progress()->is_cancelled());
        }

    private:
        DBReaderContext& m_context;
    } loader(m_context);
    std::string from, to;
    DBGuideLineSetKey::range(from, to);
    return m_context.m_db->visit(from, to, loader);
}

bool DBReader::loadCubes()
{
    rkBase::AbstractProgress* progress = m_context.progress();
    if (progress) {
        progress->set_caption(QStringLiteral("Loading Cubes"));
        progress->set_progress(99);
    }
    class Loader : public KeyValueStoreVisitor
    {
    public:
        Loader(DBReader& reader, DBReaderContext& context) : m_reader(reader), m_context(context) { }
        bool visit(std::uint64_t, const std::string&, const std::string& value) override
        {
            RKXProtoBuffers::Cube message;
            if (!message.ParseFromString(value)) {
                m_context.addError(ErrLoadCubeDetails, QString());
                return false;
            }
            Model& model = m_context.model();
            const auto& details = message.setdetails();
            auto cube = std::make_shared<SegyCube>();
            const GeoId stored = GeoIdFromInteger(details.setid());
            // The id is settled before the model owns the cube.
            cube->setId(!model.findGeo(stored) && !model.seismic_cubes().exists(stored) ? stored
                                                                                      : model.createUniqueId());
            // The name is an object attribute: the cube needs the model's
            // registry before it can hold one.
            cube->setOwner(&model);
            cube->setName(details.setname());
            if (!model.seismic_cubes().addSegyCube(cube, nullptr))
                return true;
            _loadAttributes(&m_context, details, *cube);
            for (const auto member : details.geoid()) {
                const GeoId id = m_context.valid_id(GeoIdFromInteger(member));
                if (id != GeoId::null())
                    cube->insert(id, nullptr);
            }
            if (message.has_colourmap()) {
                std::shared_ptr<utilities::Colormap> colours;
                utilities::ColormapKey key;
                bool active = false;
                if (m_reader.loadColourmap(message.colourmap(), colours, key, active))
                    cube->colorMap(colours);
            }
            return !(m_context.progress() && m_context.progress()->is_cancelled());
        }

    private:
        DBReader& m_reader;
        DBReaderContext& m_context;
    } loader(*this, m_context);
    std::string from, to;
    DBCubeKey::range(from, to);
    return m_context.m_db->visit(from, to, loader);
}

bool DBReader::loadConnections()
{
    if (m_context.progress()) {
        m_context.progress()->set_caption(QStringLiteral("Loading Connections"));
        m_context.progress()->set_progress(99);
    }
    // The connection manager keeps no stored connections yet.
    return true;
}

bool DBReader::finalize(bool, std::shared_ptr<housekeeping::DataSource>)
{
    m_context.mergeSymbolDatabase();
    const QString legacy = m_context.folderPath() + QStringLiteral("main.db3");
    if (QFile::exists(legacy)) {
        if (m_ownStore)
            m_context.model().mergeDatabase(legacy);
        m_context.addWarning(WarnProjectionLinksDiscarded, QString());
    }
    if (m_ownStore) {
        if (m_store)
            m_store->close();
        m_store.reset();
        m_context.m_db = nullptr;
    } else if (!m_context.propertyRemapped()) {
        m_context.model().modelDatabase().clearWorkData();
    }
    return true;
}


bool DBReader::loadColourmap(const RKXProtoBuffers::ColourMap& message, std::shared_ptr<utilities::Colormap>& colormap,
    utilities::ColormapKey& key, bool& active)
{
    using CM = RKXProtoBuffers::ColourMap;
    colormap = std::make_shared<utilities::Colormap>();

    switch (message.cmtype()) {
    case CM::ATTRIBUTE: {
        const int mapped = message.has_attributeid()
            ? m_context.result_property_id(static_cast<int>(message.attributeid()))
            : -1;
        if (mapped < 0) {
            NQUAREX_CHECK_TEXT(false, "attribute colour map without a known attribute id");
            m_context.addError(ErrLoadColourmapDetails, QString());
            return false;
        }
        key.m_attribute_id = mapped;
        break;
    }
    case CM::ELEVATION: key.m_attribute_id = -1; break;
    case CM::DIP: key.m_attribute_id = -2; break;
    case CM::AZIMUTH: key.m_attribute_id = -3; break;
    case CM::CURVATURE: key.m_attribute_id = -5; break;
    case CM::AREA: key.m_attribute_id = -4; break;
    case CM::CYLINDRICITY: key.m_attribute_id = -6; break;
    case CM::THICKNESS: key.m_attribute_id = -7; break;
    default: NQUAREX_CHECK_TEXT(false, "known colour map type"); break;
    }

    int attachment = 0;
    switch (message.attachment()) {
    case CM::VERTEX: attachment = 0; break;
    case CM::FACE: attachment = 2; break;
    case CM::CELL: attachment = 3; break;
    case CM::WELL_LOG: attachment = 4; break;
    case CM::VERTEX_TEXTURED: attachment = 6; break;
    case CM::MARKER_DATA: attachment = 5; break;
    default: NQUAREX_CHECK_TEXT(false, "known colour map attachment"); break;
    }
    key.m_attachment = attachment;
    colormap->attachment(static_cast<utilities::Colormap::Attachment>(attachment));

    // The map's numbering is the reverse of the stored one.
    switch (message.interpolation()) {
    case CM::DISCRETE: colormap->set_interpolation(RKColormap::Discrete); break;
    case CM::CONTINUOUS: colormap->set_interpolation(RKColormap::Continuous); break;
    default: NQUAREX_CHECK_TEXT(false, "known colour map interpolation"); break;
    }
    switch (message.scale()) {
    case CM::LINEAR: colormap->set_scale(RKColormap::Linear); break;
    case CM::LOGARYTHMIC: colormap->set_scale(RKColormap::Logarithmic); break;
    default: NQUAREX_CHECK_TEXT(false, "known colour map scale"); break;
    }

    for (const CM::Data& data : message.data()) {
        QColor colour(QString::fromStdString(data.color()));
        if (data.has_alpha())
            colour.setAlphaF(static_cast<qreal>(data.alpha()));
        colormap->insert(data.value(), colour);
    }

    active = message.active();
    colormap->setReversedVerticalDisplay(message.reversedverticaldisplay());
    colormap->setTransparentNullAttributes(message.transparentnullattributes());
    return true;
}

} // namespace nquarex::model::db
