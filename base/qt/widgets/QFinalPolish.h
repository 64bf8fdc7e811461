#pragma once

class QWidget;

namespace rkBase {

// The last styling step of a widget that a window or dialog keeps: the main
// window's panels, the preference pages, dialogs after their set-up. The
// platforms this system runs on need no adjustment, so it changes nothing;
// callers keep calling it so that a platform that does need one has a
// single place for it.
void QFinalPolish(QWidget* widget);

} // namespace rkBase
