#include "readers/text/FormatFile.h"
#include "readers/tests/QtPrinters.h"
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

// A write that fails after the file was opened (a full device) is no save.
TEST(FormatFile, WriteFailuresAreReported)
{
    FormatFile format;
    for (int i = 0; i < 2000; ++i)
        format.addField(field("column", i));
    if (QFile::exists("/dev/full"))
        EXPECT_FALSE(format.write("/dev/full"));
    QTemporaryDir dir;
    EXPECT_FALSE(format.write(dir.filePath("no/such/folder/spec.rkf")));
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

TEST(FormatFile, ColumnBasedFieldsOfOneStartPutTheLaterOneFirst)
{
    FormatFile format;
    format.type() = FormatFile::ColumnBased;
    format.addField(field("early", 0, 4, 8));
    format.addField(field("late", 1, 4, 6));
    format.verify();
    ASSERT_EQ(format.size(), 2);
    EXPECT_EQ(format.field(0).name(), "late");
    EXPECT_EQ(format.field(0).start(), 4);
    EXPECT_EQ(format.field(1).name(), "early");
    EXPECT_EQ(format.field(1).start(), 7);
    EXPECT_EQ(format.field(1).end(), 11);
}

TEST(FormatFile, FormatWithoutFieldsReadsAsAnEmptyDescription)
{
    QTemporaryDir dir;
    std::unique_ptr<FormatFile> read(
        FormatFile::read(writeText(dir, "empty.rkf", "<Format name=\"nothing\" type=\"1\"/>")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 0);
    EXPECT_EQ(read->name(), "nothing");
    EXPECT_EQ(read->type(), FormatFile::ColumnBased);
}

struct Expected
{
    const char* value;
    int typeId;
    const char* type;
    int start;
    int end;
    int precision;
    bool add;
};

void expectFields(const FormatFile& format, const std::vector<Expected>& expected)
{
    ASSERT_EQ(format.size(), int(expected.size()));
    for (int i = 0; i < format.size(); ++i) {
        const FormatFile::Field& f = format.field(i);
        const Expected& e = expected[std::size_t(i)];
        EXPECT_EQ(f.value(), e.value) << i;
        EXPECT_EQ(f.typeId(), e.typeId) << e.value;
        EXPECT_EQ(f.type(), e.type) << e.value;
        EXPECT_EQ(f.start(), e.start) << e.value;
        EXPECT_EQ(f.end(), e.end) << e.value;
        EXPECT_EQ(f.width(), e.end - e.start) << e.value;
        EXPECT_EQ(f.precision(), e.precision) << e.value;
        EXPECT_EQ(f.add(), e.add) << e.value;
        EXPECT_EQ(f.order(), i) << e.value;
    }
}

TEST(FormatFile, LandmarkFormatFilesBecomeColumnBasedDescriptions)
{
    QTemporaryDir dir;
    const QString path = writeText(dir, "layout.fmt",
        "X 1 12 3\n"
        "Y 13 24 3\n"
        "Z 25 36\n"
        "LINEID 40 45\n"
        "HORIZON 50 60\n"
        "WELL_NAME 70 80\n"
        "LINEBREAK\n"
        "ATTRIBUTE Amplitude double 90 99 4\n");
    std::unique_ptr<FormatFile> format(FormatFile::readLandmark(path));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->type(), FormatFile::ColumnBased);
    EXPECT_TRUE(format->name().isEmpty());
    // No field for the well name or the line break; keyword fields carry
    // their label as both texts, attribute fields an empty second text.
    expectFields(*format,
        {
            {"X", -1, "double", 1, 12, 3, true},
            {"Y", -2, "double", 13, 24, 3, true},
            {"Z", -3, "double", 25, 36, 3, true},
            {"Id", 2, "int", 40, 45, 0, true},
            {"Horizon", 4, "string", 50, 60, 0, true},
            {"Amplitude", 1, "double", 90, 99, 4, false},
        });
    EXPECT_EQ(format->field(0).name(), "X");
    EXPECT_TRUE(format->field(5).name().isEmpty());
}

TEST(FormatFile, LandmarkAttributeOfAKeywordLabelReplacesTheColumnAndOverlapsArePushedRight)
{
    QTemporaryDir dir;
    const QString path = writeText(dir, "replace.fmt",
        "X 1 12 2\n"
        "Z 10 20 2\n"
        "WELL_DEPTH 30 39 1\n"
        "ATTRIBUTE X int 50 55\n");
    std::unique_ptr<FormatFile> format(FormatFile::readLandmark(path));
    ASSERT_TRUE(format);
    expectFields(*format,
        {
            {"Z", -3, "double", 10, 20, 2, true},
            {"Well_depth", -13, "double", 30, 39, 1, true},
            {"X", 2, "int", 50, 55, 2, false},
        });

    const QString overlapping = writeText(dir, "overlap.fmt", "X 1 12\nY 10 20\n");
    format.reset(FormatFile::readLandmark(overlapping));
    ASSERT_TRUE(format);
    ASSERT_EQ(format->size(), 2);
    EXPECT_EQ(format->field(1).start(), 13);
    EXPECT_EQ(format->field(1).end(), 23);
}

TEST(FormatFile, MissingLandmarkFileGivesNoDescription)
{
    QTemporaryDir dir;
    EXPECT_EQ(FormatFile::readLandmark(dir.filePath("missing.fmt")), nullptr);
    EXPECT_EQ(FormatFile::readLandmark(dir.path()), nullptr) << "a folder is no format file";
}

} // namespace
