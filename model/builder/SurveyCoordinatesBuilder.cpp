#include "model/builder/SurveyCoordinatesBuilder.h"

#include "model/inc/Model.h"

namespace nquarex::model::builder {

SurveyCoordinatesBuilder::SurveyCoordinatesBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

SurveyCoordinatesBuilder::SurveyCoordinatesBuilder(Model* model)
{
    setModel(model);
}

SurveyCoordinatesBuilder::~SurveyCoordinatesBuilder() = default;

std::shared_ptr<SurveyCoordinatesBuilder> SurveyCoordinatesBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<SurveyCoordinatesBuilder>(document);
}

void SurveyCoordinatesBuilder::setName(const std::string& name)
{
    m_survey_coordinates.setName(name);
}

void SurveyCoordinatesBuilder::coordinate(int point, double inlineNumber, double crosslineNumber, double x, double y)
{
    m_survey_coordinates.SetSurveyPoint(point, inlineNumber, crosslineNumber, x, y);
}

void SurveyCoordinatesBuilder::setSurveyCoordinates(const rkSurveyCoordinates& coordinates)
{
    m_survey_coordinates.Copy(coordinates);
}

void SurveyCoordinatesBuilder::finish()
{
    Model& target = model();
    if (!m_survey_coordinates.DefaultsSet()) {
        if (m_survey_coordinates.CalculateTransMatrices() && m_survey_coordinates.Valid()) {
            rkSurveyCoordinates copy = m_survey_coordinates;
            target.add_survey_coordinates(copy);
        }
        m_survey_coordinates.SetDefaults();
    }
    if (target.survey_bounding_boxes().size() != target.survey_coordinate_sets().size()) {
        target.clear_survey_bounding_boxes();
        target.create_survey_bounding_boxes();
    }
}

rkSurveyCoordinates& SurveyCoordinatesBuilder::finish_unattached()
{
    if (!m_survey_coordinates.DefaultsSet())
        m_survey_coordinates.CalculateTransMatrices();
    return m_survey_coordinates;
}

} // namespace nquarex::model::builder
