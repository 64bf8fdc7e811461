// Transformations of RKCoordinateSystem: single points to and from latitude
// and longitude, reusable point transformations, transformations between
// systems and GDAL image transformers, all created under the class-wide mutex.
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/core/GDALException.h"
#include "base/qt/images/GDALErrorHandler.h"

#include <QMutexLocker>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <proj.h>

#include <cmath>
#include <string>

namespace rkBase {

namespace {

using TransformationPtr
    = std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)>;

TransformationPtr ownTransformation(OGRCoordinateTransformation* transformation)
{
    return TransformationPtr(transformation, &OGRCoordinateTransformation::DestroyCT);
}

void CPL_STDCALL recordFailure(CPLErr type, CPLErrorNum number, const char* message);

// Transforms one point in place. False, with the point left as it was, when
// OGR reports failure or leaves no finite coordinates.
bool transformPoint(OGRCoordinateTransformation& transformation, double& x, double& y)
{
    double tx = x, ty = y;
    {
        RKCoordinateSystem::FailureRecorder recorder;
        if (!transformation.Transform(1, &tx, &ty) || recorder.failed())
            return false;
    }
    if (!std::isfinite(tx) || !std::isfinite(ty))
        return false;
    x = tx;
    y = ty;
    return true;
}

std::pair<double, double> failed(bool* ok)
{
    if (ok)
        *ok = false;
    return {0.0, 0.0};
}

std::pair<double, double> succeeded(bool* ok, double first, double second)
{
    if (ok)
        *ok = true;
    return {first, second};
}

// GDAL creates coordinate transformations lazily: a projection whose
// parameters PROJ rejects still gives a transformation, which then fails on
// every point. Setting the projection up in PROJ tells such systems apart.
bool projCanSetUp(const OGRSpatialReference& reference)
{
    char* text = nullptr;
    const bool exported = reference.exportToProj4(&text) == OGRERR_NONE && text && *text;
    bool usable = false;
    if (exported) {
        PJ_CONTEXT* context = proj_context_create();
        proj_log_level(context, PJ_LOG_NONE);
        PJ* projection = proj_create(context, text);
        usable = projection != nullptr;
        proj_destroy(projection);
        proj_context_destroy(context);
    }
    CPLFree(text);
    return usable;
}

void CPL_STDCALL recordFailure(CPLErr type, CPLErrorNum number, const char* message)
{
    if (type == CE_Failure || type == CE_Fatal) {
        if (auto* recorder = static_cast<RKCoordinateSystem::FailureRecorder*>(CPLGetErrorHandlerUserData()))
            recorder->record(message);
        return;
    }
    GDALErrorHandler::errorCallback(type, number, message);
}

} // namespace

RKCoordinateSystem::FailureRecorder::FailureRecorder()
{
    CPLPushErrorHandlerEx(&recordFailure, this);
}

RKCoordinateSystem::FailureRecorder::~FailureRecorder()
{
    stop();
}

void RKCoordinateSystem::FailureRecorder::stop()
{
    if (m_active) {
        m_active = false;
        CPLPopErrorHandler();
    }
}

void RKCoordinateSystem::FailureRecorder::record(const char* message)
{
    if (!m_failed) {
        m_failed = true;
        m_message = message ? message : "";
    }
}

void RKCoordinateSystem::FailureRecorder::raise_recorded()
{
    stop();
    if (m_failed)
        CPLError(CE_Failure, CPLE_AppDefined, "%s", m_message.c_str());
}

OGRCoordinateTransformation* RKCoordinateSystem::createCoordinateTransfThreadSafely(
    OGRSpatialReference* source, OGRSpatialReference* target)
{
    // A failure thrown by the error handler from inside OGR would leak the
    // half-made transformation: it is recorded during the creation and raised
    // again once OGR has returned, to whichever handler the thread has (the
    // system's handler throws it on; a quiet one drops it).
    OGRCoordinateTransformation* created = nullptr;
    FailureRecorder recorder;
    {
        QMutexLocker lock(&m_mutex);
        created = OGRCreateCoordinateTransformation(source, target);
    }
    if (recorder.failed()) {
        OGRCoordinateTransformation::DestroyCT(created);
        recorder.raise_recorded();
        return nullptr;
    }
    return created;
}

void* RKCoordinateSystem::gdalCreateGenImgProjTransformerThreadSafely(GDALDataset* source,
    const char* sourceWkt, GDALDataset* destination, const char* destinationWkt, int useGcps)
{
    QMutexLocker lock(&m_mutex);
    return GDALCreateGenImgProjTransformer(GDALDataset::ToHandle(source), sourceWkt,
        GDALDataset::ToHandle(destination), destinationWkt, useGcps, 0.0, 0);
}

OGRCoordinateTransformation* RKCoordinateSystem::create_transform(const RKCoordinateSystem& target) const
{
    ReferencePtr from = make_reference();
    ReferencePtr to = make_reference();
    {
        // Undefined texts are answered by a null transformation below.
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        from->importFromWkt(m_definition.c_str());
        to->importFromWkt(target.m_definition.c_str());
    }
    try {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        QMutexLocker lock(&m_mutex);
        return OGRCreateCoordinateTransformation(from.get(), to.get());
    } catch (const rkx::rkUtils::GDALException&) {
        return nullptr;
    }
}

bool RKCoordinateSystem::valid_transform_to_lat_long(OGRSpatialReference* tested)
{
    // A test: OGR's complaints are its answer.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    ReferencePtr geographic = make_reference();
    if (geographic->CopyGeogCSFrom(tested) != OGRERR_NONE)
        return false;
    if (tested->IsProjected() && !projCanSetUp(*tested))
        return false;
    OGRCoordinateTransformation* transformation = nullptr;
    try {
        QMutexLocker lock(&m_mutex);
        transformation = OGRCreateCoordinateTransformation(tested, geographic.get());
    } catch (...) {
        return false;
    }
    const bool valid = transformation != nullptr;
    OGRCoordinateTransformation::DestroyCT(transformation);
    return valid;
}

RKCoordinateSystem::ReferencePtr RKCoordinateSystem::geographic_system_for(
    const QString& name, bool* fellBack) const
{
    if (fellBack)
        *fellBack = false;
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    if (!name.isEmpty()) {
        ReferencePtr named = make_reference();
        if (named->SetWellKnownGeogCS(name.toLatin1().constData()) == OGRERR_NONE)
            return named;
        if (fellBack)
            *fellBack = true;
    }
    ReferencePtr own = make_reference();
    own->CopyGeogCSFrom(reference());
    return own;
}

std::pair<double, double> RKCoordinateSystem::transform_to_point(
    LatLongSource source, double first, double second, bool* ok) const
{
    if (coord_system_type() != CS_PROJECTED)
        return failed(ok);
    OGRSpatialReference* projected = reference();
    ReferencePtr geographic = make_reference();
    if (source == LatLongSource::Own) {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        geographic->CopyGeogCSFrom(projected);
    } else {
        geographic->SetWellKnownGeogCS("WGS84");
    }

    OGRCoordinateTransformation* created = nullptr;
    {
        // A transformation that cannot be made is answered with (0, 0).
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        QMutexLocker lock(&m_mutex);
        created = source == LatLongSource::ToWgs84
            ? OGRCreateCoordinateTransformation(projected, geographic.get())
            : OGRCreateCoordinateTransformation(geographic.get(), projected);
    }
    const TransformationPtr transformation = ownTransformation(created);
    double x = second, y = first;
    if (!transformation || !transformPoint(*transformation, x, y))
        return failed(ok);
    return succeeded(ok, x, y);
}

std::pair<double, double> RKCoordinateSystem::transform_lat_long_to_point(
    double latitude, double longitude, bool* ok) const
{
    return transform_to_point(LatLongSource::Own, latitude, longitude, ok);
}

std::pair<double, double> RKCoordinateSystem::transform_lat_long_to_point_using_wgs84(
    double latitude, double longitude, bool* ok) const
{
    return transform_to_point(LatLongSource::FromWgs84, latitude, longitude, ok);
}

std::pair<double, double> RKCoordinateSystem::transform_lat_long_to_point_from_wgs84(
    double first, double second, bool* ok) const
{
    return transform_to_point(LatLongSource::ToWgs84, first, second, ok);
}

std::pair<double, double> RKCoordinateSystem::transform_point_to_lat_long(
    double x, double y, double, const QString& geographicSystem, bool* ok, bool* fellBack) const
{
    if (fellBack)
        *fellBack = false;
    if (coord_system_type() != CS_PROJECTED)
        return failed(ok);
    OGRSpatialReference* projected = reference();
    const ReferencePtr geographic = geographic_system_for(geographicSystem, fellBack);

    OGRCoordinateTransformation* created = nullptr;
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        QMutexLocker lock(&m_mutex);
        created = OGRCreateCoordinateTransformation(projected, geographic.get());
    }
    const TransformationPtr transformation = ownTransformation(created);
    if (!transformation || !transformPoint(*transformation, x, y))
        return failed(ok);
    return succeeded(ok, y, x);
}

std::shared_ptr<RKCoordinateSystem::PointToLatLongTransform> RKCoordinateSystem::transform_point_to_lat_long(
    const QString& geographicSystem) const
{
    return std::shared_ptr<PointToLatLongTransform>(new PointToLatLongTransform(this, geographicSystem));
}

RKCoordinateSystem::PointToLatLongTransform::PointToLatLongTransform(
    const RKCoordinateSystem* source, const QString& geographicSystem)
{
    if (source->coord_system_type() != CS_PROJECTED)
        return;
    OGRSpatialReference* projected = source->reference();
    ReferencePtr geographic = source->geographic_system_for(geographicSystem, &m_fell_back);
    // Without a transformation, transform() answers (0, 0).
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    QMutexLocker lock(&m_mutex);
    m_transformation = OGRCreateCoordinateTransformation(projected, geographic.get());
    m_geographic = geographic.release();
}

RKCoordinateSystem::PointToLatLongTransform::~PointToLatLongTransform()
{
    OGRCoordinateTransformation::DestroyCT(m_transformation);
    OGRSpatialReference::DestroySpatialReference(m_geographic);
}

std::pair<double, double> RKCoordinateSystem::PointToLatLongTransform::transform(
    double x, double y, double, bool* ok) const
{
    if (!m_transformation || !transformPoint(*m_transformation, x, y))
        return failed(ok);
    return succeeded(ok, y, x);
}

} // namespace rkBase
