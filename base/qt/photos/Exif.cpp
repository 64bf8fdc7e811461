#include "base/qt/photos/Exif.h"

#include "base/qt/photos/PhotoBytes.h"
#include "base/qt/photos/TiffHeader.h"

#include <QIODevice>
#include <QList>

namespace rkBase {

Exif::Exif(QObject* parent)
    : Standard(parent)
{
    InitTagNames();
}

bool Exif::Init(QIODevice* file, TiffHeader* header)
{
    set_file(file);
    set_tiff_header(header);
    if (!file || !header)
        return false;
    header->ToFirstIfd();
    m_readIfds.clear();
    ReadIfds(header->current_ifd_offset());
    return !tag_offsets().isEmpty();
}

void Exif::ReadIfds(qint64 position)
{
    m_readIfds.insert(position);
    TiffHeader* header = tiff_header();
    header->ToIfd(position);
    QList<qint64> subIfds;
    QHash<Tag, qint64> offsets = tag_offsets();
    while (header->HasNextIfdEntry()) {
        const qint64 entry = header->NextIfdEntryOffset();
        if (entry < 0)
            break;
        const auto tag = static_cast<Tag>(header->IfdEntryTag(entry));
        if (!m_tagNames.contains(tag))
            continue;
        offsets.insert(tag, entry);
        if (tag == ExifIFDPointer || tag == GPSInfoIFDPointer) {
            // A pointer is one LONG: its first unit, however many the entry claims.
            const qint64 pointer
                = header->file_start_offset() + qint64(ExifData(header->IfdEntryValue(entry, 1)).ToUInt());
            subIfds.append(pointer);
        }
    }
    set_tag_offsets(offsets);
    // Depth first; an IFD already read (a pointer leading back) is not read again.
    for (qint64 subIfd : qAsConst(subIfds)) {
        if (!m_readIfds.contains(subIfd))
            ReadIfds(subIfd);
    }
}

ExifData Exif::Value(Tag tag)
{
    const auto it = m_tagOffsets.constFind(tag);
    if (it == m_tagOffsets.constEnd() || !tiff_header())
        return ExifData(QByteArray());
    return ExifData(tiff_header()->IfdEntryValue(it.value()));
}

QByteArray Exif::Thumbnail()
{
    const unsigned int offset = Value(JPEGInterchangeFormat).ToUInt();
    const unsigned int length = Value(JPEGInterchangeFormatLength).ToUInt();
    if (offset == 0 || length == 0 || !file() || !tiff_header())
        return QByteArray();
    PhotoBytes::seekTo(file(), tiff_header()->file_start_offset() + offset);
    return PhotoBytes::readBounded(file(), length);
}

QHash<Exif::Tag, QString> Exif::tag_names() const
{
    return m_tagNames;
}

QHash<Exif::Tag, qint64> Exif::tag_offsets() const
{
    return m_tagOffsets;
}

TiffHeader* Exif::tiff_header() const
{
    return m_tiffHeader;
}

void Exif::set_tag_names(QHash<Tag, QString> names)
{
    m_tagNames = names;
}

void Exif::set_tag_offsets(QHash<Tag, qint64> offsets)
{
    m_tagOffsets = offsets;
}

void Exif::set_tiff_header(TiffHeader* header)
{
    m_tiffHeader = header;
}

void Exif::InitTagNames()
{
    QHash<Tag, QString> names;
    // IFD pointers
    names.insert(ExifIFDPointer, tr("Exif IFD Pointer"));
    names.insert(GPSInfoIFDPointer, tr("GPS Info IFD Pointer"));
    names.insert(InteroperabilityIFDPointer, tr("Interoperability IFD Pointer"));
    // Image tags of IFD0 and IFD1
    names.insert(ImageWidth, tr("Image Width"));
    names.insert(ImageHeight, tr("Image Height"));
    names.insert(BitsPerSample, tr("Bits Per Sample"));
    names.insert(Compression, tr("Compression"));
    names.insert(PhotometricInterpretation, tr("Photometric Interpretation"));
    names.insert(ImageDescription, tr("Image Description"));
    names.insert(Make, tr("Make"));
    names.insert(Model, tr("Model"));
    names.insert(StripOffsets, tr("Strip Offsets"));
    names.insert(Orientation, tr("Orientation"));
    names.insert(SamplesPerPixel, tr("Samples Per Pixel"));
    names.insert(RowsPerStrip, tr("Rows Per Strip"));
    names.insert(StripByteCounts, tr("Strip Byte Counts"));
    names.insert(XResolution, tr("X-Resolution"));
    names.insert(YResolution, tr("Y-Resolution"));
    names.insert(PlanarConfiguration, tr("Planar Configuration"));
    names.insert(ResolutionUnit, tr("Resolution Unit"));
    names.insert(TransferFunction, tr("Transfer Function"));
    names.insert(Software, tr("Software"));
    names.insert(DateTime, tr("Date Time"));
    names.insert(Artist, tr("Artist"));
    names.insert(WhitePoint, tr("White Point"));
    names.insert(PrimaryChromaticities, tr("Primary Chromaticities"));
    names.insert(JPEGInterchangeFormat, tr("JPEG Interchange Format"));
    names.insert(JPEGInterchangeFormatLength, tr("JPEG Interchange Format Length"));
    names.insert(YCbCrCoefficients, tr("YCbCr Coefficients"));
    names.insert(YCbCrSubSampling, tr("YCbCr Sub Sampling"));
    names.insert(YCbCrPositioning, tr("YCbCr Positioning"));
    names.insert(ReferenceBlackWhite, tr("Reference Black White"));
    names.insert(Copyright, tr("Copyright"));
    // EXIF sub-IFD tags
    names.insert(ExposureTime, tr("Exposure Time"));
    names.insert(FNumber, tr("F Number"));
    names.insert(ExposureProgram, tr("Exposure Program"));
    names.insert(SpectralSensitivity, tr("Spectral Sensitivity"));
    names.insert(ISOSpeedRating, tr("ISO Speed Rating"));
    names.insert(OptoelectricConversionFactor, tr("Optoelectric conversion factor"));
    names.insert(ExifVersion, tr("Exif Version"));
    names.insert(DateTimeOriginal, tr("Date Time Original"));
    names.insert(DateTimeDigitized, tr("Date Time Digitized"));
    names.insert(ComponentsConfiguration, tr("Components Configuration"));
    names.insert(CompressedBitsPerPixel, tr("Compressed Bits Per Pixel"));
    names.insert(ShutterSpeed, tr("Shutter Speed"));
    names.insert(ApertureValue, tr("Aperture Value"));
    names.insert(Brightness, tr("Brightness"));
    names.insert(ExposureBias, tr("Exposure Bias"));
    names.insert(MaximumLensAperture, tr("Maximum Lens Aperture"));
    names.insert(SubjectDistance, tr("Subject Distance"));
    names.insert(MeteringMode, tr("Metering Mode"));
    names.insert(LightSource, tr("Light Source"));
    names.insert(Flash, tr("Flash"));
    names.insert(FocalLength, tr("Focal Length"));
    names.insert(SubjectArea, tr("Subject Area"));
    names.insert(MakerNote, tr("Maker Note"));
    names.insert(UserComment, tr("User Comment"));
    names.insert(SubSecTime, tr("Sub Sec Time"));
    names.insert(SubSecTimeOriginal, tr("Sub Sec Time Original"));
    names.insert(SubSecTimeDigitized, tr("Sub Sec Time Digitized"));
    names.insert(FlashpixVersion, tr("Flashpix Version"));
    names.insert(ColorSpace, tr("Color Space"));
    names.insert(PixelXDimension, tr("Pixel X Dimension"));
    names.insert(PixelYDimension, tr("Pixel Y Dimension"));
    names.insert(RelatedSoundFile, tr("Related Sound File"));
    names.insert(FlashEnergy, tr("Flash Energy"));
    names.insert(SpatialFrequencyResponse, tr("Spatial Frequency Response"));
    names.insert(FocalPlaneXResolution, tr("Focal Plane X Resolution"));
    names.insert(FocalPlaneYResolution, tr("Focal Plane Y Resolution"));
    names.insert(FocalPlaneResolutionUnit, tr("Focal Plane Resolution Unit"));
    names.insert(SubjectLocation, tr("Subject Location"));
    names.insert(ExposureIndex, tr("Exposure Index"));
    names.insert(SensingMethod, tr("Sensing Method"));
    names.insert(FileSource, tr("File Source"));
    names.insert(SceneType, tr("Scene Type"));
    names.insert(CFAPattern, tr("CFA Pattern"));
    names.insert(CustomRendered, tr("Custom Rendered"));
    names.insert(ExposureMode, tr("Exposure Mode"));
    names.insert(WhiteBalance, tr("White Balance"));
    names.insert(DigitalZoomRatio, tr("Digital Zoom Ratio"));
    names.insert(FocalLengthIn35mmFilm, tr("Focal Length In 35mm Film"));
    names.insert(SceneCaptureType, tr("Scene Capture Type"));
    names.insert(GainControl, tr("Gain Control"));
    names.insert(Contrast, tr("Contrast"));
    names.insert(Saturation, tr("Saturation"));
    names.insert(Sharpness, tr("Sharpness"));
    names.insert(DeviceSettingDescription, tr("Device Setting Description"));
    names.insert(SubjectDistanceRange, tr("Subject Distance Range"));
    names.insert(ImageUniqueID, tr("Image Unique ID"));
    // GPS tags
    names.insert(GPSVersionID, tr("GPS Version ID"));
    names.insert(GPSLatitudeRef, tr("GPS Latitude Ref"));
    names.insert(GPSLatitude, tr("GPS Latitude"));
    names.insert(GPSLongitudeRef, tr("GPS Longitude Ref"));
    names.insert(GPSLongitude, tr("GPS Longitude"));
    names.insert(GPSAltitudeRef, tr("GPS Altitude Ref"));
    names.insert(GPSAltitude, tr("GPS Altitude"));
    names.insert(GPSTimeStamp, tr("GPS Time Stamp"));
    names.insert(GPSSatellites, tr("GPS Satellites"));
    names.insert(GPSStatus, tr("GPS Status"));
    names.insert(GPSMeasureMode, tr("GPS Measure Mode"));
    names.insert(GPSDOP, tr("GPS DOP"));
    names.insert(GPSSpeedRef, tr("GPS Speed Ref"));
    names.insert(GPSSpeed, tr("GPS Speed"));
    names.insert(GPSTrackRef, tr("GPS Track Ref"));
    names.insert(GPSTrack, tr("GPS Track"));
    names.insert(GPSImgDirectionRef, tr("GPS Img Direction Ref"));
    names.insert(GPSImgDirection, tr("GPS Img Direction"));
    names.insert(GPSMapDatum, tr("GPS Map Datum"));
    names.insert(GPSDestLatitudeRef, tr("GPS Dest Latitude Ref"));
    names.insert(GPSDestLatitude, tr("GPS Dest Latitude"));
    names.insert(GPSDestLongitudeRef, tr("GPS Dest Longitude Ref"));
    names.insert(GPSDestLongitude, tr("GPS Dest Longitude"));
    names.insert(GPSDestBearingRef, tr("GPS Dest Bearing Ref"));
    names.insert(GPSDestBearing, tr("GPS Dest Bearing"));
    names.insert(GPSDestDistanceRef, tr("GPS Dest Distance Ref"));
    names.insert(GPSDestDistance, tr("GPS Dest Distance"));
    names.insert(GPSProcessingMethod, tr("GPS Processing Method"));
    names.insert(GPSAreaInformation, tr("GPS Area Information"));
    names.insert(GPSDateStamp, tr("GPS Date Stamp"));
    names.insert(GPSDifferential, tr("GPS Differential"));
    set_tag_names(names);
}

} // namespace rkBase
