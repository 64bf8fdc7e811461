// The factories of the model library's products. Each is a static object
// that registers itself while the library loads, so the products are
// available before any code of the library runs. Defined in one place so
// that every family lists its products in a fixed order.

#include "housekeeping/AbstractModelFactory.h"
#include "model/geo/geo_shapes/ModelSnapServices.h"
#include "model/inc/Model.h"
#include "model/inc/SectionFactory.h"
#include "model/inc/SegyCubeFactory.h"
#include "model/inc/SetFactory.h"
#include "utilities/TConcreteFactory.h"

namespace {

// Models of this library for the model type "NQuarex".
class ModelFactory : public nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractModelFactory,
                         nquarex::model::Model>
{
public:
    ModelFactory()
        // The model type's text; the constant itself may not exist yet
        // while the library's static objects are made.
        : TConcreteFactory("NQuarex", false)
    {
    }
};

ModelFactory s_modelFactory;
nquarex::model::SetDefaultFactory s_setFactory;
nquarex::model::SectionFactory s_sectionFactory;
nquarex::model::SegyCubeFactory s_segyCubeFactory;

// The snapping operations find their builders and surface algorithms here.
struct SnapServicesRegistration
{
    SnapServicesRegistration()
    {
        using nquarex::model::geo::geo_shapes::ModelSnapServices;
        nquarex::model::geo::geo_shapes::SnapServices::setInstance(std::make_shared<ModelSnapServices>());
    }
};
SnapServicesRegistration s_snapServices;

} // namespace
