#include "base/export/AbstractSaver.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace rkBaseExport {

AbstractSaver::AbstractSaver(const std::string& key)
    : m_key(key)
{
}

AbstractSaver::~AbstractSaver() = default;

std::vector<QExportAbstractOptionSheet*>& AbstractSaver::build_sheets(QExportWizard*)
{
    // The option sheets come from the export sheet factory by the saver's
    // key (or the generic attribute sheet); that factory does not exist
    // yet, so a saver has no option sheets.
    return m_sheets;
}

bool AbstractSaver::getRequiredAttributes(const std::vector<int>&, QStringList&)
{
    return false;
}

bool AbstractSaver::newFilenameSystem()
{
    return false;
}

bool AbstractSaver::forceMultipleFileSelection() const
{
    return false;
}

bool AbstractSaver::new_save(const std::string&, rkBase::AbstractProgress*)
{
    return false;
}

bool AbstractSaver::shouldGoBack()
{
    return m_go_back;
}

void AbstractSaver::generateFileNames(const QString& fileName, const std::vector<int>& geoIds,
    const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames,
    QStringList& geometryAndAttributeFiles, QStringList& geometryFiles, QStringList& attributeFiles, QStringList&)
{
    generateFileNames(
        fileName, geoIds, geoNames, attributeNames, geometryAndAttributeFiles, geometryFiles, attributeFiles);
}

void AbstractSaver::generateFileNames(const QString& fileName, const std::vector<int>&,
    const std::vector<std::string>&, const std::vector<std::string>&, QStringList& geometryAndAttributeFiles,
    QStringList&, QStringList&)
{
    QString name = fileName;
    if (QFileInfo(name).suffix().isEmpty() && !m_default_extension.isEmpty())
        name += QLatin1Char('.') + m_default_extension;
    geometryAndAttributeFiles.append(name);
}

const rkBase::Wizard* AbstractSaver::get_wizard() const
{
    return m_wizard;
}

rkBase::Wizard* AbstractSaver::get_wizard()
{
    return m_wizard;
}

void AbstractSaver::set_wizard(rkBase::Wizard* wizard)
{
    m_wizard = wizard;
}

QString AbstractSaver::fileNameWithExtension(const QString& fileName) const
{
    if (QFileInfo(fileName).suffix().isEmpty())
        return fileName + QLatin1Char('.') + m_default_extension;
    return fileName;
}

namespace {

// Folder (with "/" separators), the name up to its first dot, and the rest.
struct NameParts {
    QString folder;
    QString base;
    QString suffix;
};

NameParts split(const QString& path)
{
    const QFileInfo info(path);
    return {QDir::fromNativeSeparators(info.absolutePath()), info.baseName(), info.completeSuffix()};
}

QString join(const NameParts& parts, const QString& tail)
{
    return parts.folder + QLatin1Char('/') + parts.base + QLatin1Char('_') + tail + QLatin1Char('.') + parts.suffix;
}

} // namespace

void AbstractSaver::generateFileNamesPerGeo(
    const QString& fileName, const std::vector<std::string>& geoNames, QStringList& output)
{
    const NameParts parts = split(fileName);
    std::map<QString, int> counts;
    for (const std::string& geoName : geoNames) {
        const QString path = join(parts, QString::fromUtf8(geoName.c_str()));
        output.append(path);
        ++counts[path];
    }

    // Every occurrence of a name generated twice or more gets a number, the
    // first one included; a number that names a path already generated is
    // skipped.
    std::vector<std::pair<QString, int>> duplicated;
    for (const auto& [path, count] : counts)
        if (count > 1)
            duplicated.emplace_back(path, count);
    for (const auto& [path, count] : duplicated) {
        const NameParts dupParts = split(path);
        int from = 0;
        for (int k = 1; k <= count; ++k) {
            const int at = output.indexOf(path, from);
            if (at < 0)
                break;
            from = at + 1;
            int number = k;
            QString candidate = join(dupParts, QString::number(number));
            for (number = count + 2; counts.count(candidate); ++number)
                candidate = join(dupParts, QString::number(number));
            counts[candidate] = 1;
            output[at] = candidate;
        }
    }
}

} // namespace rkBaseExport
