#pragma once

#include "vedra/vedra3D/src/View3DOSG.h"

namespace nquarex::vedra::vedra3d {

// The 3D view in quad-buffer stereo ("QBStereo3DViewOSG"): its surface asks
// for stereo buffers, which the display must offer.
class ViewQBStereo3DOSG : public View3DOSG
{
    Q_OBJECT

public:
    explicit ViewQBStereo3DOSG(QWidget* parent = nullptr);

protected:
    void init_view() override;
};

} // namespace nquarex::vedra::vedra3d
