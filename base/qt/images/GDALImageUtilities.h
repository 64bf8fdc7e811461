#pragma once

#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <QByteArray>
#include <QImage>
#include <QMatrix>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// GDALColorInterp, GDAL_GCP and GDALResampleAlg are typedefs of unnamed C
// types, which cannot be declared ahead; the C headers are light.
#include <gdal.h>
#include <gdalwarper.h>

#include <vector>

class GDALDataset;
class GDALDriver;
class GDALRasterBand;

namespace rkBase {
class AbstractProgress;
}

// The system's layer over GDAL for georeferenced raster images (photographs,
// maps, satellite scenes, grids): opening and inspecting raster files,
// clipping, downsampling and converting them, building preview images, and
// reprojecting and re-georeferencing them. Static functions only.
//
// Paths are handed to GDAL in the file-system encoding, so every name that
// the file system can hold opens. Data sets handed in by pointer stay the
// caller's unless a function says that it closes them; data sets returned by
// pointer are the caller's to close with close_dataset. Geotransform
// coefficients gt0..gt5 are in GDAL's order (origin x, pixel width, row
// rotation, origin y, column rotation, pixel height).
//
// Errors: nothing throws and nothing is shown to the user. Every operation
// runs its GDAL calls under a scope that collects GDAL's warnings in the
// GDALErrorHandler and turns GDAL failures into the function's result
// (false, a null data set, a null image); an operation that fails removes the
// file it was writing. The functions that open a file by path first clear the
// warnings collected by the error handler, so that a caller can read them
// afterwards.
//
// Progress: the long operations report through the process-wide
// p_local_progress and warp_percent, so only one of them at a time may report
// progress. The class mutex serialises temporaryFileName only.
class GDALImageUtilities
{
public:
    // How flip_file mirrors: FlipHorizontal mirrors left-right; any other
    // value mirrors top-bottom (and enlarges the footprint by 1 %).
    enum FlipOrientaion
    {
        FlipHorizontal = 0,
        FlipVertical = 1
    };

    GDALImageUtilities() = delete;

    // --- Data-set access and inspection -----------------------------------

    // Clears the error handler's warnings and opens the raster; null when it
    // cannot be opened. The caller closes the result.
    static GDALDataset* try_get_gdal_dataset_readonly(const QString& path);
    static GDALDataset* try_get_gdal_dataset_update(const QString& path);
    // Closes a data set (nothing for null). Returns false when GDAL reported
    // a failure while closing, e.g. when cached blocks could not be written.
    static bool close_dataset(GDALDataset* dataset);
    static bool is_gdal_dataset(const QString& path);
    // Whether the GDAL driver of that short name handles vector data.
    static bool is_ogr_dataset(const QString& driverName);
    // The raster size; an invalid size when the file does not open.
    static QSize imageSize(const QString& path);
    // True for a data set whose geotransform has a negative pixel height, as
    // an ordinary north-up raster has; false without geotransform.
    static bool isInverted(const QString& path);
    // True for other than one band, and for a single grey, palette or Cr
    // band; a single band of any other interpretation is a value grid.
    static bool is_color_image(GDALDataset* dataset);
    static bool is_color_image(const QString& path);
    // Exactly one band, not a palette band.
    static bool canBeGrid(GDALDataset* dataset);
    // The data set's coordinate system; "Undefined" when it has none.
    static rkBase::RKCoordinateSystem coordinateSystem(GDALDataset* dataset);
    // The geotransform in metres as (m11 gt1, m12 gt2, m21 gt4, m22 gt5,
    // dx gt0, dy gt3), each coefficient scaled by the linear unit of the data
    // set's system; (1, 0, 0, -1, 0, 0) without geotransform.
    static QMatrix adfMatrix(GDALDataset* dataset);
    // The rectangle covered by the raster under its geotransform (in the data
    // set's own units); the identity stands in for a missing geotransform.
    static QRectF bounding_rectangle(GDALDataset* dataset);
    // Creates an empty, uniquely named temporary file that stays on disk for
    // the caller to overwrite and remove; its name with native separators, or
    // an empty text when no file can be made.
    static QString temporaryFileName();
    // GDAL progress function of the long operations: forwards complete
    // (0..1) to p_local_progress scaled to warp_percent per cent, starting
    // the progress object when needed; 0 (stop) once it is cancelled.
    static int CPL_STDCALL warp_progress_l(double complete, const char* message, void* argument);

    // The progress object of the long operation now running (not owned) and
    // the share of its range, in per cent, that GDAL's reports may fill.
    // Process-wide and unguarded.
    static rkBase::AbstractProgress* p_local_progress;
    static int warp_percent;

    // --- Clipping, downsampling and conversion ---------------------------

    // The smallest pixel rectangle, corners inclusive, that holds every pixel
    // at which some band is above 0; a null rectangle when the bands cannot
    // be read. A raster without content gives left W, top H, right 0,
    // bottom 0.
    static QRect autoClipRect(GDALDataset* dataset);
    // Writes the window of every band, values unchanged, to a GeoTIFF with
    // the source's projection and a geotransform moved to the window. False
    // when the window does not lie inside the raster, a read or write fails
    // or the progress object is cancelled.
    static bool perform_clip(
        GDALDataset* source, const QString& outPath, const QRect& window, rkBase::AbstractProgress* progress);
    // Writes the window's pixels to a GeoTIFF without georeference.
    static bool perform_texture_clip(
        GDALDataset* source, const QString& outPath, const QRect& window, rkBase::AbstractProgress* progress);
    // Writes an 8-bit GeoTIFF of the given size, resampled by GDAL (values
    // clamped to 0..255), with the projection and, when asked, the geotransform
    // scaled to the new size.
    static bool perform_downsample(GDALDataset* source, const QString& outPath, const QSize& size,
        bool writeGeoTransform, rkBase::AbstractProgress* progress);
    // The longer side becomes maxSize (also when that enlarges); no
    // geotransform is written.
    static bool perform_downsample(
        GDALDataset* source, const QString& outPath, int maxSize, rkBase::AbstractProgress* progress);
    static bool perform_downsample(
        const QString& path, const QString& outPath, int maxSize, rkBase::AbstractProgress* progress);
    // Keeps the file's geotransform, scaled to the new size.
    static bool perform_downsample(
        const QString& path, const QString& outPath, const QSize& size, rkBase::AbstractProgress* progress);
    // Writes the image as a PNG file, replacing the destination; a PNG file is
    // copied as it is, 16-bit images are clamped to 8 bits. On failure errorText
    // says why.
    static bool copyAsPng(const QString& source, const QString& destination, QString& errorText,
        rkBase::AbstractProgress* progress);
    // Copies the data set with the GDAL driver of that short name. On success
    // the source data set is closed (the function takes it over); on failure it
    // stays open and the caller's.
    static bool saveWithDriver(GDALDataset* source, const QString& outPath, const QString& driverName,
        rkBase::AbstractProgress* progress);
    static bool saveWithDriver(const QString& path, const QString& outPath, const QString& driverName,
        rkBase::AbstractProgress* progress);
    // Asks for an export file and format in the save-file dialog "Export
    // Image"; (file name, GDAL driver short name), or two empty texts when the
    // dialog is cancelled. The folder is remembered in the settings.
    static QPair<QString, QString> exporter_filename_and_filter(QString defaultName);
    // The drivers that exporter_filename_and_filter offers, in its order: the
    // short names and the filter texts of the dialog.
    static QStringList export_driver_names();
    static QStringList export_filters();

    // --- Preview images and pixmaps ----------------------------------------
    //
    // The images are RGB32 and upside down: raster row 0 becomes the bottom
    // row, so that the rows run upward like the model's y axis. A read window
    // (xoff, yoff, xsize, ysize) in raster pixels is resampled to the buffer
    // size (bufWidth, bufHeight), the size of the image.

    // A value band in grey (0 black up to the largest value white) or on a
    // spectrum colour map; no-data and samples of magnitude 30000 or more are
    // black. minimum and maximum receive the range of the valid samples.
    static QImage single_raster_image(GDALRasterBand* band, int xoff, int yoff, int xsize, int ysize,
        int bufWidth, int bufHeight, bool colormapped, double& minimum, double& maximum);
    // A palette band through its colour table (a band without table as grey).
    static QImage color_image_from_pallette(
        GDALRasterBand* band, int xoff, int yoff, int xsize, int ysize, int bufWidth, int bufHeight);
    // Three colour bands scaled by the red band's maximum.
    static QImage color_image_from_red_green_blue(GDALRasterBand* red, GDALRasterBand* green,
        GDALRasterBand* blue, int xoff, int yoff, int xsize, int ysize, int bufWidth, int bufHeight);
    static QImage color_image(GDALDataset* dataset, int xoff, int yoff, int xsize, int ysize, int bufWidth,
        int bufHeight, GDALColorInterp interpretation);
    // A preview of at most 2000 pixels a side of the region (raster pixels; a
    // null region is the whole raster), turned so that it shows the signs and
    // shear of the geotransform, or top-up without one.
    static QImage preview_image(GDALDataset* dataset, QSize size, double& minimum, double& maximum,
        const QRectF& region, GDALColorInterp interpretation, bool colormapped);
    static QPixmap preview_pixmap(GDALDataset* dataset, const QSize& size, double& minimum, double& maximum,
        bool colormapped, const QRectF& region, GDALColorInterp interpretation);
    // Through a downsampled copy written to cacheFile.
    static QPixmap preview_pixmap(GDALDataset* dataset, const QString& cacheFile, const QSize& size);
    static QPixmap preview_pixmap(
        GDALDataset* dataset, const QString& cacheFile, int maxSize, double& minimum, double& maximum);
    // A preview of a file: larger than maxSize, a downsampled copy in the
    // cache file named by file; otherwise the whole image, mirrored as asked,
    // and file becomes path.
    static QPixmap preview_pixmap(
        const QString& path, QString& file, int maxSize, bool mirrorHorizontally, bool mirrorVertically);
    // Band 1 of at most maxSize pixels a side, top-up; name is not used.
    static QPixmap colormappedPixmap(
        GDALDataset* dataset, bool grey, const QString& name, int maxSize, double& minimum, double& maximum);
    // Reads the picture by its content; other rasters through a PNG copy.
    static QImage imageFromContentRegardlessOfExtension(const QString& path);

    // --- Reprojection and re-georeferencing --------------------------------
    //
    // Each warp writes a new GeoTIFF at outPath whose size GDAL suggests for
    // the target, and gives its footprint in bounds. A three-band source gains
    // an alpha band; every output band has no-data -32000, which fills what
    // the source does not cover.

    // Reprojects from one coordinate system to another, each output side
    // capped at maxSize pixels (the pixels grow accordingly).
    static bool warp_dataset(GDALDataset* source, const QString& outPath,
        const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, QRectF& bounds,
        int maxSize, rkBase::AbstractProgress* progress, GDALResampleAlg resampling);
    // Nearest neighbour, or Lanczos when nearest is false.
    static bool transform_file(const QString& path, const QString& outPath,
        const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, QRectF& bounds,
        rkBase::AbstractProgress* progress, bool nearest);
    // Georeferences the image by ground control points given in from.
    static bool gcpFile(const QString& path, const QString& outPath, const rkBase::RKCoordinateSystem& from,
        const rkBase::RKCoordinateSystem& to, const std::vector<GDAL_GCP>& gcps, QRectF& bounds,
        rkBase::AbstractProgress* progress);
    // The image placed on the rectangle (model coordinates of from, first row
    // at the larger y) and warped into to; a new image the caller owns, or
    // null.
    static QImage* transformedImage(QImage* image, const QRectF& placement,
        const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, QRectF& bounds,
        rkBase::AbstractProgress* progress);
    // Rotates the image's footprint by angle degrees (Qt's rotation of the
    // adfMatrix, about the geotransform origin) and writes it north-up.
    static bool rotate_file(
        const QString& path, const QString& outPath, double angle, rkBase::AbstractProgress* progress);
    static bool flip_file(const QString& path, const QString& outPath, FlipOrientaion orientation,
        rkBase::AbstractProgress* progress);
    // A north-up version of a rotated image in a new temporary file that the
    // caller removes; path itself when the image is not rotated; an empty
    // text when it cannot be levelled.
    static QString horizontal_image(const QString& path);

private:
    // Binds a progress object to warp_progress_l for one operation and puts
    // the previous binding back on every way out, so that no pointer to a
    // progress object outlives the operation that was given it.
    class ProgressBinding
    {
    public:
        ProgressBinding(rkBase::AbstractProgress* progress, int percent);
        ~ProgressBinding();
        ProgressBinding(const ProgressBinding&) = delete;
        ProgressBinding& operator=(const ProgressBinding&) = delete;

    private:
        rkBase::AbstractProgress* m_previousProgress;
        int m_previousPercent;
    };

    // The path as the file system spells it, for GDAL.
    static QByteArray gdal_path(const QString& path);
    // The driver of that short name when it can create new files, else null.
    static GDALDriver* creating_driver(const char* name);
    // Closes an output that could not be completed (when not null) and
    // removes its file, so that no half-written file is left behind.
    static void discard_output(GDALDataset* output, const QString& outPath);
    // Whether outPath names the file that the data set was opened from:
    // writing there would destroy what is being read.
    static bool writes_over(GDALDataset* source, const QString& outPath);
    // Removes a file that GDAL wrote together with the side-car file in
    // which GDAL keeps what the format itself cannot hold.
    static void remove_written_file(const QString& path);

    static bool calculate_preview_image_io_parameters(GDALDataset* dataset, const QSize& size,
        const QRectF& region, int& xoff, int& yoff, int& xsize, int& ysize, int& bufWidth, int& bufHeight);
    static bool determineDatasetOutputParams(GDALDataset* source, const char* fromWkt, const char* toWkt,
        double geoTransform[6], int& width, int& height, double extent[4]);
    static GDALDataset* createOutputDataSet(GDALDataset* source, const QString& outPath, int width,
        int height, double extent[4], double geoTransform[6], const char* wkt);
    // The options own their transformer: free both with destroyWarpOptions.
    static GDALWarpOptions* createWarpOptions(
        GDALDataset* source, GDALDataset* destination, const char* fromWkt);
    static void destroyWarpOptions(GDALWarpOptions* options);
    static bool change_geo_transform(GDALDataset* source, const QString& outPath, const QMatrix& matrix,
        QRectF& bounds, rkBase::AbstractProgress* progress);
    static bool transformFileUsingDefinedInputRect(const QString& path, const QString& outPath,
        const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, const QRectF& placement,
        QRectF& bounds, rkBase::AbstractProgress* progress, bool nearest);

    static QMutex m_access_lock;
};
