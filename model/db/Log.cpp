#include "model/db/Log.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractCommand.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandMessage.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "utilities/Utilities.h"

#include <QDateTime>
#include <QSettings>

#include "DBUtilities.pb.h"

namespace nquarex::model {

const char* const Log::markerKey = "log9999";
const char* const Log::firstKey = "log0000";

namespace {

const char* const kLevelSetting = "logLevel";
// The document message of a finished save.
constexpr int kDocumentSaved = 3;

bool toStored(Log::LogMessageType type, RKXProtoBuffers::LogEntry::EntryType& stored)
{
    switch (type) {
    case Log::eLogInformation: stored = RKXProtoBuffers::LogEntry::LOG_INFORMATION; return true;
    case Log::eLogError: stored = RKXProtoBuffers::LogEntry::LOG_ERROR; return true;
    case Log::eLogDocumentSave: stored = RKXProtoBuffers::LogEntry::LOG_DOCUMENTSAVE; return true;
    case Log::eLogDocumentChange: stored = RKXProtoBuffers::LogEntry::LOG_DOCUMENTCHANGE; return true;
    case Log::eLogCommand: stored = RKXProtoBuffers::LogEntry::LOG_COMMAND; return true;
    case Log::eLogUnknown: stored = RKXProtoBuffers::LogEntry::LOG_UNKNOWN; return true;
    }
    return false;
}

Log::LogMessageType fromStored(int stored)
{
    switch (stored) {
    case RKXProtoBuffers::LogEntry::LOG_INFORMATION: return Log::eLogInformation;
    case RKXProtoBuffers::LogEntry::LOG_ERROR: return Log::eLogError;
    case RKXProtoBuffers::LogEntry::LOG_DOCUMENTSAVE: return Log::eLogDocumentSave;
    case RKXProtoBuffers::LogEntry::LOG_COMMAND: return Log::eLogCommand;
    case RKXProtoBuffers::LogEntry::LOG_UNKNOWN: return Log::eLogUnknown;
    case RKXProtoBuffers::LogEntry::LOG_DOCUMENTCHANGE: return Log::eLogDocumentChange;
    default:
        NQUAREX_CHECK_TEXT(false, "false");
        return Log::eLogUnknown;
    }
}

std::string entryKey(const QDateTime& when)
{
    return "log" + when.toString(QStringLiteral("yyyyMMddhhmmsszzz")).toStdString();
}

} // namespace

Log::Log(Model* owner)
    : m_owner(owner)
{
    const int level = QSettings().value(QLatin1String(kLevelSetting), int(LogLevelNormal)).toInt();
    m_logLevel = static_cast<LogLevel>(level);
}

Log::~Log()
{
    pause();
}

AbstractKeyValueStore* Log::store() const
{
    if (!m_owner)
        return nullptr;
    auto* database = const_cast<Model*>(m_owner)->modelDatabase().projectDB();
    return database && database->isOpen() ? database : nullptr;
}

bool Log::ownDocument(const housekeeping::DocumentId& id) const
{
    return m_owner && id == m_owner->id();
}

void Log::setup()
{
    if (AbstractKeyValueStore* db = store()) {
        db->writeValue(markerKey, "marker");
        resume();
    } else {
        pause();
    }
}

void Log::shutdown()
{
    if (store())
        truncate();
}

void Log::pause()
{
    if (!m_subscribed)
        return;
    housekeeping::CommandMessage::unsubscribe(this);
    housekeeping::DocumentMessage::unsubscribe(this);
    ModelMessage::unsubscribe(this);
    m_subscribed = false;
}

void Log::resume()
{
    if (m_subscribed)
        return;
    housekeeping::CommandMessage::subscribe(this, Qt::AutoConnection);
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
    ModelMessage::subscribe(this, Qt::AutoConnection);
    m_subscribed = true;
}

void Log::setLogLevel(LogLevel level)
{
    m_logLevel = level;
    QSettings().setValue(QLatin1String(kLevelSetting), int(level));
}

bool Log::log(const QString& text, LogMessageType type)
{
    AbstractKeyValueStore* db = store();
    if (!db)
        return false;
    RKXProtoBuffers::LogEntry::EntryType stored;
    if (!toStored(type, stored)) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
    // Entries of one millisecond would share a key and the later would
    // replace the earlier: move on to the next free millisecond instead, so
    // that no entry is lost and the order of writing is kept.
    QDateTime when = QDateTime::currentDateTime();
    std::string key = entryKey(when);
    for (int tries = 0; tries < 1000 && !db->readValue(key).empty(); ++tries) {
        when = when.addMSecs(1);
        key = entryKey(when);
    }
    RKXProtoBuffers::LogEntry entry;
    entry.set_datetime(when.toString(Qt::ISODate).toStdString());
    entry.set_messagetype(stored);
    entry.set_message(text.toStdString());
    entry.set_userid(utilities::user_name());
    if (!db->writeValue(key, entry.SerializeAsString())) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
    emit logChanged();
    return true;
}

bool Log::log(const housekeeping::DocumentId& document, const QString& text, LogMessageType type)
{
    try {
        Model& model = Model::instance(document);
        const auto log = model.log();
        return log ? log->log(text, type) : false;
    } catch (const std::exception& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        return false;
    }
}

void Log::handle_message(ModelMessage& msg)
{
    // Model changes are not logged; commands and saves describe them.
    (void)msg;
}

void Log::handle_message(housekeeping::DocumentMessage& msg)
{
    if (!ownDocument(msg.id()))
        return;
    if (msg.doc_change_type() == kDocumentSaved) {
        log(QStringLiteral("Document saved"), eLogDocumentSave);
    } else if (msg.doc_change_type() == housekeeping::DocumentMessage::CoordinateSystemChanged) {
        const std::string wkt
            = m_owner->parent_document_exists() ? m_owner->parent_document().coordinate_system().wkt() : std::string();
        log(QStringLiteral("Document Coordinate System Changed to '%1'").arg(QString::fromStdString(wkt)),
            eLogDocumentChange);
    }
}

void Log::handle_message(housekeeping::CommandMessage& msg)
{
    if (!ownDocument(msg.document_id()) || !msg.command())
        return;
    const auto* command = msg.command();
    const QString name = QString::fromStdString(command->name());
    const QString description = QString::fromStdString(command->details().description());
    if (msg.command_type() == housekeeping::CommandMessage::Done)
        log(QStringLiteral("DO command '%1':\n%2").arg(name, description), eLogCommand);
    else if (msg.command_type() == housekeeping::CommandMessage::Undone)
        log(QStringLiteral("UNDO command '%1':\n%2").arg(name, description), eLogCommand);
}

void Log::truncate()
{
    AbstractKeyValueStore* db = store();
    if (!db)
        return;
    LogCleaner cleaner;
    db->visit(markerKey, firstKey, cleaner);
    db->eraseValues(cleaner.keys());
}

bool LogCleaner::visit(std::uint64_t, const std::string& key, const std::string& value)
{
    RKXProtoBuffers::LogEntry entry;
    if (!entry.ParseFromString(value))
        return true;
    if (entry.messagetype() == RKXProtoBuffers::LogEntry::LOG_DOCUMENTSAVE)
        return false;
    if (entry.messagetype() == RKXProtoBuffers::LogEntry::LOG_COMMAND)
        m_keys.push_back(key);
    return true;
}

std::string Log::loadPage(const std::string& fromKey, QList<LogMessageType>& types, QStringList& messages,
    QStringList& dates, QStringList& users, bool)
{
    AbstractKeyValueStore* db = m_owner ? m_owner->modelDatabase().projectDB() : nullptr;
    if (!m_owner || !db)
        return std::string();
    LogPageLoader loader(types, messages, dates, users);
    db->visit(fromKey, firstKey, loader);
    return loader.lastKey();
}

Log::LogPageLoader::LogPageLoader(
    QList<LogMessageType>& types, QStringList& messages, QStringList& dates, QStringList& users)
    : m_types(types)
    , m_messages(messages)
    , m_dates(dates)
    , m_users(users)
{
}

bool Log::LogPageLoader::visit(std::uint64_t, const std::string& key, const std::string& value)
{
    if (!(key > std::string(firstKey))) {
        m_lastKey.clear();
        return false;
    }
    if (m_messages.size() >= pageSize)
        return false;
    m_lastKey = key;
    RKXProtoBuffers::LogEntry entry;
    if (entry.ParseFromString(value)) {
        m_types.append(fromStored(entry.messagetype()));
        m_messages.append(QString::fromStdString(entry.message()));
        m_dates.append(QString::fromStdString(entry.datetime()));
        m_users.append(QString::fromStdString(entry.userid()));
    }
    return true;
}

} // namespace nquarex::model
