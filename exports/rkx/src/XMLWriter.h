#pragma once

#include <string>
#include <vector>

namespace xferlib {
class BIOStream;
}

namespace nquarex::exports::rkx {

// Turns element calls into indented XML text (one tab per level) and writes
// it straight to a stream as UTF-8 through one fixed 8192-byte buffer, so
// memory does not grow with the document. Texts are UTF-8 and pass as they
// are; a byte that starts no valid UTF-8 sequence is read as ISO 8859-1 and
// converted, and control bytes other than tab and line ends become blanks. It
// checks nothing about nesting. The stream is not owned: the caller opens,
// closes and deletes it. Texts handed in as attribute text are written as
// given; values of the list forms and one-line texts are escaped here.
// A failed write throws ExportException 7014. One thread at a time.
class XMLWriter
{
public:
    static constexpr int UTF8BUFFERSIZE = 8192;

    explicit XMLWriter(xferlib::BIOStream* stream);
    virtual ~XMLWriter();
    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;

    virtual void startDocument();
    virtual void endDocument();

    virtual void startElement(
        const std::string& name, const std::vector<std::string>& names, const std::vector<std::string>& values);
    virtual void startElement(
        const char* name, const std::vector<std::string>& names, const std::vector<std::string>& values);
    virtual void startElement(const std::string& name, const std::string& attributes);
    virtual void startElement(const char* name, const std::string& attributes);
    virtual void startElement(const std::string& name);
    virtual void startElement(const char* name);
    // Written as given: no indent, no escaping, no line end.
    virtual void characters(const std::string& text);
    virtual void characters(const char* text);
    virtual void endElement(const std::string& name);
    virtual void endElement(const char* name);
    virtual void element(
        const std::string& name, const std::vector<std::string>& names, const std::vector<std::string>& values);
    virtual void element(const char* name, const std::vector<std::string>& names, const std::vector<std::string>& values);
    virtual void element(const std::string& name, const std::string& attributes);
    virtual void element(const char* name, const std::string& attributes);
    // "<name/>" at the depth of the parent's tags.
    virtual void element(const std::string& name);
    virtual void element(const char* name);
    virtual void onelineElement(const std::string& name, const std::string& text);
    virtual void onelineElement(const std::string& name, const char* text);
    virtual void onelineElement(const char* name, const std::string& text);
    virtual void onelineElement(const char* name, const char* text);

    // Replaces the quote, apostrophe, ampersand, angle brackets and line
    // feed by entities; the flag has no effect.
    std::string escape_string(const std::string& text, bool flag = false) const;

protected:
    virtual void PrintError(const char*, const char*) const { }
    virtual void doIndent();
    virtual void doWrite(const std::string& text);
    virtual void doWrite(const char* text, int length);
    virtual void doWrite(const char* text);

private:
    std::string composeAttributes(const std::string& name, const std::vector<std::string>& names,
        const std::vector<std::string>& values, const char* close);

    xferlib::BIOStream* m_stream;
    int m_depth = -1;
    std::string m_indent;
    std::string m_scratch;
    mutable std::string m_escaped;
    unsigned char* m_buffer;
};

} // namespace nquarex::exports::rkx
