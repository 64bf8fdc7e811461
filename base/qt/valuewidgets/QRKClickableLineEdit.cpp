#include "base/qt/valuewidgets/QRKClickableLineEdit.h"

namespace rkBase {

QRKClickableLineEdit::QRKClickableLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void QRKClickableLineEdit::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}

} // namespace rkBase
