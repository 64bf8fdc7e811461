#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class QRKColorSelectorWidget;
}

namespace rkBase {

// A compact colour chooser: a grid of colour wells above a small colour
// button and the label "Current Colour". Picking a well or choosing a colour
// with the button sets the current colour (the button's) and emits
// colorChanged once; setColor from code emits nothing.
class QRKColorSelectorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int numRows READ numRows WRITE setNumRows)
    Q_PROPERTY(int numCols READ numCols WRITE setNumCols)

public:
    explicit QRKColorSelectorWidget(QWidget* parent = nullptr);
    ~QRKColorSelectorWidget() override;

    QColor color() const;
    int numRows() const;
    int numCols() const;
    // Each resets the wells' current cell and selection.
    void setNumRows(int rows);
    void setNumCols(int cols);

    // The current colour ("currentColor", #rrggbb) and the wells, in one
    // settings group; a missing group gives white and the default wells.
    void readSettings(const QString& group);
    void writeSettings(const QString& group);

public slots:
    void setColor(const QColor& colour);

signals:
    void colorChanged(const QColor& colour);

protected slots:
    void buttonColorChanged(const QColor& colour);
    void wellColorChanged(const QColor& colour);

private:
    std::unique_ptr<Ui::QRKColorSelectorWidget> m_ui;
};

} // namespace rkBase
