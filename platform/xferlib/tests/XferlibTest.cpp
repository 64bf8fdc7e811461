#include "platform/xferlib/BIOStream.h"
#include "platform/xferlib/BString.h"
#include "platform/xferlib/DiskOps.h"
#include "platform/xferlib/interoperability/RKXProgressInputSource.h"
#include "platform/xferlib/interoperability/SPIXercesParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using xferlib::BIOStream;
using xferlib::BString;
using xferlib::DiskOps;

namespace {

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(XferlibBString, TakesWholeTextForLengthZeroAndCutsOtherwise)
{
    EXPECT_EQ(BString("Horizon A", 0).stdString(), "Horizon A");
    EXPECT_EQ(BString("Horizon A", 3).stdString(), "Hor");
    EXPECT_EQ(BString("ab", 10).stdString(), "ab");
    EXPECT_TRUE(BString(static_cast<const char*>(nullptr)).IsEmpty());
    BString assigned;
    assigned = "Fault 2";
    EXPECT_EQ(assigned.GetLength(), 7);
    EXPECT_STREQ(static_cast<const char*>(assigned), "Fault 2");
    EXPECT_TRUE(assigned == "Fault 2");
    EXPECT_FALSE(assigned == "fault 2");
    EXPECT_FALSE(assigned == nullptr);
    EXPECT_TRUE(BString() == nullptr);
}

TEST(XferlibBString, SubAtoiTrimAndLowerCase)
{
    const BString text("  Well-12 ");
    EXPECT_EQ(text.Sub(2, 4).stdString(), "Well");
    EXPECT_EQ(text.Sub(7, 100).stdString(), "12 ");
    EXPECT_TRUE(text.Sub(40, 2).IsEmpty());
    EXPECT_EQ(BString(" -42abc").Atoi(), -42);
    EXPECT_EQ(BString("abc").Atoi(), 0);
    BString trimmed(" \tTop Jurassic \r\n");
    trimmed.SelfTrim();
    EXPECT_EQ(trimmed.stdString(), "Top Jurassic");
    trimmed.SelfLCase();
    EXPECT_EQ(trimmed.stdString(), "top jurassic");
    BString blanks("   ");
    blanks.SelfTrim();
    EXPECT_TRUE(blanks.IsEmpty());
}

TEST(XferlibBIOStream, WriteModeCreatesOrTruncatesAndReadModeReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("main.xml");
    writeFile(path, QByteArray(100, 'x'));

    auto out = std::make_unique<BIOStream>(5);
    ASSERT_TRUE(out->open(path));
    const unsigned char text[] = "<GeoList/>";
    EXPECT_EQ(out->write(text, 10), 10);
    EXPECT_EQ(out->read(const_cast<unsigned char*>(text), 1), -1);
    EXPECT_TRUE(out->close());
    EXPECT_EQ(readFile(path), QByteArray("<GeoList/>"));

    BIOStream in(2);
    ASSERT_TRUE(in.open(local(path).c_str()));
    EXPECT_EQ(in.size(), 10);
    unsigned char buffer[64] = {};
    EXPECT_EQ(in.read(buffer, 4), 4);
    EXPECT_EQ(in.position(), 4);
    in.bookmark();
    EXPECT_EQ(in.read(buffer, 64), 6);
    EXPECT_EQ(in.read(buffer, 64), 0);
    EXPECT_TRUE(in.toBookmark());
    EXPECT_EQ(in.read(buffer, 2), 2);
    EXPECT_EQ(in.write(buffer, 1), -1);
}

TEST(XferlibBIOStream, RefusesWhatItCannotOpen)
{
    QTemporaryDir dir;
    BIOStream in(2);
    EXPECT_FALSE(in.open(dir.filePath("missing.bin")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.bin")));
    EXPECT_EQ(in.size(), -1);
    BIOStream out(5);
    EXPECT_FALSE(out.open(dir.filePath("no/such/folder/file.bin")));
    EXPECT_EQ(out.write(reinterpret_cast<const unsigned char*>("a"), 1), -1);
}

TEST(XferlibDiskOps, ExistRemoveAndWritability)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    writeFile(file, "a");
    EXPECT_TRUE(DiskOps::exist(local(file)));
    EXPECT_TRUE(DiskOps::canWriteFile(local(file).c_str()));
    EXPECT_TRUE(DiskOps::canWriteFile(local(dir.filePath("new.quarex")).c_str()));
    EXPECT_FALSE(DiskOps::canWriteFile(local(dir.filePath("none/new.quarex")).c_str()));
    // A folder is no file to write.
    EXPECT_FALSE(DiskOps::canWriteFile(local(dir.path()).c_str()));
    EXPECT_FALSE(DiskOps::canWriteFile(""));
    QFile::setPermissions(file, QFile::ReadOwner);
    // Root may write anyway; the answer must follow the file's own state.
    EXPECT_EQ(DiskOps::canWriteFile(local(file).c_str()), QFileInfo(file).isWritable());
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(DiskOps::remove(local(file)));
    EXPECT_FALSE(DiskOps::exist(local(file)));
    EXPECT_FALSE(DiskOps::remove(local(file)));
    // remove deletes files only.
    EXPECT_FALSE(DiskOps::remove(local(dir.path())));
    EXPECT_TRUE(QDir(dir.path()).exists());
}

TEST(XferlibDiskOps, FindsTheShallowestMatchAndCopiesAFolderUpIntoItsParent)
{
    // An archive that packed its files inside a folder of its own.
    QTemporaryDir dir;
    writeFile(dir.filePath("model/main.xml"), "<GeoList/>");
    writeFile(dir.filePath("model/journal.txt"), "j");
    writeFile(dir.filePath("model/deeper/main.xml"), "other");
    const std::string top = local(dir.path());

    EXPECT_EQ(DiskOps::find(top, "main.xml", false), local(dir.filePath("model")));
    EXPECT_EQ(DiskOps::find(top, "main.xml", true), local(dir.filePath("model/main.xml")));
    EXPECT_TRUE(DiskOps::find(top, "none.xml", false).empty());
    EXPECT_TRUE(DiskOps::find(local(dir.filePath("absent")), "main.xml", false).empty());

    ASSERT_TRUE(DiskOps::copy(DiskOps::find(top, "main.xml", false), top));
    EXPECT_EQ(readFile(dir.filePath("main.xml")), QByteArray("<GeoList/>"));
    EXPECT_EQ(readFile(dir.filePath("journal.txt")), QByteArray("j"));
    EXPECT_EQ(readFile(dir.filePath("deeper/main.xml")), QByteArray("other"));
    EXPECT_EQ(DiskOps::find(top, "main.xml", false), top);
}

TEST(XferlibDiskOps, RefusesToCopyAFolderIntoItselfAndDeletesFolders)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("p/a.txt"), "a");
    EXPECT_FALSE(DiskOps::copy(local(dir.filePath("p")), local(dir.filePath("p/inner"))));
    EXPECT_FALSE(DiskOps::copy(local(dir.filePath("missing")), local(dir.filePath("q"))));
    ASSERT_TRUE(DiskOps::copy(local(dir.filePath("p/a.txt")), local(dir.filePath("b.txt"))));
    EXPECT_EQ(readFile(dir.filePath("b.txt")), QByteArray("a"));
    EXPECT_TRUE(DiskOps::deleteDirectory(local(dir.filePath("p"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("p")));
    EXPECT_FALSE(DiskOps::deleteDirectory(local(dir.filePath("p"))));
}

namespace {

class CountingHandler : public xferlib::interoperability::SPIXercesParser
{
public:
    void startElement(
        const XMLCh* const, const XMLCh* const, const XMLCh* const, const xercesc::Attributes&) override
    {
        ++elements;
    }
    void fatalError(const xercesc::SAXParseException& exception) override { throw exception; }
    int elements = 0;
};

struct XercesScope
{
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
};

bool parseWith(const std::string& path, xferlib::interoperability::RKXProgressInputSource& source,
    CountingHandler& handler)
{
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    try {
        reader->parse(source);
    } catch (const xercesc::SAXParseException&) {
        return false;
    }
    return !path.empty();
}

QByteArray bigDocument()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<GeoList schemaVersion=\"1.6\">\n";
    for (int i = 0; i < 20000; ++i)
        xml += "  <PolyLine id=\"" + QByteArray::number(i) + "\" name=\"line\"/>\n";
    xml += "</GeoList>\n";
    return xml;
}

} // namespace

TEST(XferlibInputSource, ReportsRisingProgressUpToTheWholeFile)
{
    XercesScope xerces;
    QTemporaryDir dir;
    const QString path = dir.filePath("main.xml");
    writeFile(path, bigDocument());
    std::vector<double> reports;
    xferlib::interoperability::RKXProgressInputSource source(
        local(path), [] { return false; }, [&](double percent) { reports.push_back(percent); });
    CountingHandler handler;
    ASSERT_TRUE(parseWith(local(path), source, handler));
    EXPECT_EQ(handler.elements, 20001);
    ASSERT_FALSE(reports.empty());
    EXPECT_DOUBLE_EQ(reports.back(), 100.0);
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_LT(reports[i - 1], reports[i]);
    EXPECT_FALSE(source.wasCancelled());
}

TEST(XferlibInputSource, CancellingEndsTheInputSoTheParseFails)
{
    XercesScope xerces;
    QTemporaryDir dir;
    const QString path = dir.filePath("main.xml");
    writeFile(path, bigDocument());
    int asked = 0;
    xferlib::interoperability::RKXProgressInputSource source(
        local(path), [&] { return ++asked > 2; }, nullptr);
    CountingHandler handler;
    EXPECT_FALSE(parseWith(local(path), source, handler));
    EXPECT_TRUE(source.wasCancelled());
    EXPECT_LT(handler.elements, 20001);
}

TEST(XferlibInputSource, AMissingFileFailsTheParse)
{
    XercesScope xerces;
    QTemporaryDir dir;
    xferlib::interoperability::RKXProgressInputSource source(
        local(dir.filePath("none.xml")), nullptr, nullptr);
    CountingHandler handler;
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    bool failed = false;
    try {
        reader->parse(source);
    } catch (...) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(handler.elements, 0);
}

TEST(XferlibHandler, MakesAndReleasesWideStringsAndKeepsTheVersion)
{
    XercesScope xerces;
    xferlib::interoperability::SPIXercesParser handler;
    XMLCh* wide = handler.create_xerces_string("GeoList");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(xercesc::XMLString::stringLen(wide), 7u);
    handler.release_xerces_string(wide);
    EXPECT_EQ(handler.create_xerces_string(nullptr), nullptr);
    handler.setXmlVersion(BString("1.6"));
    EXPECT_TRUE(handler.xmlVersion() == "1.6");
    BString text;
    EXPECT_FALSE(handler.isImportWarning());
    EXPECT_FALSE(handler.getImportWarning(text));
}
