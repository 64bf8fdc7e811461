#pragma once

#include <QString>

#include <cpl_error.h>

// Runs GDAL calls of the image operations without letting a GDAL failure be
// thrown through GDAL's own code. While a scope lives, failures raised on its
// thread are recorded here (the first message is kept) and warnings go on to
// the GDALErrorHandler as usual; the operation turns a recorded failure into
// its result. A GDALException thrown from inside a GDAL destructor, as when a
// data set cannot write its cached blocks on closing, would end the program.
//
// Scopes nest; each one sees only the failures raised while it is on top.
// The constructor makes sure that the error handler exists first, so that
// the handler's own installation never lands inside a scope.
class GDALErrorScope
{
public:
    GDALErrorScope();
    ~GDALErrorScope();
    GDALErrorScope(const GDALErrorScope&) = delete;
    GDALErrorScope& operator=(const GDALErrorScope&) = delete;

    // Whether a failure (CE_Failure or CE_Fatal) was raised in the scope.
    bool failed() const { return m_failed; }
    // GDAL's text of the first failure.
    QString message() const { return m_message; }
    // Forgets the failures so far, for a step whose failure does not count.
    void clear();

private:
    static void CPL_STDCALL callback(CPLErr type, CPLErrorNum number, const char* message);

    bool m_failed = false;
    QString m_message;
};
