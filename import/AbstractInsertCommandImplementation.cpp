#include "import/AbstractInsertCommandImplementation.h"

namespace nquarex::import {

AbstractInsertCommandImplementation::AbstractInsertCommandImplementation() = default;

AbstractInsertCommandImplementation::~AbstractInsertCommandImplementation() = default;

void AbstractInsertCommandImplementation::init(std::shared_ptr<housekeeping::DataSource>,
    std::shared_ptr<AbstractFileReader>, const housekeeping::DocumentId&, bool, bool, const InsertCommand*,
    rkBase::AbstractProgress*)
{
}

void AbstractInsertCommandImplementation::init(std::shared_ptr<housekeeping::DataSource>,
    const housekeeping::DocumentId&, bool, bool, const InsertCommand*, rkBase::AbstractProgress*)
{
}

} // namespace nquarex::import
