#pragma once

#include <QAbstractButton>

namespace rkBase {

// A small flat icon button (at most 16 pixels high) drawn like an auto-raised
// tool button: the buttons of a pod's title bar and of control-panel groups.
class QRKMiniButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QRKMiniButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace rkBase
