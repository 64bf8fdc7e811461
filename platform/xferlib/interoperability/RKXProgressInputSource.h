#pragma once

#include <xercesc/sax/InputSource.hpp>

#include <functional>
#include <string>

namespace xferlib {
namespace interoperability {

// A Xerces-C input source over a local file that reports how much of the file
// the parser has read and lets the caller stop the read. The progress
// callback receives the share read in percent (0 to 100), at most once per
// whole percent; the cancel callback is asked before every block is handed
// to the parser, and a true answer ends the input there, so that the parser
// fails on a document that breaks off. Both callbacks run on the parsing
// thread and may be empty.
class RKXProgressInputSource : public xercesc::InputSource
{
public:
    using CancelFunction = std::function<bool()>;
    using ProgressFunction = std::function<void(double percent)>;

    // `path` is the file's local path as UTF-8 bytes.
    RKXProgressInputSource(const std::string& path, CancelFunction cancelled, ProgressFunction progress);
    ~RKXProgressInputSource() override;

    // A new stream over the file, owned by the parser; null when the file
    // cannot be opened, which the parser reports as an error.
    xercesc::BinInputStream* makeStream() const override;

    // True once a read was stopped by the cancel callback.
    bool wasCancelled() const { return m_cancelled; }

private:
    friend class ProgressFileStream;
    std::string m_path;
    CancelFunction m_cancelFunction;
    ProgressFunction m_progressFunction;
    mutable bool m_cancelled = false;
};

} // namespace interoperability
} // namespace xferlib
