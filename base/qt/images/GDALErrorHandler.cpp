#include "base/qt/images/GDALErrorHandler.h"

#include "base/core/GDALException.h"

#include <gdal.h>
#include <ogr_api.h>

#include <atomic>

namespace {

// True from the end of the handler's construction to the start of its
// destruction; the callback may run on any thread and at any time.
std::atomic<bool> handlerAlive {false};

} // namespace

GDALErrorHandler::GDALErrorHandler()
{
    GDALAllRegister();
    OGRRegisterAll();
    CPLPushErrorHandler(&GDALErrorHandler::errorCallback);
    handlerAlive = true;
}

GDALErrorHandler::~GDALErrorHandler()
{
    handlerAlive = false;
}

std::unique_ptr<GDALErrorHandler>& GDALErrorHandler::get_instance()
{
    // The holder deletes the handler at unload if the ordered destruction
    // has not done so before.
    static std::unique_ptr<GDALErrorHandler> holder(new GDALErrorHandler);
    static bool destructorMade = false;
    if (!destructorMade) {
        destructorMade = true;
        // Owned by the destruction manager from here on.
        new rkBase::TrkDestructor<GDALErrorHandler>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

GDALErrorHandler& GDALErrorHandler::instance()
{
    return *get_instance();
}

const GDALErrorHandler& GDALErrorHandler::const_instance()
{
    return *get_instance();
}

void GDALErrorHandler::destroy_instance()
{
    GDALErrorHandler* handler = get_instance().release();
    delete handler;
}

void GDALErrorHandler::addError(const QString& text, CPLErr type)
{
    if (type != CE_Warning)
        return;
    m_errors.append(text);
    m_errorTypes.append(type);
}

void GDALErrorHandler::reset()
{
    m_errors.clear();
    m_errorTypes.clear();
}

void CPL_STDCALL GDALErrorHandler::errorCallback(CPLErr type, CPLErrorNum, const char* message)
{
    const QString text = QString::fromUtf8(message ? message : "");
    if (type == CE_Failure || type == CE_Fatal)
        throw rkx::rkUtils::GDALException(text.toStdString());
    if (type == CE_Warning && handlerAlive) {
        GDALErrorHandler* handler = get_instance().get();
        if (handler)
            handler->addError(text, type);
    }
}
