#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class CancelHook;
class QTextStream;

// The progress and cancellation check of the readers that read their files
// straight from a stream (word by word, or handing the stream on) rather
// than through impLineReader. The reader calls step() once per line or word
// that it reads; at every hundredth call, when a hook is present, it asks
// isCancelled() (step() then answers false) and otherwise reports
// progress(position × 100 / file length). Nothing is reported when the file
// length is 0. The first check comes with the hundredth step.
class impReadProgress
{
public:
    static constexpr int checkInterval = 100;

    // hook may be null: every step then answers true.
    impReadProgress(CancelHook* hook, std::int64_t fileLength);

    // Counts one step; false when the hook asked to stop.
    bool step(std::istream& in);
    // The same for a text stream; the position is that of its device, which
    // runs ahead of the lines read by the stream's buffer. A stream without
    // a device (on a string) reports no progress.
    bool step(QTextStream& in);
    // Starts the count afresh (for a loop that counts per line of words).
    void restart() { m_counter = 0; }

    // Opens a file for reading as text; false for a missing file, a folder or
    // an empty name.
    static bool open(const std::string& fileName, std::ifstream& in);

private:
    CancelHook* m_hook;
    std::int64_t m_fileLength;
    int m_counter = 0;
};
