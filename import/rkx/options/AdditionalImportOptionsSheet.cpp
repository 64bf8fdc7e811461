#include "import/rkx/options/AdditionalImportOptionsSheet.h"

#include "import/QImportWizard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace nquarex::import {

namespace {

void setQuietly(QCheckBox* box, bool on)
{
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}

} // namespace

AdditionalImportOptionsSheet::AdditionalImportOptionsSheet(QImportWizard* wizard)
    : QImportWizardSheet(wizard)
{
    setObjectName(QStringLiteral("AdditionalImportOptions"));
    resize(350, 300);
    setWindowTitle(tr("Import Options"));
    auto* grid = new QGridLayout(this);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    m_createHorizonsBox = new QCheckBox(tr("Create Horizons based on each file"), this);
    m_createSectionsBox = new QCheckBox(tr("Create Sections based on each file"), this);
    m_loadAsFaultsBox = new QCheckBox(tr("Load data as faults"), this);
    m_loadAsContoursBox = new QCheckBox(tr("Load lines as contours"), this);
    grid->addWidget(m_createHorizonsBox, 1, 1);
    grid->addWidget(m_createSectionsBox, 2, 1);
    grid->addWidget(m_loadAsFaultsBox, 3, 1);
    grid->addWidget(m_loadAsContoursBox, 4, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    connect(m_createHorizonsBox, &QCheckBox::toggled, this, &AdditionalImportOptionsSheet::createHorizons);
    connect(m_createSectionsBox, &QCheckBox::toggled, this, &AdditionalImportOptionsSheet::createSections);
    connect(m_loadAsFaultsBox, &QCheckBox::toggled, this, &AdditionalImportOptionsSheet::createFaults);
    connect(m_loadAsContoursBox, &QCheckBox::toggled, this, &AdditionalImportOptionsSheet::createContours);
}

AdditionalImportOptionsSheet::~AdditionalImportOptionsSheet() = default;

void AdditionalImportOptionsSheet::activate()
{
    if (m_wizard)
        m_wizard->set_ready(true);
}

void AdditionalImportOptionsSheet::setCreateHorizons(bool on)
{
    setQuietly(m_createHorizonsBox, on);
}

void AdditionalImportOptionsSheet::setCreateSections(bool on)
{
    setQuietly(m_createSectionsBox, on);
}

void AdditionalImportOptionsSheet::setCreateFaults(bool on)
{
    setQuietly(m_loadAsFaultsBox, on);
}

void AdditionalImportOptionsSheet::setCreateContours(bool on)
{
    setQuietly(m_loadAsContoursBox, on);
}

} // namespace nquarex::import
