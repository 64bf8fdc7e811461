#pragma once

#include <QToolButton>

namespace rkBase {

// The checkable flat tool button of the control panels, whose size, text
// placement and menu popup follow one of eight height modes.
class QRKControlPanelToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(HeightMode heightMode READ heightMode WRITE setHeightMode)

public:
    enum HeightMode
    {
        FullHeight = 0,
        HalfHeight = 1,
        SmallHeight = 2,
        SmallHeightIconOnly = 3,
        SmallHeightMenuButtonPopup = 4,
        SmallHeightIconOnlyMenuButtonPopup = 5,
        AdjustableHeight = 6,
        AdjustableHeightIconOnly = 7
    };
    Q_ENUM(HeightMode)

    explicit QRKControlPanelToolButton(QWidget* parent = nullptr);

    HeightMode heightMode() const { return m_heightMode; }
    // Widths a mode does not fix are left as they were.
    void setHeightMode(const HeightMode& mode);

private:
    HeightMode m_heightMode = SmallHeight;
};

} // namespace rkBase
