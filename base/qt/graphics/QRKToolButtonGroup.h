#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QGraphicsScene;
class QGraphicsView;

namespace rkBase {

class QRKToolButtonBorderGraphicsItem;
class QRKToolButtonGraphicsItem;

// A row of joined tool buttons (a segmented bar) drawn as items of its own
// graphics scene. setPixmapResources() sets how many buttons there are,
// setDefaultAction() gives each its action, and actions added with
// QWidget::addAction() get buttons of their own.
class QRKToolButtonGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList pixmapResources READ pixmapResources WRITE setPixmapResources)

public:
    explicit QRKToolButtonGroup(QWidget* parent = nullptr);
    ~QRKToolButtonGroup() override;

    void setButtonSize(int width, int height);
    // Replaces all buttons (also those made from actions) by one blank button
    // per entry; the entries only count the buttons.
    void setPixmapResources(const QStringList& resources);
    QStringList pixmapResources() const { return m_pixmapResources; }

    // Indices outside 0 .. count-1 do nothing (isChecked: false).
    void setDefaultAction(QAction* action, int index);
    void setChecked(int index, bool checked);
    bool isChecked(int index) const;
    void enableButton(int index, bool enabled);

    int buttonCount() const { return m_buttons.size(); }
    QRKToolButtonGraphicsItem* button(int index) const;
    QGraphicsView* view() const { return m_view; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void addButton(QRKToolButtonGraphicsItem* button);

private:
    bool validIndex(int index) const { return index >= 0 && index < m_buttons.size(); }
    QRKToolButtonGraphicsItem* buttonOf(const QAction* action) const;
    void updateMinimumSize();

    QGraphicsView* m_view = nullptr;
    // Not a Qt child of anything; the group deletes it.
    std::unique_ptr<QGraphicsScene> m_scene;
    QList<QRKToolButtonGraphicsItem*> m_buttons;
    QRKToolButtonBorderGraphicsItem* m_border = nullptr;
    QStringList m_pixmapResources;
    int m_buttonHeight = 26;
    int m_buttonWidth = 27;
};

} // namespace rkBase
