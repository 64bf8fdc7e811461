#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QTabWidget;
class QTableView;

namespace rkBase {

// The two-tab form of an object's properties dialog: "Details" with a table
// of details and the bounding-box sizes (with a notice when the box is not
// valid), and "Attributes" with the attribute table and the controls to add,
// remove and manage attributes. The dialogs fill the tables. GUI thread only.
class QObjectPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QObjectPropertiesWidget(QWidget* parent = nullptr);
    ~QObjectPropertiesWidget() override;

    QTabWidget* tabWidget() const { return m_tabWidget; }
    QTableView* detailsTableView() const { return m_detailsTableView; }
    QTableView* sizeTableView() const { return m_sizeTableView; }
    QFrame* invalidBBFrame() const { return m_invalidBBFrame; }
    QTableView* tableView() const { return m_tableView; }
    QComboBox* newAtt_comboBox() const { return m_newAttComboBox; }

    // The form keeps its own size limits: these do nothing.
    void setMinimumSize(const QSize& size);
    void setMinimumSize(int width, int height);
    // Wide and tall enough for the size table, whose columns are first fitted
    // to their contents.
    QSize sizeHint() const override;

signals:
    void symbolSizeChanged(double size, int unit);

private:
    void setupUi();

    QTabWidget* m_tabWidget = nullptr;
    QTableView* m_detailsTableView = nullptr;
    QFrame* m_invalidBBFrame = nullptr;
    QTableView* m_sizeTableView = nullptr;
    QTableView* m_tableView = nullptr;
    QComboBox* m_newAttComboBox = nullptr;
};

} // namespace rkBase
