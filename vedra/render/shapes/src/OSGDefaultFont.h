#pragma once

#include <osgText/Font>

namespace nquarex::vedra::render {

// The shared font of the texts of the 3D views (labels, marker and well
// names), loaded once; null, and then the text library's own font serves,
// when no font file can be read. Any thread.
osgText::Font* defaultOSGFont();

} // namespace nquarex::vedra::render
