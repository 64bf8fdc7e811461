#pragma once

#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace rkBase {

// A small embeddable progress panel: a titled frame with a label, a progress
// bar and a Cancel button. Tool panels embed it and drive it directly, or
// report through ProgressWidget (GUI thread) or ProgressWidgetContainer (any
// thread). While values arrive it lets the event loop run at most once per
// 500 ms, so that the interface stays alive without being flooded.
// GUI thread only.
class ProgressWidgetImpl : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressWidgetImpl(QWidget* parent = nullptr);
    ~ProgressWidgetImpl() override;

    // The frame's title.
    void setCaption(const QString& caption);
    // Sets the bar and, at most every 500 ms across all panels of the
    // process, processes the pending events once.
    void setValue(int value);
    // True shows the busy display (range 0..0); false the range 0..100.
    void set_non_determinate(bool nonDeterminate);
    void setOrientation(Qt::Orientation orientation);
    // Stops setValue and ProgressWidget::start_progress from running the event loop.
    void setDontProcessEvents(bool dontProcess) { m_dontProcessEvents = dontProcess; }
    bool dontProcessEvents() const { return m_dontProcessEvents; }

    QPushButton* cancelButton() const { return mq_cancel_button; }
    QProgressBar* progressBar() const { return m_progress_bar; }
    QLabel* label() const { return mq_progress_label; }
    QGroupBox* groupBox() const { return m_group_box; }

signals:
    // The Cancel button was clicked.
    void signal_cancel();

private:
    void setupUi();
    void retranslateUi();

    QHBoxLayout* hboxLayout = nullptr;
    QGroupBox* m_group_box = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QLabel* mq_progress_label = nullptr;
    QProgressBar* m_progress_bar = nullptr;
    QPushButton* mq_cancel_button = nullptr;
    bool m_dontProcessEvents = false;
};

} // namespace rkBase
