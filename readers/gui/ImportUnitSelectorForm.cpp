#include "readers/gui/ImportUnitSelectorForm.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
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

QComboBox* unitList(QWidget* parent, const char* name, const std::vector<ImportUnitSelectorForm::Unit>& units,
    std::vector<int>& codes)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setMinimumWidth(70);
    combo->setEditable(false);
    for (const ImportUnitSelectorForm::Unit& unit : units) {
        combo->addItem(unit.text);
        codes.push_back(unit.code);
    }
    return combo;
}

} // namespace

ImportUnitSelectorForm::ImportUnitSelectorForm(QGroupBox* box, const Texts& texts)
{
    box->setTitle(QStringLiteral("Units"));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->resize(410, 55);
    box->setMinimumSize(410, 40);

    auto* layout = new QHBoxLayout(box);
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);

    xyUnitsFrame = new QFrame(box);
    xyUnitsFrame->setObjectName(QStringLiteral("m_xyUnitsFrame"));
    xyUnitsFrame->setFrameShape(QFrame::NoFrame);
    auto* xyLayout = new QHBoxLayout(xyUnitsFrame);
    xyLayout->setSpacing(6);
    xyLayout->setContentsMargins(9, 9, 9, 9);
    xyUnitsLabel = new QLabel(texts.xyLabel, xyUnitsFrame);
    xyUnitsLabel->setObjectName(QStringLiteral("m_xyUnitsLabel"));
    xyUnitsCombo = unitList(xyUnitsFrame, "m_xyUnitsCombo", texts.xyUnits, m_xyCodes);
    xyLayout->addWidget(xyUnitsLabel);
    xyLayout->addWidget(xyUnitsCombo);
    xyLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(xyUnitsFrame);

    zLabel = new QLabel(texts.zLabel, box);
    zLabel->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(zLabel);
    zUnitCombo = unitList(box, "m_zUnitCombo", texts.zUnits, m_zCodes);
    layout->addWidget(zUnitCombo);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // Radio buttons of one parent are exclusive by default.
    depthRB = new QRadioButton(texts.depth, box);
    depthRB->setObjectName(QStringLiteral("m_depthRB"));
    depthRB->setChecked(true);
    elevationRB = new QRadioButton(texts.elevation, box);
    elevationRB->setObjectName(QStringLiteral("m_elevationRB"));
    layout->addWidget(depthRB);
    layout->addWidget(elevationRB);
    layout->addItem(new QSpacerItem(16, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void ImportUnitSelectorForm::selectCode(QComboBox* combo, const std::vector<int>& codes, int code)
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

int ImportUnitSelectorForm::codeAt(const std::vector<int>& codes, int index)
{
    if (index < 0 || index >= int(codes.size()))
        return metres;
    return codes[std::size_t(index)];
}

int ImportUnitSelectorForm::xyUnit() const
{
    return codeAt(m_xyCodes, xyUnitsCombo->currentIndex());
}

int ImportUnitSelectorForm::zUnit() const
{
    return codeAt(m_zCodes, zUnitCombo->currentIndex());
}

int ImportUnitSelectorForm::zDirection() const
{
    return isDepth() ? depthCode : elevationCode;
}

bool ImportUnitSelectorForm::isDepth() const
{
    return depthRB->isChecked();
}

void ImportUnitSelectorForm::setXYUnit(int code)
{
    selectCode(xyUnitsCombo, m_xyCodes, code);
}

void ImportUnitSelectorForm::setZUnit(int code)
{
    selectCode(zUnitCombo, m_zCodes, code);
}

void ImportUnitSelectorForm::setZDirection(int code)
{
    const QSignalBlocker depthBlocker(depthRB);
    const QSignalBlocker elevationBlocker(elevationRB);
    if (code == depthCode)
        depthRB->setChecked(true);
    else
        elevationRB->setChecked(true);
}

void ImportUnitSelectorForm::enableElevationDepth(bool on)
{
    for (QRadioButton* button : {depthRB, elevationRB}) {
        button->setEnabled(on);
        button->setVisible(on);
    }
}

void ImportUnitSelectorForm::showXYSelector(bool on)
{
    xyUnitsFrame->setVisible(on);
}

bool ImportUnitSelectorForm::xySelectorShown() const
{
    return !xyUnitsFrame->isHidden();
}

void ImportUnitSelectorForm::useDecimetres()
{
    if (m_useDecimetres)
        return;
    m_useDecimetres = true;
    // Inserting ahead of the current item moves the current index with it, so
    // the unit that was current stays current.
    const QSignalBlocker xyBlocker(xyUnitsCombo);
    const QSignalBlocker zBlocker(zUnitCombo);
    xyUnitsCombo->insertItem(0, QStringLiteral("Decimetres"));
    zUnitCombo->insertItem(0, QStringLiteral("Decimetres"));
    m_xyCodes.insert(m_xyCodes.begin(), decimetres);
    m_zCodes.insert(m_zCodes.begin(), decimetres);
}

int ImportUnitSelectorForm::zUnitChosen(int index)
{
    const int code = codeAt(m_zCodes, index);
    if (code == seconds || code == milliseconds)
        depthRB->setChecked(true);
    return m_useDecimetres ? index - 1 : index;
}

void ImportUnitSelectorForm::readSettings(const std::string& key)
{
    QSettings settings;
    settings.beginGroup(QString::fromStdString(key) + QStringLiteral("_units"));
    setXYUnit(settings.value(QStringLiteral("xy_units"), metres).toInt());
    setZUnit(settings.value(QStringLiteral("z_units"), metres).toInt());
    setZDirection(settings.value(QStringLiteral("z_direction"), depthCode).toInt());
    settings.endGroup();
}

void ImportUnitSelectorForm::writeSettings(const std::string& key) const
{
    QSettings settings;
    settings.beginGroup(QString::fromStdString(key) + QStringLiteral("_units"));
    settings.setValue(QStringLiteral("xy_units"), xyUnit());
    settings.setValue(QStringLiteral("z_units"), zUnit());
    settings.setValue(QStringLiteral("z_direction"), zDirection());
    settings.endGroup();
}
