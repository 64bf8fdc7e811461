// The factories that this library enters into the registries while it
// loads. They live in one file so that each registry lists its keys in a
// fixed order: static objects of one file are built in the order written.
#include "exports/src/ExportDataInformation.h"

namespace {

ExportDataInformationFactory s_exportDataInformationFactory;

} // namespace
