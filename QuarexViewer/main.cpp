#include "QuarexViewer/ViewerStartup.h"

#include "base/core/rkDestructionManager.h"
#include "base/core/rkTranslator.h"
#include "base/qt/product/rkProductInfo.h"
#include "base/qt/widgets/Splash.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ThreadLocal.h"
#include "housekeeping/gui/HelpManager.h"
#include "housekeeping/gui/PresentationManager.h"
#include "import/ImportManager.h"
#include "utilities/DynamicLoader.h"
#include "utilities/Exception.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>

#include <QApplication>
#include <QFont>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace nquarex;

namespace {

void CPL_STDCALL handleGdalError(CPLErr errorClass, CPLErrorNum errorNumber, const char* message)
{
    viewer::gdalErrorHandler(int(errorClass), int(errorNumber), message);
}

// Steps 5 to 22 of the start-up: the frame, the modules, the main window,
// the documents of the command line and the event loop.
void runViewer(int& argc, char**& argv)
{
    housekeeping::ThreadLocal::const_instance();
    rkBase::rkProductInfo::init("QuarexViewer");
    const std::string& product = rkBase::rkProductInfo::const_instance().product_name();
    housekeeping::ApplicationManager::instance().init(argc, argv, product.c_str(), true);

    if (const auto size = viewer::requestedFontSize(qgetenv("QUAREX_FONT_SIZE"))) {
        QFont font = QApplication::font();
        font.setPointSize(*size);
        QApplication::setFont(font);
    }
    rkBase::Splash::instance().setup(QStringLiteral(":/nquarex/Resources/splash.png"), 395, 240);

    utilities::DynamicLoader::instance().dynamic_loader();

    GDALAllRegister();
    OGRRegisterAll();
    CPLSetErrorHandler(handleGdalError);

    housekeeping::gui::HelpManager::instance();
    // Its constructor fills the base library's translated text constants.
    delete new rkBase::rkTranslator;
    import::ImportManager::instance();

    housekeeping::ControllerManager::instance().init();
    housekeeping::gui::PresentationManager::instance().init();
    housekeeping::ApplicationManager::instance().show(nullptr);
    import::ImportManager::instance().post_init();

    const QStringList files = viewer::documentsToOpen(argc, argv);
    if (files.isEmpty()) {
        if (auto* presentation = docview::gui::DocumentViewPresentation::instance())
            presentation->new_document(true, false);
    } else {
        import::ImportManager::instance().open_urls_using_key(files, "RKX", housekeeping::DocumentId::null());
    }

    housekeeping::ControllerManager::instance().post_init();
    housekeeping::ApplicationManager::instance().main_loop();
    OGRCleanupAll();
}

} // namespace

int main(int argc, char** argv)
{
    if (viewer::versionRequested(argc, argv)) {
        std::printf("%s\n", viewer::versionLine().toLocal8Bit().constData());
        return 0;
    }

    rkBase::rkDestructionManager::instance().create_objects();
    ::setenv("RKX_4DVEDRA", "1", 1);

    try {
        runViewer(argc, argv);
    } catch (nquarex::Exception& exception) {
        exception.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().fatal_error(exception);
    } catch (const std::exception& exception) {
        housekeeping::ErrorHandler::instance().fatal_error(exception);
    }

    rkBase::rkDestructionManager::instance().destroy_objects();
    return 0;
}
