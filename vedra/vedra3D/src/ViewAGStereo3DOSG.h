#pragma once

#include "vedra/vedra3D/src/View3DOSG.h"

namespace nquarex::vedra::vedra3d {

// The 3D view in anaglyph stereo ("AGStereo3DViewOSG"): red and cyan images
// on an ordinary surface.
class ViewAGStereo3DOSG : public View3DOSG
{
    Q_OBJECT

public:
    explicit ViewAGStereo3DOSG(QWidget* parent = nullptr);

protected:
    void init_view() override;
};

} // namespace nquarex::vedra::vedra3d
