#pragma once

#include "model/builder/SetBuilder.h"

namespace nquarex::model::builder {

// A set builder that works in the model's store of guide-line sets.
class GuideLineSetBuilder : public SetBuilder
{
public:
    explicit GuideLineSetBuilder(const housekeeping::DocumentId& document);
    ~GuideLineSetBuilder() override;

    static std::shared_ptr<GuideLineSetBuilder> create(const housekeeping::DocumentId& document);

    GeoSetHandler& setHandler() override;
};

} // namespace nquarex::model::builder
