#pragma once

#include "housekeeping/DocumentId.h"
#include "model/db/AbstractKeyValueStore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace nquarex::housekeeping {
class CommandMessage;
class DocumentMessage;
}

namespace nquarex::model {

class Model;
class ModelMessage;

// The activity log of an open project, kept in its project store: one
// LogEntry message per executed or undone command, save, coordinate-system
// change, journal text and failed save, under "log" and the entry's local
// time to the millisecond ("log20260101120000123"). A marker entry under
// "log9999" closes the family. Shutdown removes the command entries that no
// save has covered, since the store does not hold their changes.
//
// Messages are handled on the thread that dispatches them (the GUI thread).
class Log : public QObject
{
    Q_OBJECT

public:
    enum LogLevel : int { LogLevelNone = 0, LogLevelNormal = 1, LogLevelVerbose = 2 };
    enum LogMessageType : int {
        eLogInformation = 0,
        eLogError = 1,
        eLogDocumentSave = 2,
        eLogDocumentChange = 3,
        eLogCommand = 4,
        eLogUnknown = 5
    };

    // Created by the model; the level comes from the setting "logLevel".
    explicit Log(Model* owner);
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log() override;

    // Writes the marker and subscribes when the owner's project is open;
    // otherwise pauses.
    void setup();
    // Truncates when the owner's project store is open.
    void shutdown();
    // Removes the command entries newer than the newest save entry.
    void truncate();
    void pause();
    void resume();
    void clear() { }

    LogLevel logLevel() const { return m_logLevel; }
    // Keeps and persists the level; it does not filter entries.
    void setLogLevel(LogLevel level);

    Model* owner() { return m_owner; }
    const Model* owner() const { return m_owner; }
    bool subscribed() const { return m_subscribed; }

    // Writes one entry; false without an open project store.
    bool log(const QString& text, LogMessageType type);
    // The same through the log of the document's model.
    static bool log(const housekeeping::DocumentId& document, const QString& text, LogMessageType type);

    // Appends one page of entries (at most 51), newest first, starting below
    // fromKey ("log9999" for the first page); answers the key the next page
    // starts below, empty when the walk reached the first entry.
    std::string loadPage(const std::string& fromKey, QList<LogMessageType>& types, QStringList& messages,
        QStringList& dates, QStringList& users, bool unused = false);

    // Walks a page of entries into the caller's lists.
    class LogPageLoader : public KeyValueStoreVisitor
    {
    public:
        LogPageLoader(QList<LogMessageType>& types, QStringList& messages, QStringList& dates, QStringList& users);
        bool visit(std::uint64_t index, const std::string& key, const std::string& value) override;
        const std::string& lastKey() const { return m_lastKey; }

    private:
        std::string m_lastKey;
        QList<LogMessageType>& m_types;
        QStringList& m_messages;
        QStringList& m_dates;
        QStringList& m_users;
    };

    static const char* const markerKey;
    static const char* const firstKey;
    static constexpr int pageSize = 51;

signals:
    void logChanged();

protected slots:
    // Spelled as the messages' signals name their arguments, for the
    // connections by signature.
    void handle_message(model::ModelMessage& msg);
    void handle_message(housekeeping::DocumentMessage& msg);
    void handle_message(housekeeping::CommandMessage& msg);

private:
    AbstractKeyValueStore* store() const;
    bool ownDocument(const housekeeping::DocumentId& id) const;

    LogLevel m_logLevel = LogLevelNormal;
    Model* m_owner;
    bool m_subscribed = false;
};

// Collects the keys of the command entries newer than the newest save.
class LogCleaner : public KeyValueStoreVisitor
{
public:
    bool visit(std::uint64_t index, const std::string& key, const std::string& value) override;
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    std::vector<std::string> m_keys;
};

} // namespace nquarex::model
