#pragma once

#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

namespace rkBase {
class AbstractProgress;
class Wizard;
} // namespace rkBase

namespace rkBaseExport {

class QExportAbstractOptionSheet;
class QExportWizard;

// The base of every saver and exporter: one output format with its key,
// name, extensions and accepted geo types, the option sheets the export
// wizard shows for it, the output file names derived from the chosen one,
// and the save itself. Savers are made by key through AbstractSaverFactory.
// GUI thread only.
class AbstractSaver
{
public:
    AbstractSaver(const AbstractSaver&) = default;
    AbstractSaver& operator=(const AbstractSaver&) = default;
    virtual ~AbstractSaver();

    // The format's option sheets, made on the first call; the saver keeps
    // the pointers and does not delete the sheets.
    virtual std::vector<QExportAbstractOptionSheet*>& build_sheets(QExportWizard* wizard);
    // Attributes the saver always writes for the geos; false when none.
    virtual bool getRequiredAttributes(const std::vector<int>& geoIds, QStringList& names);
    // True: the wizard calls new_save with the chosen name; false: it
    // generates the file names and calls save.
    virtual bool newFilenameSystem();
    virtual bool forceMultipleFileSelection() const;
    virtual void buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
        const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames) = 0;
    virtual bool save(const std::vector<QString>& fileNames, rkBase::AbstractProgress* progress) = 0;
    virtual bool new_save(const std::string& fileName, rkBase::AbstractProgress* progress);
    virtual bool shouldGoBack();
    virtual void generateFileNames(const QString& fileName, const std::vector<int>& geoIds,
        const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames,
        QStringList& geometryAndAttributeFiles, QStringList& geometryFiles, QStringList& attributeFiles,
        QStringList& otherFiles);
    // The base lists the chosen name, completed with the default extension
    // when it has no suffix, as the one geometry-and-attribute file.
    virtual void generateFileNames(const QString& fileName, const std::vector<int>& geoIds,
        const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames,
        QStringList& geometryAndAttributeFiles, QStringList& geometryFiles, QStringList& attributeFiles);
    virtual const rkBase::Wizard* get_wizard() const;
    virtual rkBase::Wizard* get_wizard();
    // Not owned.
    virtual void set_wizard(rkBase::Wizard* wizard);

    const std::string& key() const { return m_key; }
    const std::set<std::string>& supported_types() const { return m_supported_types; }
    bool supports_attributes() const { return m_supports_attributes; }
    const QString& currentFileFormatName() const { return m_file_format_name; }
    const QString& currentDefaultFileFormatExt() const { return m_default_extension; }
    const QString& currentAllFileFormatExt() const { return m_all_extensions; }
    const QString& formatDisplay() const { return m_format_display; }
    const QString& warnings() const { return m_warnings; }
    const std::vector<std::string>& savedFilenames() { return m_saved_filenames; }

protected:
    explicit AbstractSaver(const std::string& key);

    // The name with "." and the default extension when it has no suffix.
    QString fileNameWithExtension(const QString& fileName) const;
    // One file per geo: <folder>/<base>_<geo name>.<suffix>, numbering the
    // names that would otherwise be written twice.
    void generateFileNamesPerGeo(
        const QString& fileName, const std::vector<std::string>& geoNames, QStringList& output);

    std::string m_key;
    std::set<std::string> m_supported_types;
    bool m_supports_attributes = true;
    std::vector<QExportAbstractOptionSheet*> m_sheets;
    QString m_file_format_name;
    QString m_default_extension;
    QString m_all_extensions;
    QString m_format_display;
    bool m_go_back = false;
    std::vector<std::string> m_saved_filenames;
    QString m_warnings;
    rkBase::Wizard* m_wizard = nullptr;
};

} // namespace rkBaseExport
