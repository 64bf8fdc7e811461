#include "model/builder/CultureBuilder.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"

#include <QString>

namespace nquarex::model::builder {

CultureBuilder::CultureBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

CultureBuilder::~CultureBuilder() = default;

std::shared_ptr<CultureBuilder> CultureBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<CultureBuilder>(document);
}

bool CultureBuilder::coordinate_system(const std::string& definition)
{
    const rkBase::RKCoordinateSystem system(QString::fromStdString(definition).toStdString());
    if (system.coord_system_type() != rkBase::RKCoordinateSystem::CS_PROJECTED)
        return false;
    housekeeping::DocumentManager::instance().document_from_id(document_id()).set_coordinate_system(system, false);
    return true;
}

void CultureBuilder::history(const std::string& program, const std::string& version, const std::string& user,
    const std::string& name, const std::string& date)
{
    housekeeping::DocumentManager::instance().document_from_id(document_id()).add_history(
        program, version, user, name, date);
}

} // namespace nquarex::model::builder
