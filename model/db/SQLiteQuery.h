#pragma once

#include "model/db/SQLiteOperation.h"

namespace nquarex::model::db {

// Steps through the rows of a prepared selection, copying the columns of
// each row into the bound variables in order. Parameters of the statement
// are set through bindParameter before the first next().
class SQLiteQuery : public SQLiteOperation
{
public:
    using SQLiteOperation::SQLiteOperation;
    // True with a row copied into the bindings; false after the last row.
    bool next() override;

    // Binds a parameter of the statement (1-based); throws SQLiteException.
    void bindParameter(int index, const std::string& text);
    void bindParameter(int index, const QString& text) { bindParameter(index, text.toStdString()); }

    bool columnBool(int column) const;
    int columnInt(int column) const;
    unsigned int columneUInt(int column) const;
    long long columnInt64(int column) const;
    unsigned long long columnUInt64(int column) const;
    float columnFloat(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;
    std::string columnStdText(int column) const;
    QByteArray columnBlob(int column) const;
};

} // namespace nquarex::model::db
