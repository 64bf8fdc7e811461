#include "base/qt/matrixdata/AbstractMatrixDataID.h"

namespace rkBase {

AbstractMatrixDataID::~AbstractMatrixDataID() = default;

} // namespace rkBase
