#pragma once

#include <QButtonGroup>

#include <initializer_list>

class QAbstractButton;

namespace CNSegyDlgPrivate {

// A button group of the SEG-Y import page built from an ordered list of
// buttons: each button's id is its place in the list (0, 1, ...), and the
// group says which button became checked through buttonToggled(int).
class ButtonGroup : public QButtonGroup
{
    Q_OBJECT

public:
    ButtonGroup(std::initializer_list<QAbstractButton*> buttons, QObject* parent);

signals:
    void buttonToggled(int id);

private slots:
    void buttonToggled(bool on);
};

} // namespace CNSegyDlgPrivate
