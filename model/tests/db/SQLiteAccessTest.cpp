#include "model/db/SQLiteDatabase.h"
#include "model/db/SQLiteException.h"
#include "model/db/SQLiteInsert.h"
#include "model/db/SQLiteQuery.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace nquarex::model::db;

namespace {

class SQLiteAccess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_db.open(m_folder.filePath(QStringLiteral("test.db"))));
        m_db.exec(QStringLiteral("CREATE TABLE t (i INTEGER, s TEXT, b BLOB)"));
    }

    QTemporaryDir m_folder;
    SQLiteDatabase m_db;
};

} // namespace

TEST_F(SQLiteAccess, OpenInAMissingFolderFailsWithALoggedError)
{
    SQLiteDatabase db;
    EXPECT_FALSE(db.open(m_folder.filePath(QStringLiteral("missing/x.db"))));
    EXPECT_FALSE(db.isOpen());
    ASSERT_GT(db.log().size(), 0);
    EXPECT_TRUE(db.log().log().back().text.startsWith(QStringLiteral("Failed to open database file '")));
}

TEST_F(SQLiteAccess, InvalidSqlThrowsWithTheStatementAndSqliteMessage)
{
    try {
        m_db.exec(QStringLiteral("NOT SQL"));
        FAIL() << "no exception";
    } catch (const SQLiteException& e) {
        EXPECT_TRUE(e.error().startsWith(QStringLiteral("Failed to execute SQL statement \"NOT SQL\". ")));
        EXPECT_TRUE(e.error().contains(QStringLiteral("syntax error")));
        EXPECT_EQ(m_db.log().log().back().text, e.error());
    }
}

TEST_F(SQLiteAccess, InsertAndQueryRoundTripBoundValuesIncludingNull)
{
    SQLiteInsert insert(&m_db);
    insert.prepare(QStringLiteral("INSERT INTO t (i, s, b) VALUES (?, ?, ?)"));
    int i = 7;
    // A value that would break SQL text built from values stays plain data.
    QString s = QStringLiteral("it's \"quoted\"; DROP TABLE t; -- ü");
    QByteArray b("\0\1\2", 3);
    insert.bind(i);
    insert.bind(s);
    insert.bind(b);
    EXPECT_TRUE(insert.next());
    m_db.exec(QStringLiteral("INSERT INTO t (i, s, b) VALUES (NULL, NULL, NULL)"));

    SQLiteQuery query(&m_db);
    query.prepare(QStringLiteral("SELECT i, s, b FROM t ORDER BY rowid"));
    int gotI = 0;
    QString gotS;
    QByteArray gotB;
    query.bind(gotI);
    query.bind(gotS);
    query.bind(gotB);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(gotI, 7);
    EXPECT_EQ(gotS, s);
    EXPECT_EQ(gotB, b);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(gotI, std::numeric_limits<int>::max());
    EXPECT_TRUE(SQLiteOperation::isNull(gotI));
    EXPECT_FALSE(query.next());
}

TEST_F(SQLiteAccess, NextWithoutPrepareThrowsAndEmptyQueryAnswersFalse)
{
    SQLiteQuery unprepared(&m_db);
    try {
        unprepared.next();
        FAIL() << "no exception";
    } catch (const SQLiteException& e) {
        EXPECT_TRUE(e.error().startsWith(QStringLiteral("No SQL statement has been prepared.")));
    }
    SQLiteQuery empty(&m_db);
    empty.prepare(QStringLiteral("SELECT i FROM t"));
    EXPECT_FALSE(empty.next());
}

TEST_F(SQLiteAccess, PrintWithErrorFormatGivesOneLinePerEntry)
{
    m_db.log().logComment(QStringLiteral("note"));
    m_db.log().logError(QStringLiteral("bad"), false);
    QStringList lines;
    m_db.log().print(SQLiteLog::FormatErrors, lines);
    ASSERT_EQ(lines.size(), m_db.log().size());
    EXPECT_EQ(lines.at(lines.size() - 2), QString());
    EXPECT_EQ(lines.back(), QStringLiteral("bad"));
}
