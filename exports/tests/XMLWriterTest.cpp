#include "exports/rkx/src/ExportException.h"
#include "exports/rkx/src/XMLWriter.h"

#include "platform/xferlib/BIOStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nquarex::exports::rkx::ExportException;
using nquarex::exports::rkx::XMLWriter;

namespace {

// Collects what the writer writes; can be told to write short.
class MemoryStream : public xferlib::BIOStream
{
public:
    MemoryStream()
        : BIOStream(5)
    {
    }
    int write(const unsigned char* data, int count) override
    {
        chunks.push_back(count);
        const int taken = shortBy > 0 ? std::max(0, count - shortBy) : count;
        bytes.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(taken));
        return taken;
    }
    std::string bytes;
    std::vector<int> chunks;
    int shortBy = 0;
};

} // namespace

TEST(XMLWriter, ARootElementDocumentHasTheDeclarationAndLineEnds)
{
    MemoryStream stream;
    XMLWriter writer(&stream);
    writer.startDocument();
    writer.startElement("GeoList", "schemaVersion=\"1.6\"");
    writer.endElement("GeoList");
    writer.endDocument();
    EXPECT_EQ(stream.bytes,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GeoList schemaVersion=\"1.6\">\n</GeoList>\n\r\n");
}

TEST(XMLWriter, ElementFormsIndentAsTheFormatHasThem)
{
    MemoryStream stream;
    XMLWriter writer(&stream);
    writer.startDocument();
    writer.startElement("Root");
    writer.element("Bare");
    writer.element("V", "x=\"1\"");
    writer.startElement("Child", std::vector<std::string> { "a", "b" }, std::vector<std::string> { "1<", "\"2\"" });
    writer.element("Leaf", std::vector<std::string> {}, std::vector<std::string> {});
    writer.onelineElement("PI", "a<b & \"c\"");
    writer.characters("raw <text>");
    writer.endElement("Child");
    writer.endElement("Root");
    EXPECT_EQ(stream.bytes,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Root>\n"
        "<Bare/>\n"
        "\t<V x=\"1\" />\n"
        "\t<Child a=\"1&lt;\" b=\"&quot;2&quot;\">\n"
        "\t\t<Leaf />\n"
        "\t\t<PI>a&lt;b &amp; &quot;c&quot;</PI>\n"
        "raw <text>"
        "\t</Child>\n"
        "</Root>\n");
}

TEST(XMLWriter, EscapingReplacesMarkupAndLineFeedsOnly)
{
    MemoryStream stream;
    XMLWriter writer(&stream);
    EXPECT_EQ(writer.escape_string("a'b\nc\rd\te>"), "a&apos;b&#10;c\rd\te&gt;");
}

// Texts of the program are UTF-8 and must come back unchanged; a stray
// 8-bit byte is read as ISO 8859-1.
TEST(XMLWriter, Utf8PassesAndStrayHighBytesAreLatin1)
{
    MemoryStream stream;
    XMLWriter writer(&stream);
    writer.characters(std::string("\xE9\x01\x7F\xC3\xA9 \xE2\x82\xAC \xC3", 11));
    EXPECT_EQ(stream.bytes, std::string("\xC3\xA9 \x7F\xC3\xA9 \xE2\x82\xAC \xC3\x83", 13));
}

TEST(XMLWriter, LongTextsGoOutInChunksThatFitTheBuffer)
{
    MemoryStream stream;
    XMLWriter writer(&stream);
    writer.characters(std::string(20000, '\xE9'));
    EXPECT_EQ(stream.bytes.size(), 40000u);
    int total = 0;
    for (int chunk : stream.chunks) {
        EXPECT_LE(chunk, XMLWriter::UTF8BUFFERSIZE);
        total += chunk;
    }
    EXPECT_EQ(total, 40000);
    EXPECT_GT(stream.chunks.size(), 4u);
}

TEST(XMLWriter, MismatchedListsAndShortWritesThrow7014)
{
    MemoryStream stream;
    XMLWriter writer(&stream);
    try {
        writer.element("E", std::vector<std::string> { "a", "b" }, std::vector<std::string> { "1", "2", "3" });
        FAIL() << "no exception";
    } catch (const ExportException& e) {
        EXPECT_EQ(e.number(), 7014u);
        EXPECT_EQ(e.message(), "Number of attributes name and data must be equal");
    }
    EXPECT_TRUE(stream.bytes.empty());

    stream.shortBy = 1;
    try {
        writer.startDocument();
        FAIL() << "no exception";
    } catch (const ExportException& e) {
        EXPECT_EQ(e.number(), 7014u);
        EXPECT_EQ(e.message(), "Error, Failed to write XML to output stream.");
    }
}
