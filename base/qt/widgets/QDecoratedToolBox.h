#pragma once

#include <QSet>
#include <QToolBox>

// A tool box whose page headers show a triangle pointing down for the open
// page and right for the others. Pages given a fixed icon keep it; fixed
// icons are kept by position, not by page.
class QDecoratedToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit QDecoratedToolBox(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void updateButtonIcons();
    // Sets the page's icon and keeps the triangles off that position.
    void setItemIconFixed(int index, const QIcon& icon);
    void clearFixedIcons();

protected slots:
    void currentChangedSlot(int index);

protected:
    void itemInserted(int index) override;

private:
    QSet<int> m_fixedIcons;
};
