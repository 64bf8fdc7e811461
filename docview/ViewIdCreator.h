#pragma once

#include "docview/ViewId.h"
#include "base/core/TrkDestructor.h"
#include "utilities/IdCreator.h"

#include <memory>

namespace nquarex::docview {

// The process-wide numbering of views: 1, 2, 3, ... in call order from any
// thread. Numbers are never reused within a run and restart at 1 in the next.
class ViewIdCreator : public utilities::IdCreator
{
public:
    static ViewIdCreator& instance();
    static const ViewIdCreator& const_instance();

    ViewId createId();

protected:
    ViewIdCreator() = default;
    virtual ~ViewIdCreator();

private:
    friend struct std::default_delete<ViewIdCreator>;
    template<class T>
    friend class rkBase::TrkDestructor;

    static std::unique_ptr<ViewIdCreator>& get_instance();
    static void destroy_instance();
};

} // namespace nquarex::docview
