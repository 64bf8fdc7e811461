#include "readers/gui/QRestrictedImportUnitSelector.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

ImportUnitSelectorForm::Texts formTexts()
{
    ImportUnitSelectorForm::Texts texts;
    texts.xyLabel = QRestrictedImportUnitSelector::tr("XY");
    texts.zLabel = QRestrictedImportUnitSelector::tr("Z");
    texts.depth = QRestrictedImportUnitSelector::tr("Depth");
    texts.elevation = QRestrictedImportUnitSelector::tr("Elevation");
    texts.xyUnits
        = {{1, QRestrictedImportUnitSelector::tr("Metres")}, {5, QRestrictedImportUnitSelector::tr("Kms")},
            {2, QRestrictedImportUnitSelector::tr("Feet")}, {3, QRestrictedImportUnitSelector::tr("Miles")}};
    texts.zUnits = texts.xyUnits;
    texts.zUnits.push_back({7, QRestrictedImportUnitSelector::tr("Milliseconds")});
    texts.zUnits.push_back({6, QRestrictedImportUnitSelector::tr("Seconds")});
    return texts;
}

} // namespace

QRestrictedImportUnitSelector::QRestrictedImportUnitSelector(QWidget* parent)
    : QGroupBox(parent)
    , m_form(this, formTexts())
{
    setObjectName(QStringLiteral("QRestrictedImportUnitSelector"));
    connect(m_form.xyUnitsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QRestrictedImportUnitSelector::xyUnitChanged);
    connect(m_form.zUnitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QRestrictedImportUnitSelector::slot_zUnitChanged);
}

int QRestrictedImportUnitSelector::gdf_getXYUnit() const
{
    return m_form.xyUnit();
}

int QRestrictedImportUnitSelector::gdf_getZUnit() const
{
    return m_form.zUnit();
}

int QRestrictedImportUnitSelector::gdf_getZDirection() const
{
    return m_form.zDirection();
}

void QRestrictedImportUnitSelector::gdf_setXYUnit(int code)
{
    m_form.setXYUnit(code);
}

void QRestrictedImportUnitSelector::gdf_setZUnit(int code)
{
    m_form.setZUnit(code);
}

void QRestrictedImportUnitSelector::gdf_setZDirection(int code)
{
    m_form.setZDirection(code);
}

QRestrictedImportUnitSelector::Orientation QRestrictedImportUnitSelector::getOrientation() const
{
    return m_form.isDepth() ? Depth : Elevation;
}

void QRestrictedImportUnitSelector::setOrientation(Orientation orientation)
{
    if (orientation == Depth)
        m_form.depthRB->setChecked(true);
    else if (orientation == Elevation)
        m_form.elevationRB->setChecked(true);
}

rkUnits QRestrictedImportUnitSelector::getUnits() const
{
    return rkUnits(gdf_getXYUnit(), gdf_getXYUnit(), gdf_getZUnit(), gdf_getZDirection());
}

QString QRestrictedImportUnitSelector::getXYUnit() const
{
    return m_form.xyUnitsCombo->currentText();
}

QString QRestrictedImportUnitSelector::getZUnit() const
{
    return m_form.zUnitCombo->currentText();
}

void QRestrictedImportUnitSelector::enableElevationDepth(bool on)
{
    m_form.enableElevationDepth(on);
}

void QRestrictedImportUnitSelector::showXYSelector(bool on)
{
    m_form.showXYSelector(on);
}

bool QRestrictedImportUnitSelector::showXYSelector() const
{
    return m_form.xySelectorShown();
}

void QRestrictedImportUnitSelector::setUseDecimetres()
{
    m_form.useDecimetres();
}

void QRestrictedImportUnitSelector::readSettings(const std::string& key)
{
    m_form.readSettings(key);
}

void QRestrictedImportUnitSelector::writeSettings(const std::string& key)
{
    m_form.writeSettings(key);
}

void QRestrictedImportUnitSelector::slot_zUnitChanged(int index)
{
    const QSignalBlocker blocker(m_form.zUnitCombo);
    emit zUnitChanged(m_form.zUnitChosen(index));
}
