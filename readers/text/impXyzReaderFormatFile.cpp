// The readings of impXyzReader that follow a Landmark layout. This build
// does not read fixed Landmark columns in the text importer yet: a read that
// names a Landmark format file reports so to the user and reads nothing.

#include "readers/text/impXyzReader.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReaderFrame.h"

namespace {

bool notAvailable(const std::string& fileName, impGeoBuilder* builder)
{
    if (builder != nullptr) {
        builder->addToErrorString(impReaderFrame::fileMessage(
            fileName, "reading text in the columns of a Landmark format file is not available"));
    }
    return false;
}

} // namespace

bool impXyzReader::readWithFormatFile(
    QTextStream&, const LMFormat&, const impOptions&, int, impGeoBuilder* builder, CancelHook*)
{
    return notAvailable(m_fileName, builder);
}

bool impXyzReader::readDeviatedWellWithFormatFile(
    QTextStream&, const LMFormat&, const impOptions&, int, impGeoBuilder* builder, CancelHook*)
{
    return notAvailable(m_fileName, builder);
}
