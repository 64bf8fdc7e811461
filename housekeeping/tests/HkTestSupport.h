#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace hk_test {

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// Runs ControllerManager::init() once per process, as the program does at
// start after its libraries have registered their controllers.
void ensureControllers();

// The text that the error protocol's file received since mark() was called:
// a test that expects a particular log line reads only what it caused.
class LogWatch
{
public:
    LogWatch();
    void mark();
    std::string added() const;
    bool contains(const std::string& text) const;
    // How often text occurs in what was added.
    int count(const std::string& text) const;

private:
    std::size_t m_start = 0;
};

// Answers the modal boxes and file dialogs that the code under test opens,
// in order: each answer is a button for a message box, or a file name for a
// file dialog (an empty name cancels it). Records what each box said.
class DialogAnswers : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool hasParent = false;
    };

    DialogAnswers();
    ~DialogAnswers() override;

    DialogAnswers& button(QMessageBox::StandardButton answer);
    DialogAnswers& file(const QString& name);

    std::vector<Seen> seen;
    bool exhausted() const { return m_answers.empty(); }

private slots:
    void look();

private:
    struct Answer
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        bool isFile = false;
        QString file;
    };
    std::deque<Answer> m_answers;
    QTimer* m_timer;
    // A modal window seen without an answer to give, and for how many looks.
    QWidget* m_waiting = nullptr;
    int m_waited = 0;
};

// Runs ApplicationManager::main_loop() with action started once the loop
// runs; the action must end the loop (a fatal error does). A guard timer ends
// it after 20 s. Returns whether the loop ended before the guard.
bool runMainLoop(const std::function<void()>& action);

} // namespace hk_test
