#pragma once

#include "readers/gui/QExporterWizardSheet.h"

// The base of an exporter's option sheets; they keep their choices through
// load_settings and save_settings.
class QExporterWizardOptionsSheet : public QExporterWizardSheet
{
    Q_OBJECT

public:
    using QExporterWizardSheet::QExporterWizardSheet;

    virtual void load_settings() { }
    virtual void save_settings() { }

    bool isComplete() const override { return true; }
    bool isAvailable() const override { return true; }
};
