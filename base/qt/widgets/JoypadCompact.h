#pragma once

#include <QFrame>

class QLabel;

// A navigation pad drawn as one image: its four triangles rotate the view by
// 30 degrees (or jump with Shift when full movement is on) and its centre
// returns to the map view.
class JoypadCompact : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool enableFullMovement READ enableFullMovement WRITE setEnableFullMovement)

public:
    explicit JoypadCompact(QWidget* parent = nullptr, const char* name = nullptr);

    void setEnableFullMovement(bool enable) { m_fullMovement = enable; }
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
    bool m_fullMovement = false;
    QLabel* m_label;
};
