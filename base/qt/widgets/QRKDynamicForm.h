#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace rkBase {

class QIntSpinBoxWithSlider;
class QRKToolButtonGroup;

// A widget built at run time from a designer form file, with typed look-ups
// of the form's children by object name, so that a caller can load a form,
// find its controls and connect them without generated code. Besides Qt's
// own widgets the form may use the integer spin box with slider and the
// tool-button group of this library.
//
// The look-ups search the whole form and return the first match, or null;
// the form keeps what they return.
class QRKDynamicForm : public QWidget
{
    Q_OBJECT

public:
    // Throws std::runtime_error naming the file when it cannot be read. A file
    // that holds no valid form gives an empty widget.
    explicit QRKDynamicForm(const QString& path, QWidget* parent = nullptr);

    QWidget* widget(const QString& name) const;
    QAction* action(const QString& name) const;
    QComboBox* comboBox(const QString& name) const;
    QDoubleSpinBox* doubleSpinBox(const QString& name) const;
    QFrame* frame(const QString& name) const;
    QLabel* label(const QString& name) const;
    QPushButton* pushButton(const QString& name) const;
    QSpinBox* spinBox(const QString& name) const;
    QToolButton* toolButton(const QString& name) const;
    QIntSpinBoxWithSlider* slider(const QString& name) const;
    // Null when the widget of that name is of another class.
    QRKToolButtonGroup* toolButtonGroup(const QString& name) const;
};

} // namespace rkBase
