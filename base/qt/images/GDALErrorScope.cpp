#include "base/qt/images/GDALErrorScope.h"

#include "base/qt/images/GDALErrorHandler.h"

GDALErrorScope::GDALErrorScope()
{
    GDALErrorHandler::instance();
    CPLPushErrorHandlerEx(&GDALErrorScope::callback, this);
}

GDALErrorScope::~GDALErrorScope()
{
    CPLPopErrorHandler();
}

void GDALErrorScope::clear()
{
    m_failed = false;
    m_message.clear();
}

void CPL_STDCALL GDALErrorScope::callback(CPLErr type, CPLErrorNum number, const char* message)
{
    if (type == CE_Failure || type == CE_Fatal) {
        auto* scope = static_cast<GDALErrorScope*>(CPLGetErrorHandlerUserData());
        if (scope && !scope->m_failed) {
            scope->m_failed = true;
            scope->m_message = QString::fromUtf8(message ? message : "");
        }
        return;
    }
    // Warnings are collected as everywhere else; the handler's callback
    // throws only for failures.
    GDALErrorHandler::errorCallback(type, number, message);
}
