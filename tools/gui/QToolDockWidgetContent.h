#pragma once

#include <QSize>
#include <QWidget>

namespace nquarex::tools::gui {

// Wraps a tool's content widget in its dock, with a size hint that the
// tool can set from the size it stored last time.
class QToolDockWidgetContent : public QWidget
{
    Q_OBJECT

public:
    QToolDockWidgetContent(QWidget* content, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QToolDockWidgetContent() override;

    // Stores the hint and asks the layout to take it.
    virtual void sizeHint(const QSize& size);
    QSize sizeHint() const override { return m_size_hint; }

private:
    QSize m_size_hint;
};

} // namespace nquarex::tools::gui
