#pragma once

#include "model/builder/AbstractBuilder.h"

#include <memory>
#include <string>

namespace nquarex::model::builder {

// Records the culture data a reader finds in a file on the document at
// once: its coordinate system and entries of its history. No build state.
class CultureBuilder : public AbstractBuilder
{
public:
    explicit CultureBuilder(const housekeeping::DocumentId& document);
    ~CultureBuilder() override;

    static std::shared_ptr<CultureBuilder> create(const housekeeping::DocumentId& document);

    // Only a usable projected system is taken (a geographic, undefined or
    // unusable one answers false and changes nothing).
    bool coordinate_system(const std::string& definition);
    void history(const std::string& program, const std::string& version, const std::string& user,
        const std::string& name, const std::string& date);
};

} // namespace nquarex::model::builder
