#include "model/utilities/MatrixDataDefaultGroups.h"

namespace nquarex::model::mdl_utilities {

const QString MatrixDataDefaultGroups::m_defaultGroupNameClusters = QStringLiteral("Cluster Distribution");
const QString MatrixDataDefaultGroups::m_defaultGroupNameCompaction = QStringLiteral("Compaction");
const QString MatrixDataDefaultGroups::m_defaultGroupNameContainer = QStringLiteral("Container");
const QString MatrixDataDefaultGroups::m_defaultGroupNameCurvature = QStringLiteral("Curvature Data");
const QString MatrixDataDefaultGroups::m_defaultGroupNameDataDecimation = QStringLiteral("Data Decimation");
const QString MatrixDataDefaultGroups::m_defaultGroupNameDisplGradientTensor
    = QStringLiteral("Displacement Gradient Matrix");
const QString MatrixDataDefaultGroups::m_defaultGroupNameDisplacement = QStringLiteral("Displacement");
const QString MatrixDataDefaultGroups::m_defaultGroupNameFinitePlaneStrainRatio
    = QStringLiteral("Finite Plane Strain Ratio");
const QString MatrixDataDefaultGroups::m_defaultGroupNameFiniteStrain = QStringLiteral("Finite Strain");
const QString MatrixDataDefaultGroups::m_defaultGroupNameFiniteStrainOrientation
    = QStringLiteral("Finite Strain Orientation");
const QString MatrixDataDefaultGroups::m_defaultGroupNameFiniteStrainTensor
    = QStringLiteral("Finite Strain Tensor");
const QString MatrixDataDefaultGroups::m_defaultGroupNameFractureOrientation
    = QStringLiteral("Fracture Orientation");
const QString MatrixDataDefaultGroups::m_defaultGroupNameInfErrorTensor
    = QStringLiteral("Infinitesimal Strain Error");
const QString MatrixDataDefaultGroups::m_defaultGroupNameInfPlaneStrainRatio
    = QStringLiteral("Infinitesimal Plane Strain Ratio");
const QString MatrixDataDefaultGroups::m_defaultGroupNameInfStrain = QStringLiteral("Infinitesimal Strain");
const QString MatrixDataDefaultGroups::m_defaultGroupNameInfStrainOrientation
    = QStringLiteral("Infinitesimal Strain Orientation");
const QString MatrixDataDefaultGroups::m_defaultGroupNameInfStrainTensor
    = QStringLiteral("Infinitesimal Strain Tensor");
const QString MatrixDataDefaultGroups::m_defaultGroupNameOrientation = QStringLiteral("Orientation Data");
const QString MatrixDataDefaultGroups::m_defaultGroupNameShearNormalStressRelation
    = QStringLiteral("Shear/Normal Stress Relationships");
const QString MatrixDataDefaultGroups::m_defaultGroupNameStress = QStringLiteral("Stress");
const QString MatrixDataDefaultGroups::m_defaultGroupNameStressTensor = QStringLiteral("Stress Tensor");
const QString MatrixDataDefaultGroups::m_defaultGroupNameThickness = QStringLiteral("Thickness");
const QString MatrixDataDefaultGroups::m_defaultGroupNameTimeDepthConversion
    = QStringLiteral("Time/Depth Conversion");
const QString MatrixDataDefaultGroups::m_defaultGroupNameUpscaledFractureProperties
    = QStringLiteral("Upscaled Fracture Properties");
const QString MatrixDataDefaultGroups::m_defaultGroupNameVolumetricDilation
    = QStringLiteral("Volumetric Dilation");

} // namespace nquarex::model::mdl_utilities
