#include "base/qt/AbstractMatrixDataID.h"

namespace rkBase {

AbstractMatrixDataID::~AbstractMatrixDataID() = default;

} // namespace rkBase
