#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace nquarex::model::db {

class SQLiteDatabase;

// One prepared statement with the caller's variables bound to it by address.
// Values only ever reach SQLite as bound parameters, never as SQL text. The
// bound variables must live until next() has run.
class SQLiteOperation
{
public:
    enum ColumnType { Bool = 0, Int, UInt, Int64, UInt64, Float, Double, Text, StdText, Blob };

    explicit SQLiteOperation(SQLiteDatabase* database);
    explicit SQLiteOperation(std::shared_ptr<SQLiteDatabase> database);
    SQLiteOperation(const SQLiteOperation&) = delete;
    SQLiteOperation& operator=(const SQLiteOperation&) = delete;
    virtual ~SQLiteOperation();

    // Throws SQLiteException when the text does not prepare.
    void prepare(const QString& sql);
    virtual bool next() = 0;

    void bind(bool& v) { bindColumn(Bool, &v); }
    void bind(int& v) { bindColumn(Int, &v); }
    void bind(unsigned int& v) { bindColumn(UInt, &v); }
    void bind(long long& v) { bindColumn(Int64, &v); }
    void bind(unsigned long long& v) { bindColumn(UInt64, &v); }
    void bind(float& v) { bindColumn(Float, &v); }
    void bind(double& v) { bindColumn(Double, &v); }
    void bind(QString& v) { bindColumn(Text, &v); }
    void bind(std::string& v) { bindColumn(StdText, &v); }
    void bind(QByteArray& v) { bindColumn(Blob, &v); }

    const QString& sqlCommand() const { return m_sql; }

    // The values that a query reads for SQL NULL.
    static bool isNull(int v);
    static bool isNull(unsigned int v);
    static bool isNull(long long v);
    static bool isNull(unsigned long long v);
    static bool isNull(float v);
    static bool isNull(double v);

protected:
    struct Binding
    {
        int type;
        void* address;
    };

    void bindColumn(int type, void* address) { m_bindings.push_back(Binding { type, address }); }
    void freeStatement();
    SQLiteDatabase* database() const;

    std::shared_ptr<SQLiteDatabase> m_sharedDatabase;
    SQLiteDatabase* m_database = nullptr;
    QString m_sql;
    sqlite3_stmt* m_statement = nullptr;
    std::vector<Binding> m_bindings;
};

} // namespace nquarex::model::db
