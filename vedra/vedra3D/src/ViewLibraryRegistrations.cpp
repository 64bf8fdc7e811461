// Everything the view library registers while it loads. The registries find
// the views only through these objects.
#include "vedra/vedra3D/src/DBViewMetaDetailsValue.h"
#include "vedra/vedra3D/src/View3DOSGLaunchers.h"

namespace {

View3DOSGLauncherFactory s_view3d_launcher;
ViewAGStereo3DOSGLauncherFactory s_ag_stereo_launcher;
ViewQBStereo3DOSGLauncherFactory s_qb_stereo_launcher;
nquarex::vedra::vedra3d::DBViewMetaDetailsValueFactory s_view_meta_details;

} // namespace
