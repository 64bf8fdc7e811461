#pragma once

#include <QObject>
#include <QString>

namespace nquarex::housekeeping::gui {

// The product-specific part of help: shows a help page given by its key
// (upper-case words joined by underscores, such as "QUAREX_CONTENTS"),
// inside the application or in an external viewer, and shows the About box.
// Launchers are registered by product name with HelpLauncherFactory; the
// help manager keeps the running product's one.
class HelpLauncher : public QObject
{
    Q_OBJECT

public:
    ~HelpLauncher() override;

    // The modal About box over the main window, with the product's details
    // and the log file.
    virtual void about();
    // Shows the page, in an external viewer when external is true; whether it
    // could.
    virtual bool show_page(const QString& page, bool external) = 0;

protected:
    HelpLauncher();
};

} // namespace nquarex::housekeeping::gui
