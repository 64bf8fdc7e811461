#pragma once

#include <QColor>
#include <QToolButton>

namespace rkBase {

// A tool button whose icon is a swatch of its colour; a click opens the
// colour dialog. Property dialogs set its colour from their data and listen to
// colorChanged (a new colour) or colorApplied (the dialog was accepted, also
// with the same colour). editorIsOpeningOrClosing brackets the modal dialog so
// that a caller can hold back its own reactions while it is open.
class QRKColorButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QRKColorButton(QWidget* parent = nullptr);

    const QColor& color() const { return m_colour; }
    // When set, accepting the dialog announces colorChanged even when the
    // colour stayed the same.
    void setAlwaysSendColorChanged(bool on) { m_alwaysSendColorChanged = on; }

public slots:
    // An invalid colour is ignored. With emitSignal, colorChanged is emitted
    // even when the colour is unchanged.
    void setColor(const QColor& colour, bool emitSignal);
    void setColor(const QColor& colour) { setColor(colour, true); }

signals:
    void colorChanged(const QColor& colour);
    void colorApplied(const QColor& colour);
    void editorIsOpeningOrClosing(bool isOpening);

protected slots:
    void openEditor();

private:
    void updateSwatch();

    QColor m_colour {Qt::blue};
    bool m_alwaysSendColorChanged = false;
};

} // namespace rkBase
