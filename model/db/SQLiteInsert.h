#pragma once

#include "model/db/SQLiteOperation.h"

namespace nquarex::model::db {

// Runs a prepared statement whose parameters come from the bound variables;
// can be bound and run again after each successful next().
class SQLiteInsert : public SQLiteOperation
{
public:
    using SQLiteOperation::SQLiteOperation;
    // Binds, steps (waiting out a busy file) and resets; throws
    // SQLiteException on failure.
    bool next() override;
};

} // namespace nquarex::model::db
