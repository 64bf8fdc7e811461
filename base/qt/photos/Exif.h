#pragma once

#include "base/qt/photos/ExifData.h"
#include "base/qt/photos/Standard.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace rkBase {

class TiffHeader;

// Reads the EXIF metadata of a photograph: the TIFF tags of the image and its
// thumbnail, the EXIF sub-IFD and the GPS sub-IFD. Init records where the
// entry of every known tag lies; values are read from the device on request.
// Where a tag occurs in several IFDs, the entry read last wins (IFD1 over
// IFD0, a sub-IFD over the main chain). The device and the TIFF header are
// shared with the photo file that made the reader and are not owned.
class Exif : public Standard
{
    Q_OBJECT

public:
    // The tag numbers of TIFF 6.0 and EXIF 2.2 that the reader knows.
    enum Tag
    {
        // IFD pointers
        ExifIFDPointer = 0x8769,
        GPSInfoIFDPointer = 0x8825,
        InteroperabilityIFDPointer = 0xA005,
        // Image tags of IFD0 and IFD1
        ImageWidth = 0x0100,
        ImageHeight = 0x0101,
        BitsPerSample = 0x0102,
        Compression = 0x0103,
        PhotometricInterpretation = 0x0106,
        ImageDescription = 0x010E,
        Make = 0x010F,
        Model = 0x0110,
        StripOffsets = 0x0111,
        Orientation = 0x0112,
        SamplesPerPixel = 0x0115,
        RowsPerStrip = 0x0116,
        StripByteCounts = 0x0117,
        XResolution = 0x011A,
        YResolution = 0x011B,
        PlanarConfiguration = 0x011C,
        ResolutionUnit = 0x0128,
        TransferFunction = 0x012D,
        Software = 0x0131,
        DateTime = 0x0132,
        Artist = 0x013B,
        WhitePoint = 0x013E,
        PrimaryChromaticities = 0x013F,
        JPEGInterchangeFormat = 0x0201,
        JPEGInterchangeFormatLength = 0x0202,
        YCbCrCoefficients = 0x0211,
        YCbCrSubSampling = 0x0212,
        YCbCrPositioning = 0x0213,
        ReferenceBlackWhite = 0x0214,
        Copyright = 0x8298,
        // EXIF sub-IFD tags
        ExposureTime = 0x829A,
        FNumber = 0x829D,
        ExposureProgram = 0x8822,
        SpectralSensitivity = 0x8824,
        ISOSpeedRating = 0x8827,
        OptoelectricConversionFactor = 0x8828,
        ExifVersion = 0x9000,
        DateTimeOriginal = 0x9003,
        DateTimeDigitized = 0x9004,
        ComponentsConfiguration = 0x9101,
        CompressedBitsPerPixel = 0x9102,
        ShutterSpeed = 0x9201,
        ApertureValue = 0x9202,
        Brightness = 0x9203,
        ExposureBias = 0x9204,
        MaximumLensAperture = 0x9205,
        SubjectDistance = 0x9206,
        MeteringMode = 0x9207,
        LightSource = 0x9208,
        Flash = 0x9209,
        FocalLength = 0x920A,
        SubjectArea = 0x9214,
        MakerNote = 0x927C,
        UserComment = 0x9286,
        SubSecTime = 0x9290,
        SubSecTimeOriginal = 0x9291,
        SubSecTimeDigitized = 0x9292,
        FlashpixVersion = 0xA000,
        ColorSpace = 0xA001,
        PixelXDimension = 0xA002,
        PixelYDimension = 0xA003,
        RelatedSoundFile = 0xA004,
        FlashEnergy = 0xA20B,
        SpatialFrequencyResponse = 0xA20C,
        FocalPlaneXResolution = 0xA20E,
        FocalPlaneYResolution = 0xA20F,
        FocalPlaneResolutionUnit = 0xA210,
        SubjectLocation = 0xA214,
        ExposureIndex = 0xA215,
        SensingMethod = 0xA217,
        FileSource = 0xA300,
        SceneType = 0xA301,
        CFAPattern = 0xA302,
        CustomRendered = 0xA401,
        ExposureMode = 0xA402,
        WhiteBalance = 0xA403,
        DigitalZoomRatio = 0xA404,
        FocalLengthIn35mmFilm = 0xA405,
        SceneCaptureType = 0xA406,
        GainControl = 0xA407,
        Contrast = 0xA408,
        Saturation = 0xA409,
        Sharpness = 0xA40A,
        DeviceSettingDescription = 0xA40B,
        SubjectDistanceRange = 0xA40C,
        ImageUniqueID = 0xA420,
        // GPS tags
        GPSVersionID = 0x0000,
        GPSLatitudeRef = 0x0001,
        GPSLatitude = 0x0002,
        GPSLongitudeRef = 0x0003,
        GPSLongitude = 0x0004,
        GPSAltitudeRef = 0x0005,
        GPSAltitude = 0x0006,
        GPSTimeStamp = 0x0007,
        GPSSatellites = 0x0008,
        GPSStatus = 0x0009,
        GPSMeasureMode = 0x000A,
        GPSDOP = 0x000B,
        GPSSpeedRef = 0x000C,
        GPSSpeed = 0x000D,
        GPSTrackRef = 0x000E,
        GPSTrack = 0x000F,
        GPSImgDirectionRef = 0x0010,
        GPSImgDirection = 0x0011,
        GPSMapDatum = 0x0012,
        GPSDestLatitudeRef = 0x0013,
        GPSDestLatitude = 0x0014,
        GPSDestLongitudeRef = 0x0015,
        GPSDestLongitude = 0x0016,
        GPSDestBearingRef = 0x0017,
        GPSDestBearing = 0x0018,
        GPSDestDistanceRef = 0x0019,
        GPSDestDistance = 0x001A,
        GPSProcessingMethod = 0x001B,
        GPSAreaInformation = 0x001C,
        GPSDateStamp = 0x001D,
        GPSDifferential = 0x001E,
    };

    explicit Exif(QObject* parent = nullptr);

    // Walks IFD0, the IFDs linked after it and the EXIF and GPS sub-IFDs; true
    // when at least one known tag was found.
    bool Init(QIODevice* file, TiffHeader* header);
    // The tag's value, or a value without bytes when the tag is absent.
    ExifData Value(Tag tag);
    // The embedded JPEG thumbnail, or an empty array.
    QByteArray Thumbnail();
    // Every tag the reader knows, with its display name.
    QHash<Tag, QString> tag_names() const;

private:
    void ReadIfds(qint64 position);
    void InitTagNames();
    QHash<Tag, qint64> tag_offsets() const;
    TiffHeader* tiff_header() const;
    void set_tag_names(QHash<Tag, QString> names);
    void set_tag_offsets(QHash<Tag, qint64> offsets);
    void set_tiff_header(TiffHeader* header);

    QHash<Tag, QString> m_tagNames;
    QHash<Tag, qint64> m_tagOffsets;
    TiffHeader* m_tiffHeader = nullptr;
    // IFDs read in this reading, so that pointers leading back end it.
    QSet<qint64> m_readIfds;
};

} // namespace rkBase
