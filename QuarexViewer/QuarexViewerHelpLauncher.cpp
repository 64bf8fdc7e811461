#include "QuarexViewer/QuarexViewerHelpLauncher.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/HelpLauncherFactory.h"
#include "housekeeping/gui/TConcreteUiFactory.h"

#include <QMessageBox>

namespace {

// Help is asked for by product name: this is the viewer's launcher.
const nquarex::housekeeping::gui::TConcreteUiFactory<nquarex::housekeeping::gui::HelpLauncherFactory,
    QuarexViewerHelpLauncher>
    s_help_launcher_factory("QuarexViewer");

} // namespace

QuarexViewerHelpLauncher::QuarexViewerHelpLauncher() = default;

QuarexViewerHelpLauncher::~QuarexViewerHelpLauncher() = default;

bool QuarexViewerHelpLauncher::show_page(const QString&, bool)
{
    using nquarex::housekeeping::gui::AbstractMainWindow;
    QWidget* parent = AbstractMainWindow::hasInstance() ? AbstractMainWindow::instance() : nullptr;
    QMessageBox::information(parent,
        QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name()) + tr(" Help"),
        tr("Help is currently not available for this product"), QMessageBox::Ok);
    return false;
}
