#pragma once

#include <QFrame>

class QLabel;

// An on-screen pad that turns the camera of a 3D or map view: four arrow
// labels rotate by 30 degrees (with Shift, when full movement is on, they jump
// to that direction) and a middle label returns to the map view. The pad only
// emits signals; the views connect them to their cameras.
class Joypad : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool enableFullMovement READ enableFullMovement WRITE setEnableFullMovement)
    Q_PROPERTY(Mode mode READ mode WRITE setMode)

public:
    // How the five labels are arranged.
    enum Mode
    {
        Default = 0, // a 3 x 3 grid with the map view in the middle
        Horizontal = 1, // one row
        Vertical = 2 // one column
    };
    Q_ENUM(Mode)

    explicit Joypad(QWidget* parent = nullptr, const char* name = nullptr);

    virtual void setMode(Mode mode);
    Mode mode() const { return m_mode; }

    void setEnableFullMovement(bool enable);
    bool enableFullMovement() const { return m_fullMovement; }

signals:
    void rotate_north();
    void rotate_east();
    void rotate_south();
    void rotate_west();
    void north();
    void east();
    void south();
    void west();
    void map_view();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void applyMode(Mode mode);
    void updateTips();

    bool m_fullMovement = false;
    Mode m_mode = Default;
    QLabel* m_north;
    QLabel* m_east;
    QLabel* m_south;
    QLabel* m_west;
    QLabel* m_map;
};
