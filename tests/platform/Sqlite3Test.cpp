#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct DatabaseCloser
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

} // namespace

TEST(Sqlite3, OpensMemoryDatabaseExecutesAndQueries)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);

    char* message = nullptr;
    const int created = sqlite3_exec(db.get(),
        "CREATE TABLE picks (id INTEGER PRIMARY KEY, depth REAL);"
        "INSERT INTO picks (depth) VALUES (120.5), (98.25), (301.0);",
        nullptr, nullptr, &message);
    const std::string error = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(created, SQLITE_OK) << error;

    sqlite3_stmt* rawStatement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.get(), "SELECT COUNT(*), MIN(depth) FROM picks WHERE depth > ?", -1,
                  &rawStatement, nullptr),
        SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(rawStatement);
    ASSERT_EQ(sqlite3_bind_double(statement.get(), 1, 100.0), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement.get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement.get(), 0), 2);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(statement.get(), 1), 120.5);
    EXPECT_EQ(sqlite3_step(statement.get()), SQLITE_DONE);
}
