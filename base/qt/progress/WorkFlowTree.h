#pragma once

#include <QTreeWidget>

class QUrl;

namespace rkBase {

class AbstractSheetHandler;

// The page tree of a sheet handler. It turns clicks on its items, the
// dialog's buttons and links in descriptions into calls of the handler that
// the handler registers with setWorkFlow() during its start-up.
// GUI thread only.
class WorkFlowTree : public QTreeWidget
{
    Q_OBJECT

public:
    // A tree without parent for the handler.
    explicit WorkFlowTree(AbstractSheetHandler* handler);
    // A tree without handler, as forms make it.
    explicit WorkFlowTree(QWidget* parent);

    void setWorkFlow(AbstractSheetHandler* handler) { m_handler = handler; }
    AbstractSheetHandler* workFlow() const { return m_handler; }

    // The usual width; half the height of the top-level rows.
    QSize sizeHint() const override;

public slots:
    // Activates the sheet of the item; the column plays no part.
    void changeActiveItem(QTreeWidgetItem* item, int column = 0);
    void nextClicked(bool checked = false);
    void previousClicked(bool checked = false);
    void helpClicked(bool checked = false);
    void activate_description_link(const QUrl& link);
    void closeClicked(bool checked = false);
    void restartClicked(bool checked = false);
    void cancelClicked(bool checked = false);

private:
    void setUp();

    AbstractSheetHandler* m_handler = nullptr;
};

} // namespace rkBase
