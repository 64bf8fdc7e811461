#include "readers/gui/QImportUnitSelector.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace {

constexpr int metres = 1;
constexpr int seconds = 6;
constexpr int milliseconds = 7;
constexpr int decimetres = 9;
constexpr int elevationCode = 64;
constexpr int depthCode = 128;

} // namespace

QImportUnitSelector::QImportUnitSelector(QWidget* parent)
    : QGroupBox(parent)
    , m_xyCodes {1, 5, 0, 2, 3}
    , m_zCodes {1, 5, 0, 2, 3, 7, 6}
{
    setObjectName(QStringLiteral("QImportUnitSelector"));
    setTitle(QStringLiteral("Units"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(410, 55);
    setMinimumSize(410, 40);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);

    m_xyUnitsFrame = new QFrame(this);
    m_xyUnitsFrame->setObjectName(QStringLiteral("m_xyUnitsFrame"));
    m_xyUnitsFrame->setFrameShape(QFrame::NoFrame);
    auto* xyLayout = new QHBoxLayout(m_xyUnitsFrame);
    xyLayout->setSpacing(6);
    xyLayout->setContentsMargins(9, 9, 9, 9);
    m_xyUnitsLabel = new QLabel(tr("XY"), m_xyUnitsFrame);
    m_xyUnitsLabel->setObjectName(QStringLiteral("m_xyUnitsLabel"));
    m_xyUnitsCombo = new QComboBox(m_xyUnitsFrame);
    m_xyUnitsCombo->setObjectName(QStringLiteral("m_xyUnitsCombo"));
    m_xyUnitsCombo->setMinimumWidth(70);
    m_xyUnitsCombo->addItems({tr("Metres"), tr("Kms"), tr("Inches"), tr("Feet"), tr("Miles")});
    xyLayout->addWidget(m_xyUnitsLabel);
    xyLayout->addWidget(m_xyUnitsCombo);
    xyLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_xyUnitsFrame);

    m_zLabel = new QLabel(tr("Z"), this);
    m_zLabel->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(m_zLabel);
    m_zUnitCombo = new QComboBox(this);
    m_zUnitCombo->setObjectName(QStringLiteral("m_zUnitCombo"));
    m_zUnitCombo->setMinimumWidth(70);
    m_zUnitCombo->setEditable(false);
    m_zUnitCombo->addItems(
        {tr("Metres"), tr("Kms"), tr("Inches"), tr("Feet"), tr("Miles"), tr("Milliseconds"), tr("Seconds")});
    layout->addWidget(m_zUnitCombo);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // Two buttons of one parent are exclusive by default.
    m_depthRB = new QRadioButton(tr("Depth"), this);
    m_depthRB->setObjectName(QStringLiteral("m_depthRB"));
    m_depthRB->setChecked(true);
    m_elevationRB = new QRadioButton(tr("Elevation"), this);
    m_elevationRB->setObjectName(QStringLiteral("m_elevationRB"));
    layout->addWidget(m_depthRB);
    layout->addWidget(m_elevationRB);
    layout->addItem(new QSpacerItem(16, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));

    connect(m_xyUnitsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QImportUnitSelector::xyUnitChanged);
    connect(m_zUnitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QImportUnitSelector::slot_zUnitChanged);
}

void QImportUnitSelector::selectCode(QComboBox* combo, const std::vector<int>& codes, int code)
{
    int index = -1;
    int metresIndex = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code && index < 0)
            index = int(i);
        if (codes[i] == metres)
            metresIndex = int(i);
    }
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index >= 0 ? index : metresIndex);
}

int QImportUnitSelector::codeOf(const QComboBox* combo, const std::vector<int>& codes)
{
    const int index = combo->currentIndex();
    if (index < 0 || index >= int(codes.size()))
        return metres;
    return codes[std::size_t(index)];
}

int QImportUnitSelector::gdf_getXYUnit() const
{
    return codeOf(m_xyUnitsCombo, m_xyCodes);
}

int QImportUnitSelector::gdf_getZUnit() const
{
    return codeOf(m_zUnitCombo, m_zCodes);
}

int QImportUnitSelector::gdf_getZDirection() const
{
    return m_depthRB->isChecked() ? depthCode : elevationCode;
}

void QImportUnitSelector::gdf_setXYUnit(int code)
{
    selectCode(m_xyUnitsCombo, m_xyCodes, code);
}

void QImportUnitSelector::gdf_setZUnit(int code)
{
    selectCode(m_zUnitCombo, m_zCodes, code);
}

void QImportUnitSelector::gdf_setZDirection(int code)
{
    const QSignalBlocker depthBlocker(m_depthRB);
    const QSignalBlocker elevationBlocker(m_elevationRB);
    if (code == depthCode)
        m_depthRB->setChecked(true);
    else
        m_elevationRB->setChecked(true);
}

QImportUnitSelector::Orientation QImportUnitSelector::getOrientation() const
{
    return m_depthRB->isChecked() ? Depth : Elevation;
}

void QImportUnitSelector::setOrientation(Orientation orientation)
{
    if (orientation == Depth)
        m_depthRB->setChecked(true);
    else if (orientation == Elevation)
        m_elevationRB->setChecked(true);
}

rkUnits QImportUnitSelector::getUnits() const
{
    rkUnits units;
    units.setUnits(gdf_getXYUnit(), gdf_getXYUnit(), gdf_getZUnit(), gdf_getZDirection());
    return units;
}

QString QImportUnitSelector::getXYUnit() const
{
    return m_xyUnitsCombo->currentText();
}

QString QImportUnitSelector::getZUnit() const
{
    return m_zUnitCombo->currentText();
}

void QImportUnitSelector::enableElevationDepth(bool on)
{
    for (QRadioButton* button : {m_depthRB, m_elevationRB}) {
        button->setEnabled(on);
        button->setVisible(on);
    }
}

void QImportUnitSelector::showXYSelector(bool on)
{
    m_xyUnitsFrame->setVisible(on);
}

bool QImportUnitSelector::showXYSelector() const
{
    return !m_xyUnitsFrame->isHidden();
}

void QImportUnitSelector::setUseDecimetres()
{
    if (m_useDecimetres)
        return;
    m_useDecimetres = true;
    const QSignalBlocker xyBlocker(m_xyUnitsCombo);
    const QSignalBlocker zBlocker(m_zUnitCombo);
    m_xyUnitsCombo->insertItem(0, QStringLiteral("Decimetres"));
    m_zUnitCombo->insertItem(0, QStringLiteral("Decimetres"));
    m_xyCodes.insert(m_xyCodes.begin(), decimetres);
    m_zCodes.insert(m_zCodes.begin(), decimetres);
}

void QImportUnitSelector::readSettings(const std::string& key)
{
    QSettings settings;
    settings.beginGroup(QString::fromStdString(key) + QStringLiteral("_units"));
    gdf_setXYUnit(settings.value(QStringLiteral("xy_units"), metres).toInt());
    gdf_setZUnit(settings.value(QStringLiteral("z_units"), metres).toInt());
    gdf_setZDirection(settings.value(QStringLiteral("z_direction"), depthCode).toInt());
    settings.endGroup();
}

void QImportUnitSelector::writeSettings(const std::string& key)
{
    QSettings settings;
    settings.beginGroup(QString::fromStdString(key) + QStringLiteral("_units"));
    settings.setValue(QStringLiteral("xy_units"), gdf_getXYUnit());
    settings.setValue(QStringLiteral("z_units"), gdf_getZUnit());
    settings.setValue(QStringLiteral("z_direction"), gdf_getZDirection());
    settings.endGroup();
}

void QImportUnitSelector::slot_zUnitChanged(int index)
{
    const QSignalBlocker blocker(m_zUnitCombo);
    if (m_useDecimetres)
        --index;
    const int code = codeOf(m_zUnitCombo, m_zCodes);
    if (code == seconds || code == milliseconds)
        m_depthRB->setChecked(true);
    emit zUnitChanged(index);
}
