#include "platform/xferlib/interoperability/RKXProgressInputSource.h"

#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdio>

namespace xferlib {
namespace interoperability {

// The stream the parser pulls bytes from: the file in blocks, with the
// progress report and the cancel question between blocks.
class ProgressFileStream : public xercesc::BinInputStream
{
public:
    ProgressFileStream(std::FILE* file, const RKXProgressInputSource& source)
        : m_file(file)
        , m_source(source)
    {
        if (std::fseek(m_file, 0, SEEK_END) == 0) {
            const long end = std::ftell(m_file);
            m_size = end > 0 ? end : 0;
        }
        std::fseek(m_file, 0, SEEK_SET);
    }

    ~ProgressFileStream() override { std::fclose(m_file); }

    XMLFilePos curPos() const override { return m_position; }

    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override
    {
        if (m_stopped)
            return 0;
        if (m_source.m_cancelFunction && m_source.m_cancelFunction()) {
            m_stopped = true;
            m_source.m_cancelled = true;
            return 0;
        }
        const size_t got = std::fread(toFill, 1, maxToRead, m_file);
        m_position += got;
        report();
        return got;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    void report()
    {
        if (!m_source.m_progressFunction || m_size == 0)
            return;
        const int percent
            = static_cast<int>(100.0 * static_cast<double>(m_position) / static_cast<double>(m_size));
        if (percent == m_lastPercent)
            return;
        m_lastPercent = percent;
        m_source.m_progressFunction(percent > 100 ? 100.0 : static_cast<double>(percent));
    }

    std::FILE* m_file;
    const RKXProgressInputSource& m_source;
    XMLFilePos m_position = 0;
    XMLFilePos m_size = 0;
    int m_lastPercent = -1;
    bool m_stopped = false;
};

RKXProgressInputSource::RKXProgressInputSource(
    const std::string& path, CancelFunction cancelled, ProgressFunction progress)
    : m_path(path)
    , m_cancelFunction(std::move(cancelled))
    , m_progressFunction(std::move(progress))
{
    XMLCh* systemId = xercesc::XMLString::transcode(path.c_str());
    setSystemId(systemId);
    xercesc::XMLString::release(&systemId);
}

RKXProgressInputSource::~RKXProgressInputSource() = default;

xercesc::BinInputStream* RKXProgressInputSource::makeStream() const
{
    std::FILE* file = std::fopen(m_path.c_str(), "rb");
    if (!file)
        return nullptr;
    return new ProgressFileStream(file, *this);
}

} // namespace interoperability
} // namespace xferlib
