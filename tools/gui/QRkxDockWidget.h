#pragma once

#include <QDockWidget>
#include <QRect>

namespace nquarex::tools::gui {

class Tool;

// The dock of one tool in the main window. It remembers where the user left
// it floating (in the tool type's settings group) and puts it back there
// when it floats again, refuses to close while its tool runs, and brings its
// tool to the top of the stack when the mouse enters it floating.
class QRkxDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    QRkxDockWidget(Tool* tool, const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~QRkxDockWidget() override;

    Tool* tool() const { return m_tool; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEvent* event) override;

private slots:
    void onFloatingChanged(bool floating);

private:
    Tool* m_tool;
    QRect m_geometry;
    int m_last_event_type = 0;
};

} // namespace nquarex::tools::gui
