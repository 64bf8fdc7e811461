#pragma once

#include "base/core/TrkDestructor.h"

#include <QSplashScreen>

#include <memory>

namespace rkBase {

// The start-up picture of a program: a frameless, always-on-top splash with
// the build number written into the picture, placed over the spot where the
// main window was last time, that closes itself 5 seconds after it is shown
// (or when it is clicked). One per process, made on first use and deleted
// by the destruction manager in phase 5; it is not made again after that,
// and nothing may use it then. GUI thread only.
class Splash : public QSplashScreen
{
    Q_OBJECT

public:
    // The one splash. After destroy_instance() there is none: both throw
    // std::logic_error instead of making a new one.
    static Splash& instance();
    static const Splash& const_instance();
    // Deletes the splash for good: instance() makes no new one.
    static void destroy_instance();

    // Loads the picture (a resource path works) and shows it as below.
    void setup(const QString& fileName, int x, int y);
    // Writes "Build <number>" into a copy of the picture with its baseline
    // starting at (x, y) (0 stands for 5 and 250), places the splash over
    // the main window's last rectangle, fits it to a screen, shows it and
    // starts the closing timer. A null picture shows nothing.
    void setup(const QPixmap& picture, int x, int y);
    // Does nothing: the splash goes by its timer or a click.
    void grabUntilUserEvent();

private:
    Splash();
    ~Splash() override;

    struct Deleter
    {
        void operator()(Splash* splash) const { delete splash; }
    };
    using Holder = std::unique_ptr<Splash, Deleter>;
    static Holder& get_instance();

    static Holder m_holder;
    static bool m_made;
};

} // namespace rkBase
