#pragma once

#include "docview/AbstractViewLauncher.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::docview {

// The launchers of the view kinds by type key: "3DViewOSG" (default),
// "AGStereo3DViewOSG", "QBStereo3DViewOSG", "2DMapView", "2DSectionView" and
// "GMapView", registered by the view libraries when they are loaded.
class AbstractViewLauncherFactory
    : public utilities::TAbstractFactory<AbstractViewLauncherFactory, AbstractViewLauncher>
{
public:
    static constexpr const char* factory_name = "AbstractViewLauncherFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::docview
