#include <QDomDocument>
#include <QDomElement>

#include <gtest/gtest.h>

TEST(QtXml, ParsesADocumentAndReportsWhereAMalformedOneBreaks)
{
    QDomDocument doc;
    QString error;
    ASSERT_TRUE(doc.setContent(
        QByteArrayLiteral("<survey name=\"North\"><line id=\"1\"/><line id=\"2\"/></survey>"), &error))
        << error.toStdString();
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("survey"));
    EXPECT_EQ(root.attribute(QStringLiteral("name")), QStringLiteral("North"));
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("line")).count(), 2);

    int line = 0;
    QDomDocument broken;
    EXPECT_FALSE(broken.setContent(QByteArrayLiteral("<survey>\n<line></survey>"), &error, &line));
    EXPECT_EQ(line, 2);
}
