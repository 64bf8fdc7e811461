#pragma once

#include "readers/segy/SegyFileInfo.h"
#include "readers/ui_SegyImportOptionsWidget.h"

#include "base/core/gdfVertex.h"
#include "base/core/rkSurveyCoordinates.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace CNSegyDlgPrivate {
class ButtonGroup;
}

namespace rkBase {
class QSimpleTextEditor;
}

// The page on which a user sets up the reading of one SEG-Y file before it is
// imported: data type and signedness, byte order, trace-header byte positions,
// co-ordinate handling, XY units, depth, the data attribute type, an existing
// survey for a 3D cube, the line and trace range, strides, counts, colours and
// the top position. Everything lands in the page's own SegyFileInfo
// (fileInfo()), which the page reads the file into: the binary header's
// proposals and the geometry scan when first shown, and for a 3D cube the
// file's configuration (never written here; the page only flags that it
// should be). Its buttons rescan the file and open the text header, the
// binary and trace headers and the position line in windows of their own,
// which have no parent and outlive the page.
//
// Call setFileName, setAs3D (and for 3D setSurveys), SetInsert and SetMap
// before the page is first shown; accept() says whether the import may
// proceed. Some settings are remembered for the next page of the process
// (class-wide, written by every successful accept). GUI thread only; file
// reading is synchronous under the busy cursor.
//
// The form's controls are reached through form(): the class-wide remembered
// settings carry the names of the controls that edit them.
class SegyImportOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SegyImportOptionsWidget(QWidget* parent = nullptr);
    ~SegyImportOptionsWidget() override;

    void setFileName(const std::string& name);
    void setAs3D(bool on);
    void setSurveys(const std::vector<rkSurveyCoordinates>& surveys);
    void SetInsert(bool on) { m_bInsert = on; }
    void SetMap(bool on) { m_bMap = on; }
    bool SectionCoordinates() const { return m_bSectionCoordinates; }
    bool configurationRead() const { return m_bConfigurationRead; }
    void setDefaults();
    // Proposes data type, byte order, counts, sampling and XY units from the
    // binary header, then counts the traces and scans the file.
    void SetupSegyValues();
    // The internal format code of the chosen data type and signedness.
    int GetDataFormat() const;
    void SetDataFormat(int format);
    void GetStartEnd(bool detect);
    void ReadTraceInfo(qint64 ignored, bool detect);
    // Asks for a file and writes text into it.
    void SavePositionLineInfoToFile(const QString& text);
    void DisplayAsDialog();
    void ShowAdvanced(bool on);
    void ShowNormal(bool on);
    void UpdatePosition() {}
    // Nested blocking of the page's and all its children's signals: they are
    // unblocked at the outermost release only.
    virtual bool blockSignals(bool block);

    Ui::SegyImportOptionsWidget& form() { return m_form; }

    // What the host reads after accept: the settings, and whether "Load All"
    // was pressed.
    const SegyFileInfo& fileInfo() const { return m_fileInfo; }
    SegyFileInfo& fileInfo() { return m_fileInfo; }
    bool readAllLines() const { return m_bReadAllLines; }

    // The windows of the header and position displays; null until first used.
    rkBase::QSimpleTextEditor* textHeaderWindow() const { return m_pTextHeaderEditor; }
    rkBase::QSimpleTextEditor* binaryHeaderWindow() const { return m_pBinaryHeaderEditor; }
    rkBase::QSimpleTextEditor* positionLineWindow() const { return m_pPositionLineEditor; }

    // The number as the page's fields show it: two decimals, one above
    // 99999.9, none above 999999.9.
    static QString realText(double value);

public slots:
    // Validates and completes the settings; true when the import may proceed.
    bool accept();

signals:
    void segyTypeChanged(bool threeD);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTabChanged(int tab);
    void OnChangePositionType();
    void OnChangeType();
    void OnChangeSign();
    void OnUpdatePosition() {}
    void OnChangeDataType(bool reset = true);
    void OnChangeCoordinates();
    void OnChangeXYUnits();
    void onSurveyChanged(int n);
    void OnDisplayBinaryHeaderInfo();
    void OnDisplayPositionLineInfo();
    void OnReadTextHeader();
    void OnReread();
    void OnRereadSelected();
    void OnReset();
    void OnReadAllLines();
    void OnForceHeaderUnits();
    void OnDepthUnits();
    void SetSampleInterval(int raw);
    bool UpdateData(bool saveAndValidate = true);

private:
    void initOnShow();
    // The editor of a display, made on first use.
    rkBase::QSimpleTextEditor* editor(rkBase::QSimpleTextEditor*& window);
    void showText(rkBase::QSimpleTextEditor* window, const QString& text);
    // Reads the 400-byte block at offset 3200; false (with the diagnostic
    // `shortText` for a file shorter than 3200 bytes) when it cannot.
    bool readBinaryBlock(unsigned char* block, const char* shortText, qint64* size = nullptr) const;
    void enableSignedness();
    void setButtonChecked(QButtonGroup* group, int id);
    void positionsFromFileInfo();
    void fillSurveyCombo(int current);

    Ui::SegyImportOptionsWidget m_form;
    rkBase::QSimpleTextEditor* m_pTextHeaderEditor = nullptr;
    rkBase::QSimpleTextEditor* m_pBinaryHeaderEditor = nullptr;
    rkBase::QSimpleTextEditor* m_pPositionLineEditor = nullptr;
    bool m_bLittleEndian = false;
    bool m_bInsert = false;
    bool m_bSectionCoordinates = false;
    bool m_bMap = false;
    gdfVertex m_startPosition;
    gdfVertex m_endPosition;
    int m_nHeaderXYUnits = 0;
    bool m_bConfigurationRead = false;
    std::vector<rkSurveyCoordinates> m_surveys;
    SegyFileInfo m_fileInfo;
    SegyFileInfo m_configuredInfo;
    int m_nDataType = 2;
    bool m_bUnsignedData = false;
    bool m_b3D = false;
    QString m_title;
    bool m_bReadAllLines = false;
    int m_nBlockDepth = 0;
    bool m_bInitialised = false;
    // The refusal of a binary header whose sample format code cannot be
    // read; empty when the code is readable.
    QString m_unreadableFormat;
    CNSegyDlgPrivate::ButtonGroup* m_pDataTypeGroup = nullptr;
    CNSegyDlgPrivate::ButtonGroup* m_pPositionTypeGroup = nullptr;
    CNSegyDlgPrivate::ButtonGroup* m_pCdpTypeGroup = nullptr;
    CNSegyDlgPrivate::ButtonGroup* m_pCoordinatesGroup = nullptr;
    CNSegyDlgPrivate::ButtonGroup* m_pXYUnitsGroup = nullptr;

    // Settings remembered for the next page of the process.
    static bool m_bDepthUnits;
    static int m_nDepthUnits;
    static int m_nDepthDirection;
    static bool m_bIgnoreScalarUnits;
    static bool m_bReverseScalarUnits;
    static bool m_bForceHeaderUnits;
    static int m_nCdpByte;
    static int m_nLineByte;
    static int m_nTraceByte;
    static int m_nTraceNumByte;
    static int m_nScalarByte;
    static int m_nXByte;
    static int m_nYByte;
    static int m_nUnitsByte;
    static int m_nUnits;
};
