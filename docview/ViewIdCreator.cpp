#include "docview/ViewIdCreator.h"


namespace nquarex::docview {

ViewId ViewIdFromInteger(std::uint64_t n)
{
    return ViewId::build(n);
}

ViewIdCreator::~ViewIdCreator() = default;

std::unique_ptr<ViewIdCreator>& ViewIdCreator::get_instance()
{
    return rkBase::singletonHolder<ViewIdCreator>([] { return new ViewIdCreator(); });
}

void ViewIdCreator::destroy_instance()
{
    get_instance().reset();
}

ViewIdCreator& ViewIdCreator::instance()
{
    return *get_instance();
}

const ViewIdCreator& ViewIdCreator::const_instance()
{
    return *get_instance();
}

ViewId ViewIdCreator::createId()
{
    return ViewId::build(createNextId());
}

} // namespace nquarex::docview
