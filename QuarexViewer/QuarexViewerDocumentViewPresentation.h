#pragma once

#include "docview/gui/DocumentViewPresentation.h"

namespace nquarex {

// The viewer's document presentation: the library's, with the viewer's
// own main window.
class QuarexViewerDocumentViewPresentation : public docview::gui::DocumentViewPresentation
{
    Q_OBJECT

public:
    QuarexViewerDocumentViewPresentation();
    ~QuarexViewerDocumentViewPresentation() override;

protected:
    docview::gui::MainWindow* create_main_window() override;
};

} // namespace nquarex
