#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"

#include "base/core/rkTranslator.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKSimpleFolderNode.h"

namespace rkBase {

namespace {

QString wells()
{
    return rkTranslator::tr("Wells", nullptr, -1);
}

} // namespace

QRKObjectTypesTreeItemModel::QRKObjectTypesTreeItemModel(QRKAbstractModelBrowserData* data)
    : QRKAbstractTreeItemModel(data)
{
}

QRKObjectTypesTreeItemModel::~QRKObjectTypesTreeItemModel()
{
    // Folders out of the tree are kept here only; the root takes the others.
    for (QRKAbstractItemModelCompoundNode* folder : folders())
        if (folder && !folder->parentNode())
            destroyDetached(folder);
}

QList<QRKAbstractItemModelCompoundNode*> QRKObjectTypesTreeItemModel::folders() const
{
    return {m_meshFolder, m_gridFolder, m_guideLineFolder, m_lineFolder, m_traceLineFolder, m_faultFolder,
        m_pinFolder, m_postFolder, m_polygonFolder, m_tetraVolumeFolder, m_geoCellularGridFolder,
        m_pointCloudFolder, m_dipDataFolder, m_wellFolder, m_projectedWellFolder, m_pseudoWellFolder,
        m_labelFolder, m_fractureSet3DQuarexFolder, m_fractureSet4DQuarexFolder, m_stratigraphicColumnFolder,
        m_imageFolder, m_osgEarthLayerFolder};
}

void QRKObjectTypesTreeItemModel::restart()
{
    if (rootNode())
        return;
    // The folders appear at once; views re-read the model afterwards.
    beginResetModel();
    auto* root = new QRKSimpleFolderNode(QStringLiteral("root"), nullptr, this);
    root->setSortField(QRKAbstractSubject::NoField);
    root->setCheckable(false);
    setRootNode(root);

    m_meshFolder = createDefaultFolderNode(QStringLiteral("Mesh Surfaces"), root);
    m_gridFolder = createDefaultFolderNode(QStringLiteral("Grid Surfaces"), root);
    m_guideLineFolder = createDefaultFolderNode(QStringLiteral("Guide Lines"), root);
    m_lineFolder = createDefaultFolderNode(QStringLiteral("Polylines"), root);
    m_faultFolder = createDefaultFolderNode(QStringLiteral("Faults"), root);
    m_traceLineFolder = createDefaultFolderNode(QStringLiteral("Trace Lines"), root);
    m_pinFolder = createDefaultFolderNode(QStringLiteral("Pins"), root);
    m_postFolder = createDefaultFolderNode(QStringLiteral("Posts"), root);
    m_polygonFolder = createDefaultFolderNode(QStringLiteral("Polygons"), root);
    m_tetraVolumeFolder = createDefaultFolderNode(QStringLiteral("TetraVolumes"), root);
    m_geoCellularGridFolder = createDefaultFolderNode(QStringLiteral("GeoCellular Volumes"), root);
    m_pointCloudFolder = createDefaultFolderNode(QStringLiteral("Point Clouds"), root);
    m_dipDataFolder = createDefaultFolderNode(QStringLiteral("Dip Data"), root);
    m_wellFolder = createDefaultFolderNode(wells(), root);
    m_projectedWellFolder = createDefaultFolderNode(wells() + QStringLiteral(" (Projected)"), root);
    m_pseudoWellFolder = createDefaultFolderNode(wells() + QStringLiteral(" (Pseudo)"), root);
    m_labelFolder = createDefaultFolderNode(QStringLiteral("Labels"), root);
    m_stratigraphicColumnFolder = createDefaultFolderNode(QStringLiteral("Stratigraphic Columns"), root);
    m_imageFolder = createDefaultFolderNode(QStringLiteral("Images"), root);
    m_osgEarthLayerFolder = createDefaultFolderNode(QStringLiteral("osgEarth Layers"), root);
    m_fractureSet3DQuarexFolder = createDefaultFolderNode(QStringLiteral("3DQuarex Fracture Sets"), root);
    m_fractureSet4DQuarexFolder = createDefaultFolderNode(QStringLiteral("4DQuarex Fracture Sets"), root);
    endResetModel();
}

bool QRKObjectTypesTreeItemModel::clearEmptyChildren()
{
    // The root has no index, so the general form leaves it alone; its
    // children are folder nodes, which survive being replaced.
    QRKAbstractItemModelCompoundNode* root = rootNode();
    if (!root)
        return false;
    QList<QRKAbstractItemModelNode*> kept;
    for (QRKAbstractItemModelNode* child : root->children()) {
        auto* folder = dynamic_cast<QRKSimpleFolderNode*>(child);
        if (!folder || folder->childCount() > 0)
            kept.append(child);
    }
    if (kept.size() == root->childCount())
        return false;
    return replaceNodes(root, kept);
}

void QRKObjectTypesTreeItemModel::addToFolder(
    QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* folder, bool touchFolder)
{
    QRKAbstractItemModelCompoundNode* root = rootNode();
    if (!node || !folder || !root)
        return;
    const bool putBack = root->childIndex(folder) < 0;
    if (putBack)
        addNode(folder, root);
    addNode(node, folder);
    if (putBack && touchFolder)
        folder->touch();
}

// One pair of add operations per kind: the folder and whether a folder put
// back is repainted.
#define RK_OBJECT_TYPE_ADD(Name, folder, touchFolder)                                                        \
    void QRKObjectTypesTreeItemModel::Name(QRKAbstractItemModelNode* node)                                   \
    {                                                                                                        \
        addToFolder(node, folder, touchFolder);                                                              \
    }                                                                                                        \
    QRKAbstractItemModelNode* QRKObjectTypesTreeItemModel::Name(QRKAbstractSubject* subject)                 \
    {                                                                                                        \
        QRKAbstractItemModelNode* node = subject ? subject->createTreeNode(this) : nullptr;                  \
        if (node)                                                                                            \
            Name(node);                                                                                      \
        return node;                                                                                         \
    }

RK_OBJECT_TYPE_ADD(addPin, m_pinFolder, false)
RK_OBJECT_TYPE_ADD(addPost, m_postFolder, false)
RK_OBJECT_TYPE_ADD(addLine, m_lineFolder, false)
RK_OBJECT_TYPE_ADD(addTraceLine, m_traceLineFolder, true)
RK_OBJECT_TYPE_ADD(addGuideLine, m_guideLineFolder, true)
RK_OBJECT_TYPE_ADD(addFault, m_faultFolder, true)
RK_OBJECT_TYPE_ADD(addPolygon, m_polygonFolder, false)
RK_OBJECT_TYPE_ADD(addImage, m_imageFolder, false)
RK_OBJECT_TYPE_ADD(addLabel, m_labelFolder, false)
RK_OBJECT_TYPE_ADD(addWell, m_wellFolder, false)
RK_OBJECT_TYPE_ADD(addProjectedWell, m_projectedWellFolder, false)
RK_OBJECT_TYPE_ADD(addPseudoWell, m_pseudoWellFolder, false)
RK_OBJECT_TYPE_ADD(addMeshSurface, m_meshFolder, true)
RK_OBJECT_TYPE_ADD(addGrid2, m_gridFolder, true)
RK_OBJECT_TYPE_ADD(addTetraVolume, m_tetraVolumeFolder, true)
RK_OBJECT_TYPE_ADD(addGeoCellularGrid, m_geoCellularGridFolder, true)
RK_OBJECT_TYPE_ADD(add3DQuarexFractureSet, m_fractureSet3DQuarexFolder, true)
RK_OBJECT_TYPE_ADD(add4DQuarexFractureSet, m_fractureSet4DQuarexFolder, true)
RK_OBJECT_TYPE_ADD(addPointCloud, m_pointCloudFolder, true)
RK_OBJECT_TYPE_ADD(addDipData, m_dipDataFolder, true)
RK_OBJECT_TYPE_ADD(addOSGEarthLayer, m_osgEarthLayerFolder, false)

#undef RK_OBJECT_TYPE_ADD

} // namespace rkBase
