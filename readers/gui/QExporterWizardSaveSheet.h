#pragma once

#include "readers/gui/QExporterWizardSheet.h"

class QTextBrowser;

// Asks for the output file, or for the base name of the output files, with
// the save-file dialog, and remembers the folder per exporter key (settings
// group "QExporterWizardSaveSheet" + key, key "directory").
class QExporterWizardSaveSheet : public QExporterWizardSheet
{
    Q_OBJECT

public:
    explicit QExporterWizardSaveSheet(QExporterWizard* wizard);

    virtual void load_settings();
    // Stores nothing while the folder is empty.
    virtual void save_settings();

    // One output file.
    void set_file();
    // A base name for several files, with an explanation of the names made.
    void set_directory();
    bool is_file() const { return file; }
    const QString& get_directory() const { return directory; }
    QString text() const;

    // Asks for the name; a cancelled dialog leaves the wizard on this sheet.
    void activate() override;
    bool isComplete() const override { return true; }

protected:
    bool file = true;
    QString directory;
    QTextBrowser* browser;
};
