#include "base/qt/valuewidgets/QRKColorButton.h"

#include <QColorDialog>
#include <QPixmap>

namespace rkBase {

QRKColorButton::QRKColorButton(QWidget* parent)
    : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &QRKColorButton::openEditor);
    setMinimumWidth(100);
    setIconSize(QSize(16, 16));
    setColor(QColor(Qt::blue), true);
}

void QRKColorButton::updateSwatch()
{
    QPixmap swatch(iconSize());
    swatch.fill(m_colour);
    setIcon(QIcon(swatch));
}

void QRKColorButton::setColor(const QColor& colour, bool emitSignal)
{
    if (!colour.isValid())
        return;
    m_colour = colour;
    updateSwatch();
    if (emitSignal)
        emit colorChanged(colour);
}

void QRKColorButton::openEditor()
{
    emit editorIsOpeningOrClosing(true);
    const QColor chosen
        = QColorDialog::getColor(m_colour, this, QString(), QColorDialog::ColorDialogOptions());
    if (chosen.isValid()) {
        if (chosen != m_colour || m_alwaysSendColorChanged) {
            m_colour = chosen;
            updateSwatch();
            emit colorChanged(chosen);
        }
        emit colorApplied(m_colour);
    }
    emit editorIsOpeningOrClosing(false);
}

} // namespace rkBase
