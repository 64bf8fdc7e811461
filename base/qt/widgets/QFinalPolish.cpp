#include "base/qt/widgets/QFinalPolish.h"

namespace rkBase {

void QFinalPolish(QWidget*)
{
}

} // namespace rkBase
