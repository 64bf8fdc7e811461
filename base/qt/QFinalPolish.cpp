#include "base/qt/QFinalPolish.h"

namespace rkBase {

void QFinalPolish(QWidget*)
{
}

} // namespace rkBase
