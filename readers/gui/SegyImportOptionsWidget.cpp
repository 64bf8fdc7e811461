#include "readers/gui/SegyImportOptionsWidget.h"

#include "readers/gui/SegyButtonGroup.h"
#include "readers/segy/SegyBinaryHeader.h"
#include "readers/segy/SegySamples.h"

#include "base/core/rkUnits.h"
#include "base/qt/widgets/QSimpleTextEditor.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextStream>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <iostream>

bool SegyImportOptionsWidget::m_bDepthUnits = false;
int SegyImportOptionsWidget::m_nDepthUnits = 1;
int SegyImportOptionsWidget::m_nDepthDirection = 128;
bool SegyImportOptionsWidget::m_bIgnoreScalarUnits = false;
bool SegyImportOptionsWidget::m_bReverseScalarUnits = false;
bool SegyImportOptionsWidget::m_bForceHeaderUnits = true;
int SegyImportOptionsWidget::m_nCdpByte = 21;
int SegyImportOptionsWidget::m_nLineByte = 9;
int SegyImportOptionsWidget::m_nTraceByte = 21;
int SegyImportOptionsWidget::m_nTraceNumByte = 1;
int SegyImportOptionsWidget::m_nScalarByte = 71;
int SegyImportOptionsWidget::m_nXByte = 73;
int SegyImportOptionsWidget::m_nYByte = 77;
int SegyImportOptionsWidget::m_nUnitsByte = 89;
int SegyImportOptionsWidget::m_nUnits = 0;

namespace {

constexpr qint64 kTextHeaderBytes = 3200;
constexpr int kBinaryBytes = 400;
// Offsets inside the 400-byte binary header.
constexpr int kTracesPerEnsemble = 12;
constexpr int kSampleInterval = 16;
constexpr int kSamplesPerTrace = 20;
constexpr int kUnsignedHint = 30;
constexpr int kMeasurementSystem = 54;
constexpr int kNumberOfTraces = 60;

short blockShort(const unsigned char* block, int offset, bool little)
{
    return static_cast<short>(SegySamples::read16(block + offset, little));
}

// A busy cursor for the life of the object.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void setInt(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

void setReal(QLineEdit* edit, double value)
{
    edit->setText(SegyImportOptionsWidget::realText(value));
}

} // namespace

SegyImportOptionsWidget::SegyImportOptionsWidget(QWidget* parent)
    : QWidget(parent)
{
    setDefaults();
    m_form.setupUi(this);
    Ui::SegyImportOptionsWidget& f = m_form;
    m_pDataTypeGroup = new CNSegyDlgPrivate::ButtonGroup(
        {f.bit8RB, f.bit16RB, f.bit32RB, f.ibmFpRB, f.ieeeFpRB}, this);
    m_pPositionTypeGroup
        = new CNSegyDlgPrivate::ButtonGroup({f.tracePositionIntegerRB, f.tracePositionFloatRB}, this);
    m_pCdpTypeGroup = new CNSegyDlgPrivate::ButtonGroup({f.traceCdpIntegerRB, f.traceCdpFloatRB}, this);
    m_pCoordinatesGroup = new CNSegyDlgPrivate::ButtonGroup({f.coordWorldRB, f.coordSectionRB}, this);
    m_pXYUnitsGroup = new CNSegyDlgPrivate::ButtonGroup({f.metresRB, f.feetRB}, this);

    connect(f.tabWidget, &QTabWidget::currentChanged, this, &SegyImportOptionsWidget::OnTabChanged);
    connect(f.readAllPB, &QPushButton::clicked, this, &SegyImportOptionsWidget::OnReadAllLines);
    connect(f.rereadPB, &QToolButton::clicked, this, &SegyImportOptionsWidget::OnReread);
    connect(f.rereadSelectedPB, &QToolButton::clicked, this, &SegyImportOptionsWidget::OnRereadSelected);
    connect(f.resetPB, &QToolButton::clicked, this, &SegyImportOptionsWidget::OnReset);
    connect(f.textHeaderPB, &QToolButton::clicked, this, &SegyImportOptionsWidget::OnReadTextHeader);
    connect(f.binaryHeadersPB, &QToolButton::clicked, this, &SegyImportOptionsWidget::OnDisplayBinaryHeaderInfo);
    connect(f.positionLinePB, &QToolButton::clicked, this, &SegyImportOptionsWidget::OnDisplayPositionLineInfo);
    connect(f.zUnitsCO, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SegyImportOptionsWidget::OnDepthUnits);
    connect(f.m_bDepthUnits, &QCheckBox::toggled, this, &SegyImportOptionsWidget::OnDepthUnits);
    for (QCheckBox* box : {f.m_bReverseScalarUnits, f.m_bIgnoreScalarUnits, f.m_bForceHeaderUnits})
        connect(box, &QCheckBox::toggled, this, &SegyImportOptionsWidget::OnForceHeaderUnits);
    for (QRadioButton* button : {f.littleEndianRB, f.bigEndianRB})
        connect(button, &QRadioButton::clicked, this, [this]() { OnChangeDataType(true); });
    connect(m_pDataTypeGroup, qOverload<int>(&QButtonGroup::buttonClicked), this,
        [this](int) { OnChangeDataType(true); });
    for (QRadioButton* button : {f.m_bUnsigned, f.m_bSigned})
        connect(button, &QRadioButton::clicked, this, &SegyImportOptionsWidget::OnChangeSign);
    connect(m_pXYUnitsGroup, qOverload<int>(&QButtonGroup::buttonClicked), this,
        &SegyImportOptionsWidget::OnChangeXYUnits);
    connect(f.surveyCO, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SegyImportOptionsWidget::onSurveyChanged);
    for (QButtonGroup* group : {static_cast<QButtonGroup*>(m_pPositionTypeGroup), static_cast<QButtonGroup*>(m_pCdpTypeGroup)})
        connect(group, qOverload<int>(&QButtonGroup::buttonClicked), this,
            &SegyImportOptionsWidget::OnChangePositionType);

    for (QPushButton* button : {f.okButton, f.readAllPB, f.cancelButton, f.helpButton})
        button->hide();
}

SegyImportOptionsWidget::~SegyImportOptionsWidget() = default;

void SegyImportOptionsWidget::setDefaults()
{
    m_pTextHeaderEditor = nullptr;
    m_pBinaryHeaderEditor = nullptr;
    m_pPositionLineEditor = nullptr;
    m_bLittleEndian = false;
    m_bInsert = false;
    m_bSectionCoordinates = false;
    m_bMap = false;
    m_nHeaderXYUnits = 0;
    m_bConfigurationRead = false;
    m_fileInfo.SetInternalDefaults();
    m_nDataType = 2;
    m_bUnsignedData = false;
    m_title.clear();
    m_bReadAllLines = false;
    m_nBlockDepth = 0;
    m_bInitialised = false;
    m_unreadableFormat.clear();
    m_nUnits = 0;
}

QString SegyImportOptionsWidget::realText(double value)
{
    const int decimals = value > 999999.9 ? 0 : (value > 99999.9 ? 1 : 2);
    return QString::number(value, 'f', decimals);
}

void SegyImportOptionsWidget::setFileName(const std::string& name)
{
    m_fileInfo.SetFileName(QString::fromStdString(name));
}

void SegyImportOptionsWidget::setAs3D(bool on)
{
    m_b3D = on;
    Ui::SegyImportOptionsWidget& f = m_form;
    (on ? f.type3dRB : f.type2dRB)->setChecked(true);
    f.TraceLabel->setVisible(!on);
    f.m_nTraceNumByte->setVisible(!on);
    for (QWidget* w : std::initializer_list<QWidget*> {f.InlineLabel, f.XlineLabel, f.m_nLineByte, f.m_nTraceByte,
             f.existingSurveyGroupBox})
        w->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*> {f.samplingLabel, f.readEveryTraceLA, f.readEverySampleRB,
             f.m_nTraceInterval, f.m_nSampleInterval})
        w->setVisible(!on);
    f.typeGroupBox->hide();
}

void SegyImportOptionsWidget::fillSurveyCombo(int current)
{
    QComboBox* combo = m_form.surveyCO;
    combo->clear();
    if (!m_surveys.empty()) {
        combo->addItem(QString());
        for (const rkSurveyCoordinates& survey : m_surveys)
            combo->addItem(QString::fromStdString(survey.name()));
    }
    if (current >= 0 && current < combo->count())
        combo->setCurrentIndex(current);
}

void SegyImportOptionsWidget::setSurveys(const std::vector<rkSurveyCoordinates>& surveys)
{
    m_surveys = surveys;
    fillSurveyCombo(-1);
}

int SegyImportOptionsWidget::GetDataFormat() const
{
    return m_bUnsignedData && m_nDataType < 3 ? m_nDataType + 10 : m_nDataType;
}

void SegyImportOptionsWidget::SetDataFormat(int format)
{
    if (format >= 20) {
        m_nDataType = 0;
        m_bUnsignedData = false;
    } else if (format >= 10) {
        m_nDataType = format - 10;
        m_bUnsignedData = true;
    } else {
        m_nDataType = format;
        m_bUnsignedData = false;
    }
}

void SegyImportOptionsWidget::DisplayAsDialog()
{
    for (QPushButton* button : {m_form.okButton, m_form.readAllPB, m_form.cancelButton, m_form.helpButton})
        button->show();
}

void SegyImportOptionsWidget::ShowAdvanced(bool on)
{
    m_form.okButton->setEnabled(!on);
    if (on)
        m_form.tabWidget->setCurrentIndex(1);
}

void SegyImportOptionsWidget::ShowNormal(bool on)
{
    m_form.okButton->setEnabled(on);
    if (on)
        m_form.tabWidget->setCurrentIndex(0);
}

bool SegyImportOptionsWidget::blockSignals(bool block)
{
    const auto apply = [this](bool on) {
        for (QWidget* child : findChildren<QWidget*>())
            child->blockSignals(on);
        for (QButtonGroup* group : findChildren<QButtonGroup*>())
            group->blockSignals(on);
        QWidget::blockSignals(on);
    };
    if (block) {
        if (m_nBlockDepth++ == 0)
            apply(true);
    } else {
        if (m_nBlockDepth <= 1) {
            m_nBlockDepth = 0;
            apply(false);
        } else {
            --m_nBlockDepth;
        }
    }
    return block;
}

void SegyImportOptionsWidget::setButtonChecked(QButtonGroup* group, int id)
{
    QAbstractButton* button = group->button(id);
    if (button == nullptr) {
        qWarning("SegyImportOptionsWidget::UpdateData/setButtonChecked Invalid button id (%d) passed! ", id);
        return;
    }
    button->setChecked(true);
}

bool SegyImportOptionsWidget::UpdateData(bool save)
{
    blockSignals(true);
    Ui::SegyImportOptionsWidget& f = m_form;
    SegyFileInfo& info = m_fileInfo;
    const double toFeet = GDF_METRES_TO_FEET;
    if (save) {
        m_nDataType = m_pDataTypeGroup->checkedId();
        m_bUnsignedData = f.m_bUnsigned->isChecked();
        info.m_nNumTraces = f.m_nNumTraces->text().toInt();
        m_bLittleEndian = f.littleEndianRB->isChecked();
        info.m_nSamplesPerTrace = f.m_nSamplesPerTrace->text().toInt();
        info.m_nTimePerSample = f.m_nTimePerSample->text().toDouble();
        m_nUnits = m_pXYUnitsGroup->checkedId();
        info.m_nSegyColours = f.m_nSegyColours->text().toInt();
        const double factor = m_nUnits == 1 ? GDF_FEET_TO_METRES : 1.0;
        info.m_start.x() = f.m_start_x->text().toDouble() * factor;
        info.m_start.y() = f.m_start_y->text().toDouble() * factor;
        info.m_end.x() = f.m_end_x->text().toDouble() * factor;
        info.m_end.y() = f.m_end_y->text().toDouble() * factor;
        info.m_startShotPoint = f.m_startShotPoint->text().toDouble();
        info.m_endShotPoint = f.m_endShotPoint->text().toDouble();
        m_bReverseScalarUnits = f.m_bReverseScalarUnits->isChecked();
        info.m_nXYType = m_pPositionTypeGroup->checkedId();
        info.m_nCdpType = m_pCdpTypeGroup->checkedId();
        info.m_nLineNum = f.m_nLineNum->text().toInt();
        info.m_nReadFrom = f.m_nReadFrom->text().toInt();
        info.m_nReadTo = f.m_nReadTo->text().toInt();
        info.m_nTraceInterval = f.m_nTraceInterval->text().toInt();
        info.m_nSampleInterval = f.m_nSampleInterval->text().toInt();
    } else {
        setButtonChecked(m_pDataTypeGroup, m_nDataType);
        (m_bUnsignedData ? f.m_bUnsigned : f.m_bSigned)->setChecked(true);
        setInt(f.m_nNumTraces, info.m_nNumTraces);
        (m_bLittleEndian ? f.littleEndianRB : f.bigEndianRB)->setChecked(true);
        setInt(f.m_nSamplesPerTrace, info.m_nSamplesPerTrace);
        setReal(f.m_nTimePerSample, info.m_nTimePerSample);
        setButtonChecked(m_pXYUnitsGroup, m_nUnits);
        setInt(f.m_nSegyColours, info.m_nSegyColours);
        const double factor = m_nUnits == 1 ? toFeet : 1.0;
        setReal(f.m_start_x, info.m_start.x() * factor);
        setReal(f.m_start_y, info.m_start.y() * factor);
        setReal(f.m_end_x, info.m_end.x() * factor);
        setReal(f.m_end_y, info.m_end.y() * factor);
        setReal(f.m_startShotPoint, info.m_startShotPoint);
        setReal(f.m_endShotPoint, info.m_endShotPoint);
        f.m_bReverseScalarUnits->setChecked(m_bReverseScalarUnits);
        setButtonChecked(m_pPositionTypeGroup, info.m_nXYType);
        setButtonChecked(m_pCdpTypeGroup, info.m_nCdpType);
        setInt(f.m_nLineNum, info.m_nLineNum);
        setInt(f.m_nReadFrom, info.m_nReadFrom);
        setInt(f.m_nReadTo, info.m_nReadTo);
        setInt(f.m_nTraceInterval, info.m_nTraceInterval);
        setInt(f.m_nSampleInterval, info.m_nSampleInterval);
    }

    info.m_nType = m_b3D ? 2 : 0;
    if (save) {
        info.clearActiveSurvey();
        const int index = f.surveyCO->currentIndex();
        if (info.m_nType == 2 && index > 0 && std::size_t(index - 1) < m_surveys.size())
            info.setActiveSurvey(m_surveys[std::size_t(index - 1)]);
        info.setDataAttributeType(f.dataTypeCO->currentText());
    } else {
        if (info.usingExistingSurvey()) {
            std::size_t taken = m_surveys.size();
            for (std::size_t s = 0; s < m_surveys.size(); ++s) {
                if (m_surveys[s] == info.activeSurvey()) {
                    taken = s;
                    break;
                }
            }
            if (taken < m_surveys.size()) {
                if (m_surveys[taken].name() != info.activeSurvey().name()) {
                    rkSurveyCoordinates named = info.activeSurvey();
                    named.setName(m_surveys[taken].name());
                    info.setActiveSurvey(named);
                }
            } else {
                m_surveys.push_back(info.activeSurvey());
            }
            fillSurveyCombo(int(taken) + 1);
        }
        f.dataTypeCO->setCurrentIndex(info.getDataAttributeType() == QStringLiteral("Velocity") ? 1 : 0);
    }
    f.surveyCO->setEnabled(info.m_nType == 2 && !m_surveys.empty());

    if (m_bInsert && !m_bMap) {
        if (save)
            m_bSectionCoordinates = m_pCoordinatesGroup->checkedId() != 0;
        else
            setButtonChecked(m_pCoordinatesGroup, m_bSectionCoordinates ? 1 : 0);
    }

    struct BytePosition
    {
        QLineEdit* edit;
        int& value;
    };
    const BytePosition positions[] = {{f.m_nTraceNumByte, info.m_nTraceNumByte}, {f.m_nLineByte, info.m_nLineByte},
        {f.m_nTraceByte, info.m_nTraceByte}, {f.m_nCdpByte, info.m_nCdpByte}, {f.m_nXByte, info.m_nXByte},
        {f.m_nYByte, info.m_nYByte}, {f.m_nScalarByte, info.m_nScalarByte}, {f.m_nUnitsByte, info.m_nUnitsByte}};
    struct Flag
    {
        QCheckBox* box;
        bool& value;
    };
    const Flag flags[] = {{f.m_bIgnoreScalarUnits, info.m_bIgnoreScalarUnits},
        {f.m_bForceHeaderUnits, info.m_bForceHeaderUnits}, {f.m_bDepthUnits, info.m_bInDepth},
        {f.m_bReverseScalarUnits, info.m_bReverseScalarUnits}};
    for (const BytePosition& p : positions) {
        if (save)
            p.value = p.edit->text().toInt();
        else
            setInt(p.edit, p.value);
    }
    for (const Flag& flag : flags) {
        if (save)
            flag.value = flag.box->isChecked();
        else
            flag.box->setChecked(flag.value);
    }

    if (save) {
        const double t = f.m_nTop->text().toDouble();
        const double span = info.m_nSamplesPerTrace * info.m_nTimePerSample;
        if (info.m_bInDepth) {
            const int unitsIndex = f.zUnitsCO->currentIndex();
            if (unitsIndex == 0)
                info.m_nDepthUnits = 1;
            else if (unitsIndex == 1)
                info.m_nDepthUnits = 9;
            else if (unitsIndex == 2)
                info.m_nDepthUnits = 2;
            info.m_nDepthDirection = f.zUnitsDirectionCO->currentIndex() == 0 ? 64 : 128;
            rkUnits units;
            units.setUnits(1, 1, info.m_nDepthUnits, 64);
            const double bottom = info.m_nDepthDirection == 64 ? t - span : t + span;
            units.setZDirection(info.m_nDepthDirection);
            info.m_nTop = units.u2mZ(t);
            info.m_dBase = units.u2mZ(bottom);
        } else {
            info.m_nTop = -t;
            info.m_dBase = -t - span;
        }
    } else if (info.m_bInDepth) {
        rkUnits units;
        units.setUnits(1, 1, info.m_nDepthUnits, 64);
        units.setZDirection(info.m_nDepthDirection);
        setReal(f.m_nTop, units.m2uZ(info.m_nTop));
    } else {
        setReal(f.m_nTop, -info.m_nTop);
    }
    blockSignals(false);
    return true;
}

void SegyImportOptionsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    initOnShow();
}

void SegyImportOptionsWidget::positionsFromFileInfo()
{
    const double factor = m_nUnits == 1 ? GDF_METRES_TO_FEET : 1.0;
    m_startPosition = gdfVertex(m_fileInfo.m_start.x() * factor, m_fileInfo.m_start.y() * factor, 0.0);
    m_endPosition = gdfVertex(m_fileInfo.m_end.x() * factor, m_fileInfo.m_end.y() * factor, 0.0);
}

void SegyImportOptionsWidget::enableSignedness()
{
    const bool floats = m_form.ieeeFpRB->isChecked() || m_form.ibmFpRB->isChecked();
    m_form.m_bUnsigned->setEnabled(!floats);
    m_form.m_bSigned->setEnabled(!floats);
}

void SegyImportOptionsWidget::initOnShow()
{
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    SegyFileInfo& info = m_fileInfo;
    info.m_bInDepth = m_bDepthUnits;
    info.m_nDepthUnits = m_nDepthUnits;
    info.m_nDepthDirection = m_nDepthDirection;
    info.m_bIgnoreScalarUnits = m_bIgnoreScalarUnits;
    info.m_bReverseScalarUnits = m_bReverseScalarUnits;
    info.m_bForceHeaderUnits = m_bForceHeaderUnits;
    info.m_nCdpByte = m_nCdpByte;
    info.m_nLineByte = m_nLineByte;
    info.m_nTraceByte = m_nTraceByte;
    info.m_nTraceNumByte = m_nTraceNumByte;
    info.m_nScalarByte = m_nScalarByte;
    info.m_nXByte = m_nXByte;
    info.m_nYByte = m_nYByte;
    info.m_nUnitsByte = m_nUnitsByte;
    info.m_nXYUnits = m_nUnits;
    info.m_nType = m_b3D ? 2 : 0;
    info.m_nXYType = -1;
    info.m_nCdpType = -1;
    SetupSegyValues();

    bool configured = false;
    if (!m_bConfigurationRead && m_b3D && info.readConfigurationFile(true)) {
        m_configuredInfo = info;
        SetDataFormat(info.OriginalFormat());
        m_bLittleEndian = info.m_bReverseHeader;
        m_nUnits = info.m_nXYUnits;
        positionsFromFileInfo();
        m_bConfigurationRead = true;
        configured = true;
    }
    if (info.m_bForceHeaderUnits && m_nUnits != 0 && m_nUnits != 1)
        m_nUnits = 0;
    UpdateData(false);

    Ui::SegyImportOptionsWidget& f = m_form;
    f.zUnitsCO->setCurrentIndex(info.m_nDepthUnits == 2 ? 2 : (info.m_nDepthUnits == 9 ? 1 : 0));
    f.zUnitsDirectionCO->setCurrentIndex(info.m_nDepthDirection == 64 ? 0 : 1);
    for (QWidget* w : std::initializer_list<QWidget*> {f.zUnitsLA, f.zUnitsCO, f.zUnitsDirectionCO})
        w->setEnabled(info.m_bInDepth);
    SetDataFormat(info.OriginalFormat());
    f.coordinatesBox->setVisible(m_bInsert && !m_bMap);
    enableSignedness();
    setWindowTitle(m_title);
    f.okButton->setEnabled(true);
    f.tabWidget->setCurrentIndex(0);
    if (configured && info.m_nType == 2)
        emit segyTypeChanged(true);
}

bool SegyImportOptionsWidget::readBinaryBlock(unsigned char* block, const char* shortText, qint64* size) const
{
    QFile file(m_fileInfo.FileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (size != nullptr)
        *size = file.size();
    if (file.size() < kTextHeaderBytes) {
        std::cerr << shortText;
        return false;
    }
    if (!file.seek(kTextHeaderBytes)
        || file.read(reinterpret_cast<char*>(block), kBinaryBytes) != kBinaryBytes) {
        std::cerr << "Read Failure for BINARYHDR\n";
        return false;
    }
    return true;
}

void SegyImportOptionsWidget::SetupSegyValues()
{
    unsigned char block[kBinaryBytes];
    qint64 size = 0;
    if (!readBinaryBlock(block, "Short file\n", &size))
        return;
    WaitCursor wait;
    SegyFileInfo& info = m_fileInfo;
    // The byte order decides how the format code reads, so it comes first.
    if (SegyBinaryHeader::isLittleEndian(block)) {
        m_bLittleEndian = true;
        info.m_bReverseHeader = true;
        info.m_bReverseData = true;
    }
    const bool little = info.m_bReverseHeader;
    info.DetectExtendedTextRecords();
    info.m_nNumTraces = blockShort(block, kTracesPerEnsemble, little);
    SetSampleInterval(blockShort(block, kSampleInterval, little));
    info.m_nSamplesPerTrace = blockShort(block, kSamplesPerTrace, little);
    const int code = SegyBinaryHeader::formatCode(block, little);
    std::cerr << "Data Format " << code << std::endl;
    const int format = SegyBinaryHeader::internalFormat(code);
    if (format < 0) {
        // Another sample size would misplace every trace: the file is
        // refused by accept until it is readable, never guessed at.
        m_unreadableFormat = SegyBinaryHeader::unsupportedFormatMessage(info.FileName(), code);
    } else {
        m_unreadableFormat.clear();
        SetDataFormat(format);
    }
    const short unsignedHint = blockShort(block, kUnsignedHint, little);
    m_nUnits = blockShort(block, kMeasurementSystem, little) == 2 ? 1 : 0;
    info.m_nXYUnits = m_nUnits;
    m_nHeaderXYUnits = m_nUnits;
    if (info.m_nNumTraces <= 1)
        info.m_nNumTraces = blockShort(block, kNumberOfTraces, little);
    if (format >= 0) {
        ReadTraceInfo(size, true);
        SetDataFormat(info.CurrentFormat());
    }
    if (unsignedHint == 1)
        std::cerr << "Potential unsigned file" << std::endl;
    info.m_nTop = 0.0;
    info.m_dBase = info.m_nSamplesPerTrace * info.m_nTimePerSample;
    UpdateData(false);
}

void SegyImportOptionsWidget::SetSampleInterval(int raw)
{
    SegyFileInfo& info = m_fileInfo;
    if (!info.m_bInDepth) {
        const double ms = raw / 1000.0;
        info.m_nTimePerSample = ms > 0.0 ? ms : 4.0;
        return;
    }
    rkUnits units;
    units.setUnits(1, 1, info.m_nDepthUnits, 64);
    const auto fits = [&units](double v) {
        const double c = std::fabs(units.convertZ(v));
        return c > 0.0 && c < 50.0;
    };
    if (fits(raw))
        info.m_nTimePerSample = std::abs(raw);
    else if (fits(raw / 1000.0))
        info.m_nTimePerSample = std::fabs(raw / 1000.0);
    else
        info.m_nTimePerSample = 4.0;
}

void SegyImportOptionsWidget::ReadTraceInfo(qint64, bool detect)
{
    m_fileInfo.SetCurrentFormat(GetDataFormat());
    m_fileInfo.SetOriginalFormat(GetDataFormat());
    m_fileInfo.CalculateNumberOfTraces();
    GetStartEnd(detect);
}

void SegyImportOptionsWidget::GetStartEnd(bool detect)
{
    m_fileInfo.ReadStartEndPositions(detect);
    positionsFromFileInfo();
}

void SegyImportOptionsWidget::OnChangeDataType(bool reset)
{
    UpdateData(true);
    unsigned char block[kBinaryBytes];
    qint64 size = 0;
    if (!readBinaryBlock(block, "Invalid short Segy file\n", &size))
        return;
    WaitCursor wait;
    SegyFileInfo& info = m_fileInfo;
    info.m_bReverseHeader = m_bLittleEndian;
    info.m_bReverseData = m_bLittleEndian;
    info.m_nNumTraces = info.m_nReadFrom = info.m_nReadTo = info.m_nLineNum = 0;
    if (reset)
        info.m_nXYType = info.m_nCdpType = -1;
    info.m_nNumTraces = blockShort(block, kNumberOfTraces, m_bLittleEndian);
    ReadTraceInfo(size, reset);
    enableSignedness();
    m_form.positionLinePB->setEnabled(true);
    m_form.readAllPB->setEnabled(m_form.type3dRB->isChecked());
    UpdateData(false);
    emit segyTypeChanged(m_form.type3dRB->isChecked());
}

void SegyImportOptionsWidget::OnChangeSign()
{
    UpdateData(true);
    SegyFileInfo& info = m_fileInfo;
    info.m_nNumTraces = info.m_nReadFrom = info.m_nReadTo = 0;
    QFile file(info.FileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    file.close();
    if (size < kTextHeaderBytes) {
        std::cerr << "Invalid short Segy file\n";
        return;
    }
    WaitCursor wait;
    ReadTraceInfo(size, true);
    m_form.m_nLineByte->setEnabled(info.m_nType == 2);
    m_form.m_nTraceByte->setEnabled(info.m_nType == 2);
    enableSignedness();
    m_form.readAllPB->setEnabled(m_form.type3dRB->isChecked());
    UpdateData(false);
}

void SegyImportOptionsWidget::OnChangeType()
{
    UpdateData(true);
    SegyFileInfo& info = m_fileInfo;
    info.m_nReadFrom = info.m_nReadTo = info.m_nNumTraces = 0;
    SetupSegyValues();
    m_form.m_nLineByte->setEnabled(info.m_nType == 2);
    m_form.m_nTraceByte->setEnabled(info.m_nType == 2);
    enableSignedness();
    m_form.readAllPB->setEnabled(m_form.type3dRB->isChecked());
    UpdateData(false);
}

void SegyImportOptionsWidget::OnChangePositionType()
{
    UpdateData(true);
    GetStartEnd(true);
    UpdateData(false);
}

void SegyImportOptionsWidget::OnChangeXYUnits()
{
    const int units = m_form.metresRB->isChecked() ? 0 : 1;
    m_fileInfo.m_nXYUnits = units;
    m_nHeaderXYUnits = units;
}

void SegyImportOptionsWidget::OnChangeCoordinates()
{
    UpdateData(true);
    m_form.m_start_y->setVisible(!m_bSectionCoordinates);
    m_form.m_end_y->setVisible(!m_bSectionCoordinates);
}

void SegyImportOptionsWidget::onSurveyChanged(int n)
{
    m_fileInfo.clearActiveSurvey();
    if (m_fileInfo.m_nType == 2 && n > 0 && std::size_t(n - 1) < m_surveys.size())
        m_fileInfo.setActiveSurvey(m_surveys[std::size_t(n - 1)]);
}

void SegyImportOptionsWidget::OnDepthUnits()
{
    UpdateData(true);
    SegyFileInfo& info = m_fileInfo;
    unsigned char block[kBinaryBytes];
    if (!readBinaryBlock(block, "Short file\n"))
        return;
    SetSampleInterval(blockShort(block, kSampleInterval, m_bLittleEndian));
    if (info.m_bInDepth) {
        if (info.m_nDepthUnits == 1)
            m_form.label_19->setText(tr("m per sample"));
        else if (info.m_nDepthUnits == 2)
            m_form.label_19->setText(tr("ft per sample"));
        else if (info.m_nDepthUnits == 9)
            m_form.label_19->setText(tr("dm per sample"));
    } else {
        m_form.label_19->setText(tr("msec per sample"));
    }
    UpdateData(false);
}

void SegyImportOptionsWidget::OnForceHeaderUnits()
{
    m_fileInfo.m_nXYType = -1;
    m_fileInfo.m_nCdpType = -1;
    OnReread();
    if (m_fileInfo.m_bForceHeaderUnits && m_nUnits != 0 && m_nUnits != 1)
        m_nUnits = 0;
    UpdateData(false);
}

void SegyImportOptionsWidget::OnReread()
{
    UpdateData(true);
    SegyFileInfo& info = m_fileInfo;
    m_nUnits = m_nHeaderXYUnits;
    info.m_nXYUnits = m_nHeaderXYUnits;
    info.m_nReadFrom = info.m_nReadTo = info.m_nLineNum = 0;
    info.m_nType = m_b3D ? 2 : 0;
    info.m_nXYType = info.m_nCdpType = -1;
    QFile file(info.FileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    file.close();
    if (size < kTextHeaderBytes) {
        std::cerr << "Short file\n";
        return;
    }
    WaitCursor wait;
    info.SetOriginalFormat(GetDataFormat());
    info.m_nNumTraces = 0;
    info.CalculateNumberOfTraces();
    GetStartEnd(false);
    UpdateData(false);
}

void SegyImportOptionsWidget::OnRereadSelected()
{
    SegyFileInfo& info = m_fileInfo;
    const int line = info.m_nLineNum;
    UpdateData(true);
    m_nUnits = m_nHeaderXYUnits;
    info.m_nXYUnits = m_nHeaderXYUnits;
    if (info.m_nLineNum != line)
        info.m_nReadFrom = info.m_nReadTo = 0;
    info.m_nXYType = info.m_nCdpType = -1;
    QFile file(info.FileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    file.close();
    if (size < kTextHeaderBytes) {
        std::cerr << "Invalid short Segy file\n";
        return;
    }
    WaitCursor wait;
    info.SetCurrentFormat(GetDataFormat());
    info.SetOriginalFormat(GetDataFormat());
    info.m_nNumTraces = 0;
    info.CalculateNumberOfTraces();
    GetStartEnd(false);
    UpdateData(false);
}

void SegyImportOptionsWidget::OnReset()
{
    WaitCursor wait;
    const QString name = m_fileInfo.FileName();
    m_fileInfo.SetDefaults();
    m_fileInfo.SetFileName(name);
    m_fileInfo.m_nType = m_b3D ? 2 : 0;
    m_fileInfo.m_nXYType = m_fileInfo.m_nCdpType = -1;
    SetupSegyValues();
    SetDataFormat(m_fileInfo.OriginalFormat());
    UpdateData(false);
}

void SegyImportOptionsWidget::OnTabChanged(int tab)
{
    UpdateData(true);
    if (tab != 0) {
        m_form.okButton->setEnabled(false);
        return;
    }
    m_form.okButton->setEnabled(true);
    OnChangeDataType(false);
}

void SegyImportOptionsWidget::OnReadAllLines()
{
    m_bReadAllLines = true;
    UpdateData(true);
    const gdfVertex& start = m_fileInfo.m_start;
    const gdfVertex& end = m_fileInfo.m_end;
    if (start.x() != end.x() || start.y() != end.y() || start.z() != end.z())
        accept();
    else
        QMessageBox::warning(this, QString(), tr("No position data found in file. Unable to read multiple lines"));
}

bool SegyImportOptionsWidget::accept()
{
    SegyFileInfo& info = m_fileInfo;
    if (!info.isZGY())
        UpdateData(true);
    if (!m_unreadableFormat.isEmpty()) {
        QMessageBox::warning(this, QString(), m_unreadableFormat);
        return false;
    }
    if (info.m_nNumTraces <= 0 && info.m_nSamplesPerTrace <= 0) {
        QMessageBox::warning(this, QString(),
            tr("Unable to calculate the number of traces or samples\n per trace from the file header.\n Please "
               "enter the informaton in the Advanced section"));
        return false;
    }
    info.m_nXYUnits = m_nUnits;
    if (m_bSectionCoordinates) {
        info.m_start.y() = 0.0;
        info.m_end.y() = 0.0;
    }
    if (info.m_start.x() == info.m_end.x() && info.m_start.y() == info.m_end.y()
        && info.m_start.z() == info.m_end.z() && !info.usingExistingSurvey()) {
        const auto answer = QMessageBox::question(this, QString(),
            tr("No position set, do you wish to set a default position?"), QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            info.m_start.x() = 0.0;
            info.m_start.y() = 0.0;
            info.m_end.x() = double(float(info.m_nNumTraces) * 12.5f);
            info.m_end.y() = 0.0;
            info.m_bValidXYs = false;
            info.m_bValidCdps = false;
            const double factor = m_nUnits == 1 ? GDF_METRES_TO_FEET : 1.0;
            setReal(m_form.m_start_x, info.m_start.x() * factor);
            setReal(m_form.m_start_y, info.m_start.y() * factor);
            setReal(m_form.m_end_x, info.m_end.x() * factor);
            setReal(m_form.m_end_y, info.m_end.y() * factor);
        }
        return false;
    }
    const double back = m_nUnits == 1 ? GDF_FEET_TO_METRES : 1.0;
    const auto moved = [](double a, double b) { return std::fabs(a - b) > 2.0; };
    if (moved(m_startPosition.x() * back, info.m_start.x()) || moved(m_startPosition.y() * back, info.m_start.y())
        || moved(m_endPosition.x() * back, info.m_end.x()) || moved(m_endPosition.y() * back, info.m_end.y())) {
        info.m_bValidXYs = false;
        info.m_bValidCdps = false;
    }
    if (m_bInsert && !m_bSectionCoordinates && !m_bMap) {
        const auto answer = QMessageBox::question(this, QString(),
            tr("The segy data is being inserted into an existing section using world co-ordinates\nDo you wish "
               "to project the data onto the section"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
    }
    info.m_bReverseHeader = m_bLittleEndian;
    info.m_bReverseData = m_bLittleEndian;
    info.SetCurrentFormat(GetDataFormat());
    info.SetOriginalFormat(GetDataFormat());
    if (info.m_nSegyColours > 256)
        info.m_nSegyColours = 256;

    m_bDepthUnits = info.m_bInDepth;
    m_nDepthUnits = info.m_nDepthUnits;
    m_nDepthDirection = info.m_nDepthDirection;
    m_bIgnoreScalarUnits = info.m_bIgnoreScalarUnits;
    m_bReverseScalarUnits = info.m_bReverseScalarUnits;
    m_bForceHeaderUnits = info.m_bForceHeaderUnits;
    m_nCdpByte = info.m_nCdpByte;
    m_nLineByte = info.m_nLineByte;
    m_nTraceByte = info.m_nTraceByte;
    m_nTraceNumByte = info.m_nTraceNumByte;
    m_nScalarByte = info.m_nScalarByte;
    m_nXByte = info.m_nXByte;
    m_nYByte = info.m_nYByte;
    m_nUnitsByte = info.m_nUnitsByte;

    if (!m_bConfigurationRead)
        return true;
    const SegyFileInfo& was = m_configuredInfo;
    const bool changed = info.m_nXYUnits != was.m_nXYUnits || info.m_bInDepth != was.m_bInDepth
        || info.m_nDepthUnits != was.m_nDepthUnits || info.getDataAttributeType() != was.getDataAttributeType()
        || info.m_nTimePerSample != was.m_nTimePerSample || info.m_nSegyColours != was.m_nSegyColours
        || std::trunc(info.m_dBase) != std::trunc(was.m_dBase) || std::trunc(info.m_nTop) != std::trunc(was.m_nTop);
    if (changed)
        info.m_bConfigurationFileNeedsUpdated = true;
    return true;
}

// Header inspection windows.

rkBase::QSimpleTextEditor* SegyImportOptionsWidget::editor(rkBase::QSimpleTextEditor*& window)
{
    if (window == nullptr) {
        // No parent: the window is independent of the page and outlives it.
        window = new rkBase::QSimpleTextEditor(nullptr);
        window->setWindowTitle(m_fileInfo.FileName());
        window->setWindowModality(Qt::WindowModal);
    }
    return window;
}

void SegyImportOptionsWidget::showText(rkBase::QSimpleTextEditor* window, const QString& text)
{
    window->setText(text);
    window->show();
    window->raise();
    window->activateWindow();
}

void SegyImportOptionsWidget::OnReadTextHeader()
{
    rkBase::QSimpleTextEditor* window = editor(m_pTextHeaderEditor);
    QFile file(m_fileInfo.FileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (file.size() < kTextHeaderBytes) {
        std::cerr << "Short file\n";
        return;
    }
    file.close();
    // The textual header in EBCDIC or ASCII, with the extended textual
    // records the file header holds.
    QString text;
    m_fileInfo.GetTextualHeader(text);
    showText(window, text);
}

void SegyImportOptionsWidget::OnDisplayBinaryHeaderInfo()
{
    rkBase::QSimpleTextEditor* window = editor(m_pBinaryHeaderEditor);
    QString text;
    WaitCursor wait;
    UpdateData(true);
    SegyFileInfo& info = m_fileInfo;
    info.GetBinaryHeader(text);
    info.GetFirstTraceHeader(text);
    info.GetTraceHeader(text, info.m_nReadFrom);
    if (info.m_nReadTo < info.m_nTotalTraces - 2 && info.m_nReadTo != info.m_nReadFrom && info.m_nReadTo > 2)
        info.GetTraceHeader(text, info.m_nReadTo);
    info.GetLastTraceHeader(text);
    showText(window, text);
}

void SegyImportOptionsWidget::OnDisplayPositionLineInfo()
{
    rkBase::QSimpleTextEditor* window = editor(m_pPositionLineEditor);
    QString text;
    UpdateData(true);
    SegyFileInfo& info = m_fileInfo;
    if (m_form.type3dRB->isChecked() && info.m_nNumTraces > 100000) {
        const auto answer = QMessageBox::question(this, QString(),
            QStringLiteral("This is a seismic cube with ") + QString::number(info.m_nNumTraces)
                + QStringLiteral(" traces\nSave Position data directly to a file?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            WaitCursor wait;
            info.GetPositionLine(text, -1);
            SavePositionLineInfoToFile(text);
        } else if (answer == QMessageBox::No) {
            // The first 10000 traces, in the window.
            WaitCursor wait;
            info.GetPositionLine(text, 10000);
            showText(window, text);
        }
        return;
    }
    WaitCursor wait;
    info.GetPositionLine(text, -1);
    showText(window, text);
}

void SegyImportOptionsWidget::SavePositionLineInfoToFile(const QString& text)
{
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Save Position Information"), QString(), tr("Data files (*.dat);;"));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << text;
    stream.flush();
}
