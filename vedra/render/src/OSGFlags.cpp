#include "vedra/render/src/OSGFlags.h"

namespace nquarex::vedra::render {

const std::string DefaultRenderBin = "RenderBin";
const std::string TransparentRenderBin = "DepthSortedBin";

} // namespace nquarex::vedra::render
