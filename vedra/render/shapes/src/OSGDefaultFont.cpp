#include "vedra/render/shapes/src/OSGDefaultFont.h"

#include <osg/ref_ptr>

#include <mutex>

namespace nquarex::vedra::render {

osgText::Font* defaultOSGFont()
{
    static osg::ref_ptr<osgText::Font> font;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        for (const char* name : {"arial.ttf", "DejaVuSans.ttf", "fonts/DejaVuSans.ttf"}) {
            font = osgText::readRefFontFile(name);
            if (font.valid())
                break;
        }
    });
    return font.get();
}

} // namespace nquarex::vedra::render
