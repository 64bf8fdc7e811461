#include "readers/FormatFile.h"
#include "QtPrinters.h"
#include "platform/impKernel/impAttribute.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace {

FormatFile::Field field(const QString& name, int order, int start = 0, int end = 0)
{
    FormatFile::Field f;
    f.value() = name;
    f.name() = name;
    f.type() = QStringLiteral("double");
    f.order() = order;
    f.start() = start;
    f.end() = end;
    return f;
}

QString writeText(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream(&file) << text;
    return path;
}

TEST(FormatFile, ColumnBasedOverlapsArePushedRightKeepingTheirWidth)
{
    FormatFile format;
    format.type() = FormatFile::ColumnBased;
    format.addField(field("b", 7, 5, 12));
    format.addField(field("a", 3, 0, 9));
    format.verify();
    ASSERT_EQ(format.size(), 2);
    EXPECT_EQ(format.field(0).name(), "a");
    EXPECT_EQ(format.field(1).start(), 10);
    EXPECT_EQ(format.field(1).end(), 17);
    EXPECT_EQ(format.field(1).width(), 7);
    EXPECT_EQ(format.field(0).order(), 0);
    EXPECT_EQ(format.field(1).order(), 1);
}

TEST(FormatFile, WrittenDescriptionReadsBackAndKeepsDocumentOrderOfEqualOrders)
{
    QTemporaryDir dir;
    FormatFile format;
    format.name() = QStringLiteral("Wells \u00e9t\u00e9");
    format.addField(field("first", 2));
    format.addField(field("second", 2));
    format.addField(field("zero", 0));
    const QString path = dir.filePath("spec.rkf");
    ASSERT_TRUE(format.write(path));

    std::unique_ptr<FormatFile> read(FormatFile::read(path));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name(), format.name());
    EXPECT_EQ(read->type(), FormatFile::FieldBased);
    ASSERT_EQ(read->size(), 3);
    EXPECT_EQ(read->field(0).name(), "zero");
    EXPECT_EQ(read->field(1).name(), "first");
    EXPECT_EQ(read->field(2).name(), "second");
}

TEST(FormatFile, MissingAttributesKeepTheInitialValues)
{
    QTemporaryDir dir;
    const QString path
        = writeText(dir, "bare.rkf", "<Format type=\"7\"><!-- note --><Other/><Field/></Format>");
    std::unique_ptr<FormatFile> read(FormatFile::read(path));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type(), FormatFile::ColumnBased);
    ASSERT_EQ(read->size(), 1);
    const FormatFile::Field& f = read->field(0);
    EXPECT_EQ(f.typeId(), -5);
    EXPECT_EQ(f.width(), 0); // column based: width becomes end - start
    EXPECT_EQ(f.precision(), 2);
    EXPECT_TRUE(f.add());
    EXPECT_TRUE(f.name().isEmpty());
}

TEST(FormatFile, UnreadableFilesGiveNoDescription)
{
    QTemporaryDir dir;
    EXPECT_EQ(FormatFile::read(dir.filePath("missing.rkf")), nullptr);
    EXPECT_EQ(FormatFile::read(writeText(dir, "text.rkf", "not xml at all")), nullptr);
    EXPECT_EQ(FormatFile::read(writeText(dir, "other.rkf", "<Other/>")), nullptr);
    EXPECT_FALSE(FormatFile().write(dir.filePath("no/such/folder/out.rkf")));
}

TEST(FormatFile, FieldsExchangeTheirAddFlagWithTheAttributesAddAsKind)
{
    FormatFile::Field f = field("Dip", 1);
    f.typeId() = 1;
    f.precision() = 3;
    impAttribute attribute;
    attribute.addAs = impAttribute::AddAsObject;
    f.add() = false;
    f.getAttribute(attribute);
    EXPECT_EQ(attribute.name, "Dip");
    EXPECT_EQ(attribute.precision, 3);
    EXPECT_EQ(attribute.addAs, impAttribute::AddAsObject);
    f.add() = true;
    f.getAttribute(attribute);
    EXPECT_EQ(attribute.addAs, impAttribute::AddAsVertex);

    FormatFile::Field back;
    attribute.addAs = impAttribute::AddAsObject;
    back.setAttribute(attribute);
    EXPECT_FALSE(back.add());
    EXPECT_EQ(back.typeId(), 1);
}

} // namespace
