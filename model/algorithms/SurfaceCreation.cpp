#include "model/algorithms/SurfaceCreation.h"

#include "base/qt/progress/AbstractProgress.h"

namespace nquarex::model::algorithms {

SurfaceCreation::SurfaceCreation(Model* model, rkBase::AbstractProgress* progress)
    : m_progress(progress)
    , m_model(model)
{
}

SurfaceCreation::~SurfaceCreation() = default;

bool SurfaceCreation::isCancelled() const
{
    return m_progress && m_progress->is_cancelled();
}

} // namespace nquarex::model::algorithms
