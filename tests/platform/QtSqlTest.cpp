#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

TEST(QtSql, SqliteDriverCreatesInsertsAndSelectsInMemory)
{
    const QString connection = QStringLiteral("platform-smoke");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        ASSERT_TRUE(db.isValid()) << "the QSQLITE driver is missing";
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();

        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE wells (name TEXT, depth REAL)")));
        ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO wells VALUES (?, ?)")));
        const QList<QPair<QString, double>> rows {
            {QStringLiteral("A-1"), 1250.5}, {QStringLiteral("Brønn-2"), 980.0}};
        for (const auto& row : rows) {
            query.addBindValue(row.first);
            query.addBindValue(row.second);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }

        ASSERT_TRUE(query.exec(QStringLiteral("SELECT name, depth FROM wells ORDER BY depth")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("Brønn-2"));
        EXPECT_DOUBLE_EQ(query.value(1).toDouble(), 980.0);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("A-1"));
        EXPECT_FALSE(query.next());
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}
