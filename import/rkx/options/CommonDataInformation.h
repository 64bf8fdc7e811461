#pragma once

#include "housekeeping/AbstractDataInformation.h"
#include "readers/impOptions.h"

#include <iosfwd>
#include <string>

namespace nquarex::import {

// The data-information record that carries a whole set of import options
// from an import wizard to its reader ("COMMON_IMPORT_DATA"). The DXF wizard
// fills it from its options page; the DXF importer reads it.
class CommonDataInformation : public housekeeping::AbstractDataInformation
{
public:
    CommonDataInformation();
    explicit CommonDataInformation(const std::string& name);
    CommonDataInformation(const CommonDataInformation&) = delete;
    CommonDataInformation& operator=(const CommonDataInformation&) = delete;
    ~CommonDataInformation() override;

    const impOptions& get_options() const { return m_options; }
    // Copy a whole option set in; the name and the requires-UI flag stay.
    void set_options(const impOptions& options);
    void assign(const CommonDataInformation& other);

    void requires_ui(bool required) { m_requiresUi = required; }
    bool requires_ui() const { return m_requiresUi; }

    // The options in their stream form; a read that fails leaves the
    // default options and a line on the standard error stream.
    std::istream& serialise(std::istream& in) override;
    std::ostream& serialise(std::ostream& out) const override;

private:
    impOptions m_options;
    bool m_requiresUi = false;
};

} // namespace nquarex::import
