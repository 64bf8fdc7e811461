#include "utilities/DynamicLoader.h"

#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdlib>

namespace nquarex::utilities {

namespace {

// Each UTF-16 unit below 256 becomes the byte of that value, any other a blank.
std::string narrowed(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        result.push_back(c.unicode() < 256 ? static_cast<char>(c.unicode()) : ' ');
    return result;
}

} // namespace

DynamicLoader::DynamicLoader() = default;

DynamicLoader::~DynamicLoader() = default;

std::unique_ptr<DynamicLoader>& DynamicLoader::get_instance()
{
    return rkBase::singletonHolder<DynamicLoader>([] { return new DynamicLoader(); });
}

void DynamicLoader::destroy_instance()
{
    get_instance().reset();
}

DynamicLoader& DynamicLoader::instance()
{
    return *get_instance();
}

const DynamicLoader& DynamicLoader::const_instance()
{
    return *get_instance();
}

void DynamicLoader::dynamic_loader()
{
    build_lib_list();
    // The program cannot work without its required modules: their factories
    // would be missing from the registries.
    if (!load_libraries())
        std::exit(missing_library_exit_code);
}

void DynamicLoader::build_lib_list()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const bool vedra = qEnvironmentVariableIsSet("RKX_4DVEDRA");
    const bool field = qEnvironmentVariableIsSet("RKX_FIELDQUAREX");
    const bool unitTests = rkBase::rkProductInfo::const_instance().product_name() == "QuarexUnitTests";

    add_file_to_lib_list(QStringLiteral("nq_dv"), folder, true);
    add_file_to_lib_list(QStringLiteral("nq_exports"), folder, false);
    add_file_to_lib_list(QStringLiteral("nq_hk"), folder, true);
    add_file_to_lib_list(QStringLiteral("nq_imp"), folder, true);
    add_file_to_lib_list(QStringLiteral("nq_imp_rkx"), folder, true);
    add_file_to_lib_list(QStringLiteral("nq_mdl"), folder, true);
    add_file_to_lib_list(QStringLiteral("nq_utl"), folder, true);
    // The importers of the suite's other products.
    if (!vedra)
        add_file_to_lib_list(QStringLiteral("nq_imp_3rdparty"), folder, true);
    if (!unitTests) {
        add_file_to_lib_list(QStringLiteral("nq_vis"), folder, true);
        add_file_to_lib_list(QStringLiteral("nq_vis_ren_geo"), folder, true);
        add_file_to_lib_list(QStringLiteral("nq_vis_vis3d"), folder, true);
        add_file_to_lib_list(QStringLiteral("nq_tls"), folder, true);
        if (!vedra && !field)
            add_file_to_lib_list(QStringLiteral("nq_imp_eclipse"), folder, true);
    }
}

void DynamicLoader::add_file_to_lib_list(const QString& name, const QDir& folder, bool required)
{
    const QString fileName = QStringLiteral("lib") + name + QStringLiteral(".so");
    m_libraries.push_back(LibraryEntry {folder.absoluteFilePath(fileName), required, false});
}

bool DynamicLoader::load_libraries()
{
    m_failedLibrary.clear();
    for (LibraryEntry& entry : m_libraries) {
        if (entry.loaded)
            continue;
        // The QLibrary object only opens the library: destroying it leaves
        // the library loaded for the rest of the process.
        QLibrary library(entry.path);
        if (library.load()) {
            entry.loaded = true;
        } else if (entry.required) {
            m_failedLibrary = entry.path;
            return false;
        }
    }
    return true;
}

void DynamicLoader::write_to_log(std::ostream& out) const
{
    out << std::endl;
    out << "******************************************" << std::endl;
    out << "**                                      **" << std::endl;
    out << "**             Dynamic Loader           **" << std::endl;
    out << "**  Lists the DLL's loaded on startup   **" << std::endl;
    out << "******************************************" << std::endl;
    for (const LibraryEntry& entry : m_libraries) {
        if (entry.loaded)
            out << "Loaded Lib ... " << narrowed(entry.path) << std::endl;
    }
}

} // namespace nquarex::utilities
