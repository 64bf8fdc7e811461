#include "model/inc/SegyCubeFactory.h"

#include "model/inc/SegyCube.h"

namespace nquarex::model {

SegyCubeFactory::SegyCubeFactory()
    : SetFactory("SegyCube", false)
{
}

std::shared_ptr<Set> SegyCubeFactory::create_instance()
{
    return std::make_shared<SegyCube>();
}

Set* SegyCubeFactory::create_unmanaged_instance()
{
    return new SegyCube();
}

} // namespace nquarex::model
