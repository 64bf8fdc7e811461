#pragma once

#include <QString>

namespace nquarex::model::mdl_utilities {

// The group names under which the model's algorithms file the columns of the
// matrix-data tables they produce (strain, stress, orientation, thickness
// and the others); tables and charts group their columns by these texts.
class MatrixDataDefaultGroups
{
public:
    static const QString m_defaultGroupNameClusters;
    static const QString m_defaultGroupNameCompaction;
    static const QString m_defaultGroupNameContainer;
    static const QString m_defaultGroupNameCurvature;
    static const QString m_defaultGroupNameDataDecimation;
    static const QString m_defaultGroupNameDisplGradientTensor;
    static const QString m_defaultGroupNameDisplacement;
    static const QString m_defaultGroupNameFinitePlaneStrainRatio;
    static const QString m_defaultGroupNameFiniteStrain;
    static const QString m_defaultGroupNameFiniteStrainOrientation;
    static const QString m_defaultGroupNameFiniteStrainTensor;
    static const QString m_defaultGroupNameFractureOrientation;
    static const QString m_defaultGroupNameInfErrorTensor;
    static const QString m_defaultGroupNameInfPlaneStrainRatio;
    static const QString m_defaultGroupNameInfStrain;
    static const QString m_defaultGroupNameInfStrainOrientation;
    static const QString m_defaultGroupNameInfStrainTensor;
    static const QString m_defaultGroupNameOrientation;
    static const QString m_defaultGroupNameShearNormalStressRelation;
    static const QString m_defaultGroupNameStress;
    static const QString m_defaultGroupNameStressTensor;
    static const QString m_defaultGroupNameThickness;
    static const QString m_defaultGroupNameTimeDepthConversion;
    static const QString m_defaultGroupNameUpscaledFractureProperties;
    static const QString m_defaultGroupNameVolumetricDilation;
};

} // namespace nquarex::model::mdl_utilities
