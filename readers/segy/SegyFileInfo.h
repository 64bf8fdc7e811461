#pragma once

#include "base/core/gdfVertex.h"
#include "base/core/rkSurveyCoordinates.h"
#include "base/core/rkSurveyPoint.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

class CancelHook;
class QFile;
class QImage;
class SegyFileReader;
class SegyTrace;
class SimpleDataCube;
struct SegyCubeLoad;

namespace SegySamples {
struct Limits;
}
class gdfTransMatrix;

namespace rkBase {
class SegyInfo;
}

// Everything the system knows about one SEG-Y file, and the one object through
// which it reads it: where the header values lie in each trace header, the
// sample format, byte order, sizes, units, read selection and colours (the
// reading settings, kept per file in a configuration file beside it); what a
// scan found (trace counts, first and last positions, value ranges, line and
// trace numbers, the cube index of trace offsets and the survey grid); and the
// last image built from the file.
//
// Held by value and copied freely: the import page edits one, each seismic
// object of the model keeps its own. The fields are public. Nothing here
// throws: failures are false or null results, the summary text for the user,
// and the notification hooks, which do nothing here and are overridden by
// callers that show progress. Diagnostic lines go to the standard error
// stream. One object is not used by two threads at once.
//
// The file: a file header of m_nHeaderSize bytes (the 3200-byte textual and the
// 400-byte binary header by default), then traces of m_nTraceHeaderSize header
// bytes and m_nSamplesPerTrace samples each. Header positions are 1-based byte
// positions inside the trace header. Values are big-endian unless the reverse
// flags say the file is little-endian.
//
// Internal sample format codes (not the SEG-Y codes): 0, 1, 2 signed 8, 16,
// 32-bit integers; 3 IBM float; 4 IEEE float; 10, 11, 12 unsigned 8, 16, 32-bit
// integers; 20 an image file without trace data.
class SegyFileInfo
{
public:
    SegyFileInfo();
    SegyFileInfo(const SegyFileInfo& other);
    // Copies the settings and files of other (CopySettings with files); the
    // colours of this object stay.
    void operator=(const SegyFileInfo& other);
    virtual ~SegyFileInfo();

    // Copies every field except the image, the cancel hook, the shot-point
    // type, the verbosity and the three colours; the file names and the
    // position line only when withFiles is true.
    virtual void CopySettings(const SegyFileInfo* other, bool withFiles);
    // Stores the three colours and gives the current image a colour table of
    // colours entries from base (index 0) through mid to top, the last entry
    // of 256 transparent.
    virtual void SetColourRange(int colours, const QColor& top, const QColor& mid, const QColor& base);

    // Notification hooks; they do nothing here.
    virtual void Warning(const QString& text);
    virtual void HideFileMsgWnd();
    virtual void ShowFileMsgWnd();
    virtual void UpdateFileMsgWnd1(int line, int trace);
    virtual void UpdateFileMsgWnd2(int count);
    virtual void ClearFileMsgWnd();

    // Accessors.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& name) { m_fileName = name; }
    const QString& BaseFileName() const { return m_baseFileName; }
    void SetBaseFileName(const QString& name) { m_baseFileName = name; }
    int CurrentFormat() const { return m_nDataFormat; }
    void SetCurrentFormat(int format) { m_nDataFormat = format; }
    int OriginalFormat() const { return m_nOriginalFormat; }
    void SetOriginalFormat(int format) { m_nOriginalFormat = format; }
    // The last image; still owned by this object.
    QImage* GetImage() const { return m_pImage; }
    const gdfVertex& GetStart() const { return m_start; }
    const gdfVertex& GetEnd() const { return m_end; }
    void SetStartX(double v) { m_start.x() = v; }
    void SetStartY(double v) { m_start.y() = v; }
    void SetStartZ(double v) { m_start.z() = v; }
    void SetEndX(double v) { m_end.x() = v; }
    void SetEndY(double v) { m_end.y() = v; }
    void SetEndZ(double v) { m_end.z() = v; }
    int GetInlineIndex() const { return m_nInlineIndex; }
    int GetXlineIndex() const { return m_nXlineIndex; }
    int GetTimeSliceIndex() const { return m_nTimeSliceIndex; }
    bool isInline() const { return m_nInlineIndex >= 0; }
    bool isXline() const { return m_nXlineIndex >= 0; }
    bool isTimeSlice() const { return m_nTimeSliceIndex >= 0; }
    bool is3D() const { return m_nType == 2; }
    bool CubeIndexed() const { return m_bCubeIndexed; }
    bool readAll() const { return m_bReadAll; }
    void setReadAll(bool on);
    bool readSelected() const { return m_bReadSelected; }
    void setReadSelected(bool on);
    const rkSurveyCoordinates& activeSurvey() const { return m_activeSurvey; }
    void clearActiveSurvey();
    bool usingExistingSurvey() const { return m_bUsingExistingSurvey; }
    bool usingCorrectedSurvey() const { return m_bUsingCorrectedSurvey; }
    bool configurationFileNeedsUpdated() const { return m_bConfigurationFileNeedsUpdated; }
    CancelHook* getCanceHook() const { return m_pCancelHook; }
    void setCancelHook(CancelHook* hook) { m_pCancelHook = hook; }
    const QString& getDataAttributeType() const { return m_dataAttributeType; }
    void setDataAttributeType(const QString& type) { m_dataAttributeType = type; }
    void setCreateWatermark(bool on) { m_bCreateWatermark = on; }
    void SetShotPointType(int type) { m_nShotPointType = type; }
    QString summaryText() const { return m_summaryText; }

    // Formats and headers.
    // The name of an internal format code; other codes leave text unchanged.
    static void GetSegyType(int code, QString& text);
    // Bytes per sample of the format in use; 1 (with a diagnostic) for a code
    // without samples.
    int GetDataSize() const;
    // Milliseconds (or depth units) per sample from a binary-header interval.
    void SetSampleInterval(int value);
    // Reads the binary header and completes the sample and trace counts.
    bool Read();
    // Grows a standard 3600-byte file header by the extended textual records
    // that the binary header declares and the file holds, in the byte order
    // of m_bReverseHeader (setupSegyValues and Read do this themselves).
    void DetectExtendedTextRecords();
    // Appends the textual header: the 3200-byte record and the extended
    // textual records the file header holds, EBCDIC or ASCII, 40 lines each.
    void GetTextualHeader(QString& text);
    // Append the header inspection texts.
    void GetBinaryHeader(QString& text);
    void GetTraceHeader(QString& text, int trace);
    void GetFirstTraceHeader(QString& text);
    void GetLastTraceHeader(QString& text);
    // Replaces text by the position-line table of the first count traces (-1: all).
    void GetPositionLine(QString& text, int count);

    // Trace decoding and colour mapping.
    // Sets rows 0 to count - 1 of column `column` of the image to the colour
    // indices of the trace's samples.
    void ReadTrace(int count, SegyTrace& trace, int column, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax);
    // Sets pixel (x, y) to the colour index of sample `sample`.
    void ReadTrace(int ignored, SegyTrace& trace, int x, int y, int sample, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax);
    // Widens the range pair of the format in use by the first count samples.
    void SetMinMaxFromTrace(int count, SegyTrace& trace, long& max, long& min, unsigned long& umax,
        unsigned long& umin, float& fmin, float& fmax);
    // The factor that maps a value range of width `range` onto the colours.
    double CalculateScale(double range, int format, int colours) const;

    // Geometry scan.
    bool CalculateNumberOfTraces();
    bool ReadStartEndPositions(bool detect);
    bool ReadTraceInfo(std::int64_t ignored);
    // The world position of a trace in metres; false, point untouched, without
    // valid coordinates.
    bool GetTraceXY(SegyTrace& trace, gdfVertex& point);
    void SetShotPoint(SegyTrace& trace, int which, float traceNumber, int index, int count);
    void ReadPositionLine(int count);

    // Line numbers and the cube index.
    bool IndexCube();
    bool IndexCube2013();
    bool ReadLineNumbers2013(bool ignored);
    bool ReadLineNumbers(bool quick);
    bool ReadTraceNumbers(int lineIndex);
    void ReadTimeSliceNumbers();
    // Position of the first entry equal to the argument; -1 when none is.
    int GetInlineIndex(double number) const;
    int GetXlineIndex(double number) const;
    int GetTimeSliceIndex(double time) const;

    // Section and slice images read from the file; the image stays owned by
    // this object (m_pImage).
    QImage* CreateImageFromSegy();
    QImage* CreateImageFromLineNumber2013(int index, bool crossline);
    QImage* CreateImageFromLineNumber(int index, bool crossline);
    QImage* CreateImageFromTimeSlice(int slice);
    bool CreateClippedSegyImage(double min, double max);
    void SetSegyPixel(int x, int y, unsigned value);
    static bool ValidImage(const QImage* image);
    void DisplayTrace(SegyTrace& trace, bool littleEndian);
    void addNullTrace(int count, SegyTrace& trace, int column);

    // The per-file configuration file.
    bool readConfigurationFile(bool read);
    bool configurationFileExists();
    bool readConfiguration(std::ifstream& in);
    bool writeConfigurationFile();
    bool writeConfiguration(std::ofstream& out);
    bool setupConfigurationFileName();
    const QString& configFileName() const { return m_configFileName; }
    void clearConfigFileName() { m_configFileName.clear(); }
    bool segyFileExists() const;
    bool filesExist() const;
    void SetDefaults();
    void SetInternalDefaults();
    void setupSegyValues();
    void resetConfigurationUnits();
    void setFromBaseInfo(const rkBase::SegyInfo& info);

    // The cube in memory. Loads the indexed traces with a few threads of its
    // own (joined before it returns); a float cube keeps the true values, a
    // byte cube clips to the value range and says so in the summary text.
    bool ReadCubeIntoMemory(SimpleDataCube& cube);
    bool ReadSampledVolume(std::size_t si, std::size_t sj, std::size_t sk, std::uint8_t* out) const;
    bool calculatePValues();
    void collectAmplitude(SimpleDataCube& cube, std::vector<double>& histogram);

    // Survey and world geometry.
    void setActiveSurvey(const rkSurveyCoordinates& survey);
    bool validActiveSurvey() const;
    bool convertSurveyToIJ(
        const std::vector<std::pair<double, double>>& survey, std::vector<std::pair<int, int>>& ij);
    bool calculateCubeBoundingRect(
        double& minX, double& minY, double& minZ, double& maxX, double& maxY, double& maxZ) const;
    bool calculateCubeWorldPosition(double& x0, double& y0, double& z0, double& x1, double& y1, double& z1,
        double& x2, double& y2, double& z2) const;
    bool getVolumeCoordToWorldMatrix(gdfTransMatrix& m);
    void updateMinMax(const gdfVertex& v, double& minX, double& minY, double& minZ, double& maxX,
        double& maxY, double& maxZ) const;
    bool isCube() const;
    int xmlType() const;
    int xmlIndex() const;
    bool isZGY() const { return m_bIsZGY; }
    void setIsZGY(bool on) { m_bIsZGY = on; }

    // Images and bricks from a cube in memory, addressed by survey numbers.
    QImage* readInLineFromMemory(SimpleDataCube& cube, int i);
    QImage* readXLineFromMemory(SimpleDataCube& cube, int j);
    QImage* readTimeSliceFromMemory(SimpleDataCube& cube, int k);
    QImage* readLineFromMemory(SimpleDataCube& cube, const std::vector<std::pair<double, double>>& line);
    QImage* readStraightLineFromMemory(SimpleDataCube& cube, double il0, double xl0, double il1, double xl1);
    QImage* readObliqueLineFromMemory(
        SimpleDataCube& cube, double il0, double xl0, double il1, double xl1, double width);
    bool readBrickFromMemory(SimpleDataCube& cube, std::vector<QImage*>& images, double il0, double xl0,
        double il1, double xl1, double k0, double k1);
    // A section along (inline, crossline) points read from the SEG-Y file.
    QImage* createImageFromLine(const std::vector<std::pair<double, double>>& line);

    QImage* m_pImage = nullptr;
    std::vector<gdfVertex> m_positionPoints;
    std::vector<double> m_positionLineNumbers;
    std::vector<double> m_positionTraceNumbers;
    std::vector<double> m_positionCdpNumbers;
    int m_nShotPointType = 0;
    std::vector<std::vector<std::int64_t>> m_tracePositions;
    int m_nMinLineNum = 0;
    int m_nMinTraceNum = 0;
    int m_nLineNumStep = 1;
    int m_nTraceNumStep = 1;
    bool m_bNullTracesExist = false;
    std::vector<int> m_inlines;
    std::vector<int> m_lineFirstTraces;
    std::vector<int> m_lineLastTraces;
    std::vector<int> m_lineTraceCounts;
    std::vector<std::int64_t> m_lineOffsets;
    std::vector<int> m_xlines;
    std::vector<double> m_timeSlices;
    bool m_bCubeIndexed = false;
    std::vector<gdfVertex> m_sliceCorners;
    rkSurveyPoint m_surveyOne;
    rkSurveyPoint m_surveyTwo;
    rkSurveyPoint m_surveyThree;
    int m_nLongestLine = 0;
    bool m_bConstantXlineLengths = true;
    bool m_bContiguousXlineNumbers = true;
    int m_nInlineIndex = -1;
    int m_nXlineIndex = -1;
    int m_nTimeSliceIndex = -1;
    // Mutable: validActiveSurvey falls back to the file's own survey points
    // inside const operations.
    mutable rkSurveyCoordinates m_activeSurvey;
    bool m_bUsingExistingSurvey = false;
    bool m_bUsingCorrectedSurvey = false;
    int m_nStartTraceNum = 0;
    int m_nReadFrom = 0;
    int m_nReadTo = 0;
    int m_nLineNum = 0;
    int m_nFirstTrace = 0;
    int m_nTracesInRange = 0;
    int m_nNumTraces = 0;
    int m_nTotalTraces = 0;
    int m_nSamplesPerTrace = 0;
    int m_nTraceInterval = 1;
    int m_nSampleInterval = 1;
    double m_dMin = rkSurveyPoint::UNSET;
    double m_dMax = rkSurveyPoint::UNSET;
    double m_dMinRange = 0.0;
    double m_dMaxRange = 0.0;
    double m_dP10 = 0.0;
    double m_dP50 = 0.0;
    double m_dP90 = 0.0;
    bool m_bReverseHeader = false;
    bool m_bReverseData = false;
    unsigned m_nHeaderSize = 3600;
    unsigned m_nTraceHeaderSize = 240;
    double m_nTimePerSample = 4.0;
    int m_nXYUnits = 0;
    int m_nCdpType = 0;
    int m_nTraceType = 0;
    int m_nXYType = -1;
    int m_nType = 0;
    int m_nLineByte = 9;
    int m_nTraceByte = 21;
    int m_nTraceNumByte = 1;
    int m_nXByte = 73;
    int m_nYByte = 77;
    int m_nCdpByte = 21;
    int m_nScalarByte = 71;
    int m_nUnitsByte = 89;
    bool m_bForceHeaderUnits = false;
    bool m_bIgnoreScalarUnits = false;
    bool m_bInDepth = false;
    int m_nDepthUnits = 1;
    int m_nDepthDirection = 128;
    bool m_bIgnoreTraceNumbers = false;
    bool m_bReverseScalarUnits = true;
    bool m_bValidCdps = false;
    bool m_bValidTraceNumbers = false;
    bool m_bValidXYs = false;
    int m_nCoordinateType = 1;
    gdfVertex m_start;
    gdfVertex m_end;
    double m_nTop = 0.0;
    double m_dBase = 0.0;
    int m_nSegyColours = 256;
    double m_startShotPoint = 0.0;
    double m_endShotPoint = 0.0;
    int m_nOriginalFormat = 10;
    int m_nDataFormat = 10;
    bool m_bVerbose = true;
    QColor m_baseColour;
    QColor m_midColour;
    QColor m_topColour;
    bool m_bReadAll = false;
    bool m_bReadSelected = false;
    bool m_bConfigurationFileNeedsUpdated = false;
    QString m_fileName;
    bool m_bIsZGY = false;
    QString m_baseFileName;
    QString m_configFileName;
    QString m_dataAttributeType;
    QString m_summaryText;
    int m_nCurrentTrace = 0;
    bool m_bCreateWatermark = false;
    CancelHook* m_pCancelHook = nullptr;

protected:
    // The cube decoders, one per internal format code (entries 5 to 9 and
    // above 12 are empty). Each decodes count samples, sample k at byte
    // k × sampleBytes × sampleInterval, clamps them and stores them from cube
    // position `position` on, which it advances by count.
    using ReadTraceFunc = void (*)(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static const ReadTraceFunc m_readTraceFuncs[13];

    // The decoding behind the cube decoders, on a sample buffer of dataBytes
    // bytes: a byte cube stores mapped values and counts those outside the
    // limits, a float cube stores the true values and widens load's range.
    static void decodeSamplesIntoCube(int format, int count, const unsigned char* data, long dataBytes,
        float scale, const SegySamples::Limits& limits, SimpleDataCube& cube, std::uint64_t& position,
        int sampleBytes, int sampleInterval, bool littleEndian, SegyCubeLoad& load);
    // Samples of a format, step bytes apart, that lie wholly inside a buffer.
    static int samplesInBuffer(long dataBytes, int format, long step);

    static void ReadTrace_8BIT(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_16BIT(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_32BIT(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_FLOAT(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_IEEE(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_8BITU(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_16BITU(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);
    static void ReadTrace_32BITU(int count, SegyTrace& trace, int ignored, float scale, long max, long min,
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian);

private:
    // File offset of the binary header: after the first textual record when
    // the file header holds extended textual records, else the last 400
    // bytes of the file header.
    std::int64_t binaryHeaderOffset(QFile& file) const;
    // Extended textual records that the binary header declares and the file
    // holds as text; 0 when there are none or the count is not one.
    int extendedTextRecords(QFile& file, const unsigned char* binaryHeader, bool littleEndian) const;
    // Grows a standard 3600-byte file header by the extended textual records,
    // so that trace offsets start after them.
    void adoptExtendedTextRecords(QFile& file, const unsigned char* binaryHeader, bool littleEndian);
    // Bytes of one trace (header and samples) for the current settings; 0 when
    // the sample count, format or sizes give no usable trace.
    std::int64_t traceBytes() const;
    // Traces that fit into a file of fileSize bytes; 0 when none does.
    std::int64_t tracesInFile(std::int64_t fileSize) const;
    // A trace buffer of the current sizes; null when the sizes are unusable
    // or do not fit into a file of fileSize bytes.
    SegyTrace* newTrace(std::int64_t fileSize) const;
    // Reads trace `index` (0-based) or the trace whose header starts at
    // `offset`; false when the file holds no complete trace there.
    bool readTraceAt(QFile& file, std::int64_t index, SegyTrace& trace) const;
    bool readTraceAtOffset(QFile& file, std::int64_t offset, SegyTrace& trace) const;
    // Reads the trace at the file's current position.
    bool readNextTrace(QFile& file, SegyTrace& trace) const;
    // The index has one row per inline and one entry per crossline in every row.
    bool indexConsistent() const;
    // Why traces with these number ranges give no cube, for the user.
    QString unindexableText(std::int64_t traces, std::int64_t minInline, std::int64_t maxInline,
        std::int64_t minXline, std::int64_t maxXline, std::int64_t inlineSpan, std::int64_t xlineSpan) const;
    // The passes behind ReadLineNumbers2013 and ReadLineNumbers.
    bool buildCubeIndex();
    bool buildLineList(bool quick);
    // Stores a scanned range by the format in use (see the value range rule).
    void storeValueRange(long max, long min, unsigned long umax, unsigned long umin, float fmin, float fmax);
    // The clamping limits of the value range in the types of the format in use.
    void rangeLimits(
        long& max, long& min, unsigned long& umax, unsigned long& umin, float& fmin, float& fmax) const;
    // Sets rows 0 to count - 1 of an image column to the colour indices of
    // the samples in data (the trace's sample bytes).
    void drawTraceColumn(int count, const unsigned char* data, long dataBytes, int column, float scale,
        const SegySamples::Limits& limits);
    // Widens the range pair of the format in use by the first count samples
    // of a sample buffer.
    void widenRange(int count, const unsigned char* data, long dataBytes, long& max, long& min,
        unsigned long& umax, unsigned long& umin, float& fmin, float& fmax) const;
    // Sets pixel (x, y) of the image to index, inside the image only.
    void setImagePixel(int x, int y, int index);
    // Replaces the image by a new 8-bit indexed one; false when it cannot be made.
    bool makeImage(int width, int height);
    // The trace header text of one trace.
    void appendTraceHeaderText(QString& text, SegyTrace& trace, int index) const;
    // Header values at 1-based positions, in the byte order of the data.
    std::int32_t headerInt(const SegyTrace& trace, int position) const;
    float headerFloat(const SegyTrace& trace, int position) const;
    std::int16_t headerShort(const SegyTrace& trace, int position) const;
    // The same on a trace header of headerBytes bytes held elsewhere; a value
    // that does not lie wholly inside the header reads as 0.
    std::int32_t headerInt(const unsigned char* header, int headerBytes, int position) const;
    float headerFloat(const unsigned char* header, int headerBytes, int position) const;
    std::int16_t headerShort(const unsigned char* header, int headerBytes, int position) const;
    // GetTraceXY on a trace header held elsewhere.
    bool traceXY(const unsigned char* header, int headerBytes, gdfVertex& point) const;
    // The coordinates at xByte and yByte (IEEE singles when floats, else
    // 32-bit integers) with the trace's scaler applied, in the file's units.
    void traceCoordinates(const unsigned char* header, int headerBytes, int xByte, int yByte, bool floats,
        double& x, double& y) const;
    // The trace number at a position as m_nTraceType reads it.
    double headerNumber(const SegyTrace& trace, int position, int type) const;
    // The number byte of the line type (trace number of 2D files, crossline of 3D).
    int numberByte() const;
    // The survey that maps cube indices to inline and crossline numbers.
    bool indexSurvey(rkSurveyCoordinates& survey) const;
    // Reads all traces of the cube index into a cube whose store and sizes are
    // set; rows run from firstRow for rowCount rows.
    // Stores from cube position firstPosition on; changes nothing but the
    // cube's store and load, so that threads may read disjoint rows at once.
    bool readIndexedTraces(SimpleDataCube& cube, SegyFileReader& file, int firstRow, int rowCount,
        std::uint64_t firstPosition, SegyCubeLoad& load) const;
    // World position (z 0) of survey numbers through the active survey.
    gdfVertex surveyPoint(double inlineNumber, double xlineNumber) const;
};
