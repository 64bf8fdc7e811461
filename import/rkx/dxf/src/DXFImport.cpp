#include "import/rkx/dxf/src/DXFImport.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/DataSource.h"
#include "import/ProgressCancelHook.h"
#include "import/rkx/options/CommonDataInformation.h"
#include "model/builder/VedraImpBuilder.h"
#include "readers/dxf/impDxfReader.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"

#include <QFile>
#include <QFileInfo>

namespace nquarex::import::dxf {

DXFImport::DXFImport() = default;

DXFImport::~DXFImport() = default;

std::string DXFImport::name()
{
    return "DXF";
}

std::string DXFImport::dialog_filter()
{
    return "DXF (*.dxf)";
}

std::vector<std::string> DXFImport::supported_extentions() const
{
    return {"dxf"};
}

AbstractFileReader::Verification DXFImport::verify(const std::string& url, QString& message)
{
    Verification result;
    if (QFileInfo(utilities::url_to_filesystem(url)).suffix().toLower() != QLatin1String("dxf"))
        return result;
    RkxDXFImport dialect;
    if (dialect.recognise(url) || m_dime.is_dxf_file(url, message))
        result.set(Recognised);
    return result;
}

AbstractFileReader::ImportState DXFImport::open(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& document, bool, rkBase::AbstractProgress* progress, bool)
{
    std::vector<std::string> urls = source->urls();
    if (urls.empty() && !source->url().empty())
        urls.push_back(source->url());
    const int n = static_cast<int>(urls.size());
    bool cancelled = false;
    bool someGaveNoData = false;
    std::string version;
    bool newerVersion = false;

    try {
        const std::uint64_t s0 = document_size(document);
        const auto judge = [&](bool read, std::uint64_t before, const QString& path) {
            if (read && document_size(document) > before) {
                register_success(path);
            } else if (read) {
                register_failure(path, QString());
                someGaveNoData = true;
            } else if (progress && progress->is_cancelled()) {
                cancelled = true;
            } else {
                register_failure(path, QString());
            }
        };

        if (n > 0) {
            RkxDXFImport dialect;
            if (dialect.recognise(urls.front())) {
                ProgressCancelHook hook(progress);
                for (int i = 0; i < n; ++i) {
                    const std::uint64_t before = document_size(document);
                    ProgressCancelHook::setFileProgress((90 / n) * i, 90.0);
                    const bool read = m_rkx.read(urls[i], document, progress);
                    judge(read, before, utilities::url_to_filesystem(urls[i]));
                    if (m_rkx.left_out() > 0)
                        register_comment(utilities::url_to_filesystem(urls[i]).toHtmlEscaped()
                            + QStringLiteral(
                                ": %1 wells and labels are not imported into the model; they were "
                                "left out.")
                                  .arg(m_rkx.left_out()));
                }
            } else {
                impOptions options;
                if (auto common
                    = std::dynamic_pointer_cast<CommonDataInformation>(source->data_information()))
                    options = common->get_options();
                options.writeSettings("DXF");
                ProgressCancelHook hook(progress);
                if (options.useDime) {
                    m_dime.set_xy_units(options.xyUnits);
                    m_dime.set_z_units(options.zUnits);
                    m_dime.set_z_sign(options.zDirection);
                    for (int i = 0; i < n; ++i) {
                        const std::uint64_t before = document_size(document);
                        ProgressCancelHook::setFileProgress((90 / n) * i, 90.0);
                        const bool read = m_dime.read(urls[i], document);
                        judge(read, before, utilities::url_to_filesystem(urls[i]));
                    }
                } else {
                    model::builder::VedraImpBuilder builder(document, nullptr);
                    builder.setXUnits(options.xyUnits);
                    builder.setZUnits(options.zUnits);
                    builder.setZPolicy(options.zDirection);
                    builder.set_default_tessalation(false);
                    for (int i = 0; i < n; ++i) {
                        const std::uint64_t before = document_size(document);
                        ProgressCancelHook::setFileProgress((90 / n) * i, 90.0);
                        const QString path = utilities::url_to_filesystem(urls[i]);
                        impDxfReader reader;
                        reader.setOptions(options);
                        reader.setUseLayers(options.createLayers);
                        reader.setUseFiles(options.createFiles);
                        reader.setUseSections(options.createSectionSets);
                        reader.setUseFaults(options.loadAsFaults);
                        reader.setUseFilenamesAsObjectNames(options.useFilenames);
                        reader.setUseTwoCharacterCodes(options.useSegmentIds);
                        reader.setInsertBlocksInWorldCoordinates(options.usingLatLong);
                        reader.setReadAs2DSection(options.useLocation);
                        if (options.useLocation && !options.createLayers && !options.createFiles
                            && !options.createSectionSets)
                            reader.setUseSections(true);
                        bool read = reader.attachFile(QFile::encodeName(path).toStdString());
                        if (read)
                            read = reader.readWithCancel(&builder, hook.hook());
                        judge(read, before, path);
                        version = reader.version();
                        if (!reader.fullySupportedVersion())
                            newerVersion = true;
                    }
                    builder.finishModel();
                    // What the bridge left out or where a file broke off, so
                    // the summary says why objects are missing.
                    if (!builder.getErrorString().empty())
                        register_comment(QString::fromStdString(builder.getErrorString()).toHtmlEscaped());
                }
            }
        }

        if (!version.empty())
            register_comment(QStringLiteral("Loading Autocad version ") + QString::fromStdString(version)
                + (n > 1 ? QStringLiteral(" files.") : QStringLiteral(" file.")));
        if (newerVersion)
            register_comment(n < 2
                    ? QStringLiteral(
                        "The file is of a newer version than Quarex fully supports. Not all data may "
                        "be loaded. We advise using Autocad R13 format where possible.")
                    : QStringLiteral(
                        "One or more files are of a newer version than Quarex fully supports. Not "
                        "all data may be loaded. We advise using Autocad R13 format where possible."));
        if (document_size(document) == s0)
            register_failure(QStringLiteral("No valid data found in selected files"), QString());
        else if (someGaveNoData)
            register_failure(QStringLiteral("No valid data found some of the selected files"), QString());
    } catch (const Exception& exception) {
        register_failure(QStringLiteral("DXF import stopped"),
            QString::fromStdString(exception.message()).toHtmlEscaped());
        return ImportFailed;
    } catch (const std::exception& exception) {
        register_failure(
            QStringLiteral("DXF import stopped"), QString::fromUtf8(exception.what()).toHtmlEscaped());
        return ImportFailed;
    } catch (...) {
        register_failure(
            QStringLiteral("DXF import stopped"), QStringLiteral("An unknown error ended the reading."));
        return ImportFailed;
    }
    if (cancelled)
        return ImportCanceled;
    return success_count() > 0 ? ImportSucceeded : ImportFailed;
}

} // namespace nquarex::import::dxf
