#pragma once

#include "base/core/TrkDestructor.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cpl_error.h>

#include <memory>

// Turns GDAL's error reports into the system's terms: failures and fatal
// errors are thrown as rkx::rkUtils::GDALException out of the GDAL call that
// raised them, warnings are collected here as texts. Creating the singleton
// registers every GDAL raster and OGR vector driver and installs the callback
// on the error-handler stack of the creating thread (GDAL keeps one stack per
// thread); a worker thread that wants the same treatment pushes errorCallback
// itself. The callback is never removed.
//
// Torn down in destruction phase 5; from then on failures still throw, but
// warnings are no longer collected. The lists take no lock: collecting
// warnings is meant for the thread that created the handler.
class GDALErrorHandler
{
public:
    static GDALErrorHandler& instance();
    static const GDALErrorHandler& const_instance();

    // Keeps a warning (CE_Warning); every other class is ignored.
    void addError(const QString& text, CPLErr type);
    // The collected warning texts, oldest first, and their GDAL classes.
    QStringList errors() const { return m_errors; }
    QList<CPLErr> errorTypes() const { return m_errorTypes; }
    bool errors_reported() const { return !m_errors.isEmpty(); }
    void reset();

    // The callback that the handler installs: throws GDALException with
    // GDAL's message for CE_Failure and CE_Fatal, hands CE_Warning to the
    // live handler, drops CE_None and CE_Debug.
    static void CPL_STDCALL errorCallback(CPLErr type, CPLErrorNum number, const char* message);

protected:
    GDALErrorHandler();
    virtual ~GDALErrorHandler();

private:
    GDALErrorHandler(const GDALErrorHandler&) = delete;
    GDALErrorHandler& operator=(const GDALErrorHandler&) = delete;

    friend class rkBase::TrkDestructor<GDALErrorHandler>;
    friend struct std::default_delete<GDALErrorHandler>;

    static std::unique_ptr<GDALErrorHandler>& get_instance();
    static void destroy_instance();

    QStringList m_errors;
    QList<CPLErr> m_errorTypes;
};
