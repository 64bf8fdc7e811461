#include "readers/gui/QImportUnitSelector.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

ImportUnitSelectorForm::Texts formTexts()
{
    ImportUnitSelectorForm::Texts texts;
    texts.xyLabel = QImportUnitSelector::tr("XY");
    texts.zLabel = QImportUnitSelector::tr("Z");
    texts.depth = QImportUnitSelector::tr("Depth");
    texts.elevation = QImportUnitSelector::tr("Elevation");
    texts.xyUnits = {{1, QImportUnitSelector::tr("Metres")}, {5, QImportUnitSelector::tr("Kms")},
        {0, QImportUnitSelector::tr("Inches")}, {2, QImportUnitSelector::tr("Feet")},
        {3, QImportUnitSelector::tr("Miles")}};
    texts.zUnits = texts.xyUnits;
    texts.zUnits.push_back({7, QImportUnitSelector::tr("Milliseconds")});
    texts.zUnits.push_back({6, QImportUnitSelector::tr("Seconds")});
    return texts;
}

} // namespace

QImportUnitSelector::QImportUnitSelector(QWidget* parent)
    : QGroupBox(parent)
    , m_form(this, formTexts())
{
    setObjectName(QStringLiteral("QImportUnitSelector"));
    connect(m_form.xyUnitsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QImportUnitSelector::xyUnitChanged);
    connect(m_form.zUnitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QImportUnitSelector::slot_zUnitChanged);
}

int QImportUnitSelector::gdf_getXYUnit() const
{
    return m_form.xyUnit();
}

int QImportUnitSelector::gdf_getZUnit() const
{
    return m_form.zUnit();
}

int QImportUnitSelector::gdf_getZDirection() const
{
    return m_form.zDirection();
}

void QImportUnitSelector::gdf_setXYUnit(int code)
{
    m_form.setXYUnit(code);
}

void QImportUnitSelector::gdf_setZUnit(int code)
{
    m_form.setZUnit(code);
}

void QImportUnitSelector::gdf_setZDirection(int code)
{
    m_form.setZDirection(code);
}

QImportUnitSelector::Orientation QImportUnitSelector::getOrientation() const
{
    return m_form.isDepth() ? Depth : Elevation;
}

void QImportUnitSelector::setOrientation(Orientation orientation)
{
    if (orientation == Depth)
        m_form.depthRB->setChecked(true);
    else if (orientation == Elevation)
        m_form.elevationRB->setChecked(true);
}

rkUnits QImportUnitSelector::getUnits() const
{
    return rkUnits(gdf_getXYUnit(), gdf_getXYUnit(), gdf_getZUnit(), gdf_getZDirection());
}

QString QImportUnitSelector::getXYUnit() const
{
    return m_form.xyUnitsCombo->currentText();
}

QString QImportUnitSelector::getZUnit() const
{
    return m_form.zUnitCombo->currentText();
}

void QImportUnitSelector::enableElevationDepth(bool on)
{
    m_form.enableElevationDepth(on);
}

void QImportUnitSelector::showXYSelector(bool on)
{
    m_form.showXYSelector(on);
}

bool QImportUnitSelector::showXYSelector() const
{
    return m_form.xySelectorShown();
}

void QImportUnitSelector::setUseDecimetres()
{
    m_form.useDecimetres();
}

void QImportUnitSelector::readSettings(const std::string& key)
{
    m_form.readSettings(key);
}

void QImportUnitSelector::writeSettings(const std::string& key)
{
    m_form.writeSettings(key);
}

void QImportUnitSelector::slot_zUnitChanged(int index)
{
    const QSignalBlocker blocker(m_form.zUnitCombo);
    emit zUnitChanged(m_form.zUnitChosen(index));
}
