#include "exports/rkx/src/DocumentSaver21.h"

namespace nquarex::exports::rkx {

DocumentSaver21::DocumentSaver21()
    : DocumentSaver21("QUAREX21")
{
}

DocumentSaver21::DocumentSaver21(const std::string& key)
    : DocumentSaver20(key)
{
    m_file_format_name = QStringLiteral("RKX 2.1");
    m_format_display = QStringLiteral("Quarex 2015.1 (*.quarex)");
    m_version = "2.1";
    m_major = 2;
    m_minor = 1;
}

DocumentSaver21::~DocumentSaver21() = default;

} // namespace nquarex::exports::rkx
