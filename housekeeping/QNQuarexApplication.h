#pragma once

#include <QApplication>

namespace nquarex::housekeeping {

// The application object: a QApplication with the product's window icon
// whose event delivery logs the system's and standard exceptions that escape
// an event handler (the event then counts as not handled and the application
// keeps running).
class QNQuarexApplication : public QApplication
{
    Q_OBJECT

public:
    QNQuarexApplication(int& argc, char** argv, bool gui);
    ~QNQuarexApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    bool isGui() const { return m_gui; }

private:
    bool m_gui;
};

} // namespace nquarex::housekeeping
