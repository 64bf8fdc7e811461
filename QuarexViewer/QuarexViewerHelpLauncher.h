#pragma once

#include "housekeeping/gui/HelpLauncher.h"

// The viewer's help launcher: the viewer carries no help pages, so every
// request is answered with a notice and reported as failed. The about box
// is the frame's.
class QuarexViewerHelpLauncher : public nquarex::housekeeping::gui::HelpLauncher
{
    Q_OBJECT

public:
    QuarexViewerHelpLauncher();
    ~QuarexViewerHelpLauncher() override;

    bool show_page(const QString& page, bool external) override;
};
