#pragma once

#include "base/core/rkSurveyCoordinates.h"
#include "model/builder/AbstractBuilder.h"

#include <memory>
#include <string>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// Collects one seismic survey coordinate set (three survey points, or a
// whole set) and adds it to the model's list. Every finish leaves the
// builder at the default set again, so one builder can add several.
class SurveyCoordinatesBuilder : public AbstractBuilder
{
public:
    explicit SurveyCoordinatesBuilder(const housekeeping::DocumentId& document);
    explicit SurveyCoordinatesBuilder(Model* model);
    ~SurveyCoordinatesBuilder() override;

    static std::shared_ptr<SurveyCoordinatesBuilder> create(const housekeeping::DocumentId& document);

    virtual void setName(const std::string& name);
    // Survey point 0, 1 or 2 (others are ignored): inline, crossline, x, y.
    virtual void coordinate(int point, double inlineNumber, double crosslineNumber, double x, double y);
    virtual void setSurveyCoordinates(const rkSurveyCoordinates& coordinates);
    // Adds a set that is not at its defaults and proves valid, then resets;
    // rebuilds the model's survey boxes when their count is off.
    virtual void finish();
    // The set with its matrices, kept in the builder and not added.
    virtual rkSurveyCoordinates& finish_unattached();

private:
    rkSurveyCoordinates m_survey_coordinates;
};

} // namespace nquarex::model::builder
