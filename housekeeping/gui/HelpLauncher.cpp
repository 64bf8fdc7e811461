#include "housekeeping/gui/HelpLauncher.h"

#include "base/qt/widgets/QRKAboutBox.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractMainWindow.h"

namespace nquarex::housekeeping::gui {

HelpLauncher::HelpLauncher() = default;

HelpLauncher::~HelpLauncher() = default;

void HelpLauncher::about()
{
    QWidget* parent = AbstractMainWindow::hasInstance() ? AbstractMainWindow::instance() : nullptr;
    rkBase::QRKAboutBox box(QStringLiteral(":/nquarex/Resources/about.htm"), true, parent);
    box.setLogFile(QString::fromStdString(ErrorProtocol::const_instance().log_file_name()));
    box.exec();
}

} // namespace nquarex::housekeeping::gui
