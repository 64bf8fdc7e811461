#include "exports/rkx/src/DocumentSaver22.h"

namespace nquarex::exports::rkx {

DocumentSaver22::DocumentSaver22()
    : DocumentSaver21("QUAREX22")
{
    m_file_format_name = QStringLiteral("RKX 2.2");
    m_format_display = QStringLiteral("Quarex 2015.2 (*.quarex)");
    m_version = "2.2";
    m_major = 2;
    m_minor = 2;
}

DocumentSaver22::~DocumentSaver22() = default;

} // namespace nquarex::exports::rkx
