#include "import/AbstractFileReader.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"
#include "import/import.h"

#include <QFile>

namespace nquarex::import {

AbstractFileReader::AbstractFileReader() = default;

AbstractFileReader::~AbstractFileReader() = default;

std::vector<std::string> AbstractFileReader::supported_extentions() const
{
    return {"dat"};
}

AbstractFileReader::Verification AbstractFileReader::verify(const std::string& url, QString&)
{
    Verification result;
    // QFile opens for reading without locking the file against others.
    QFile file(local_path(url));
    if (file.open(QIODevice::ReadOnly))
        result.set(Readable);
    return result;
}

QString AbstractFileReader::import_summary() const
{
    return m_summary;
}

void AbstractFileReader::register_success(const QString& item)
{
    m_summary += item + QStringLiteral(": <b>OK</b><br />\n");
    ++m_success_count;
}

void AbstractFileReader::register_failure(const QString& item, const QString& reason)
{
    m_summary += item + QStringLiteral(": <b><font color='red'>Failed</font></b><br />") + reason;
    ++m_failure_count;
}

void AbstractFileReader::register_comment(const QString& text)
{
    m_summary += QStringLiteral("<br />\n") + text + QStringLiteral("<br />\n");
}

std::uint64_t AbstractFileReader::document_size(const housekeeping::DocumentId& document) const
{
    return housekeeping::DocumentManager::instance().document_from_id(document).size();
}

} // namespace nquarex::import
