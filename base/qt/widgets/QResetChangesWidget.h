#pragma once

#include <QWidget>

#include <cstdint>

class QHBoxLayout;
class QPushButton;

namespace rkBase {

// The undo, redo and "Reset All Changes" buttons of an editing dialog. In the
// external mode (the default) the owner enables the buttons; otherwise the
// widget counts undo and redo steps itself and keeps the buttons in step.
// The widget only reports presses; undoing is the owner's. GUI thread only.
class QResetChangesWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool enableButtonsExternally READ enableButtonsExternally WRITE setEnableButtonsExternally)
    Q_PROPERTY(
        bool showResetAllChangesButton READ showResetAllChangesButton WRITE setShowResetAllChangesButton)

public:
    explicit QResetChangesWidget(QWidget* parent = nullptr);
    ~QResetChangesWidget() override;

    bool enableButtonsExternally() const { return m_enableButtonsExternally; }
    void setEnableButtonsExternally(bool external) { m_enableButtonsExternally = external; }
    bool showResetAllChangesButton() const;
    void setShowResetAllChangesButton(bool show);

    // External mode only: the undo and reset buttons together; the redo button.
    void enableUndoButton(bool enable);
    void enableRedoButton(bool enable);
    // Counting mode only: one more step to undo; nothing left to redo.
    void addOneUndo();
    // Forgets every step; disables the buttons when forced or when counting.
    // Emits nothing.
    void resetChanges(bool force);
    bool isUndoPossible() const { return m_undoCount > 0; }
    bool isRedoPossible() const { return m_redoCount > 0; }
    std::uint64_t undoCount() const { return m_undoCount; }
    std::uint64_t redoCount() const { return m_redoCount; }

    QPushButton* resetChangesPushButton() const { return m_resetChangesPushButton; }
    QPushButton* undoPushButton() const { return m_undoPushButton; }
    QPushButton* redoPushButton() const { return m_redoPushButton; }

signals:
    void undoPressed();
    void redoPressed();
    void resetChangesPressed();

private slots:
    void onResetChangesPressed();
    void onUndoPressed();
    void onRedoPressed();

private:
    void setupUi();
    void updateButtons();

    QHBoxLayout* m_layout = nullptr;
    QPushButton* m_resetChangesPushButton = nullptr;
    QPushButton* m_undoPushButton = nullptr;
    QPushButton* m_redoPushButton = nullptr;
    std::uint64_t m_undoCount = 0;
    std::uint64_t m_redoCount = 0;
    bool m_enableButtonsExternally = true;
};

} // namespace rkBase
