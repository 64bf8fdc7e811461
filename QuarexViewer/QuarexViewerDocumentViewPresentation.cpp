#include "QuarexViewer/QuarexViewerDocumentViewPresentation.h"

#include "QuarexViewer/MainWindowQuarexViewer.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/TConcreteUiFactory.h"

namespace nquarex {

namespace {

const housekeeping::gui::TConcreteUiFactory<housekeeping::gui::AbstractPresentationFactory,
    QuarexViewerDocumentViewPresentation>
    s_presentation_factory("DocumentViewPresentation");

} // namespace

QuarexViewerDocumentViewPresentation::QuarexViewerDocumentViewPresentation() = default;

QuarexViewerDocumentViewPresentation::~QuarexViewerDocumentViewPresentation() = default;

docview::gui::MainWindow* QuarexViewerDocumentViewPresentation::create_main_window()
{
    return new MainWindowQuarexViewer;
}

} // namespace nquarex
