#pragma once

#include <QRecursiveMutex>

namespace nquarex::vedra {

// The lock of the 3D scenes of the process. Every frame the composite viewer
// draws holds it, and so does every change of a live scene graph, camera or
// view made on the GUI thread; render threads build their nodes away from the
// scene and never take it. Recursive, so a scene change may call another.
QRecursiveMutex& sceneFrameLock();

} // namespace nquarex::vedra
