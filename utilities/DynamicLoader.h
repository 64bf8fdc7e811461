#pragma once

#include "base/core/TrkDestructor.h"

#include <QDir>
#include <QString>

#include <memory>
#include <ostream>
#include <vector>

namespace nquarex::utilities {

// Loads the module libraries of the system once at start-up, from the
// program's own folder and in a fixed order, so that their static objects
// fill the factory registries. No entry function is looked up and no library
// is ever unloaded. The product name and the environment variables
// RKX_4DVEDRA and RKX_FIELDQUAREX select the libraries.
//
// A library that cannot be loaded and is required ends the process at once
// with missing_library_exit_code, without a message of the loader's own: the
// later libraries are not tried. The one optional library (nq_exports) is
// skipped silently.
//
// A singleton of the main thread, torn down in destruction phase 5.
class DynamicLoader
{
public:
    // The exit code of a program whose required library could not be loaded.
    static constexpr int missing_library_exit_code = 1;

    struct LibraryEntry
    {
        QString path; // absolute file path of the library
        bool required;
        bool loaded;
    };

    static DynamicLoader& instance();
    static const DynamicLoader& const_instance();

    // Lists the libraries and loads them; the program calls it once at
    // start-up. When a required library cannot be loaded the process ends
    // here with missing_library_exit_code (std::exit, so the exit handlers
    // run). A second call lists and loads everything again.
    void dynamic_loader();

    // The banner and one "Loaded Lib ... " line per loaded library.
    void write_to_log(std::ostream& out) const;

    const std::vector<LibraryEntry>& libraries() const { return m_libraries; }
    // The path of the required library that stopped the last load; empty
    // when none did.
    const QString& failed_library() const { return m_failedLibrary; }

protected:
    DynamicLoader();
    virtual ~DynamicLoader();

    // Appends the system's libraries under their conditions.
    void build_lib_list();
    // Appends the library file of name in folder; its existence is not tested here.
    void add_file_to_lib_list(const QString& name, const QDir& folder, bool required);
    // Loads every listed library in order; false at the first required
    // library that fails, leaving the rest untried.
    bool load_libraries();

private:
    DynamicLoader(const DynamicLoader&) = delete;
    DynamicLoader& operator=(const DynamicLoader&) = delete;

    friend class rkBase::TrkDestructor<DynamicLoader>;
    friend struct std::default_delete<DynamicLoader>;

    static std::unique_ptr<DynamicLoader>& get_instance();
    static void destroy_instance();

    std::vector<LibraryEntry> m_libraries;
    QString m_failedLibrary;
};

} // namespace nquarex::utilities
