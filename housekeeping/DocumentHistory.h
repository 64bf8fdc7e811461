#pragma once

#include <string>

namespace nquarex::housekeeping {

// One record of a document's edit history: which program version and which
// user edited the document, and when. Saved with the document and read back
// with it.
class DocumentHistory
{
public:
    DocumentHistory(const std::string& program, const std::string& version, const std::string& user,
        const std::string& name, const std::string& date);

    const std::string& program() const { return m_program; }
    const std::string& version() const { return m_version; }
    const std::string& user() const { return m_user; }
    const std::string& name() const { return m_name; }
    const std::string& date() const { return m_date; }

    // program, version, " on ", date, " by ", user.
    std::string description() const;

private:
    std::string m_program;
    std::string m_version;
    std::string m_user;
    std::string m_name;
    std::string m_date;
};

} // namespace nquarex::housekeeping
