#pragma once

#include "base/qt/itemmodels/QRKAbstractTreeItemModel.h"

namespace rkBase {

// The object-types tree of a model browser: every object of the document
// sits in a fixed folder for its kind (mesh surfaces, faults, wells, point
// clouds ...). The folders are made once by restart(); a folder leaves the
// root when its last object goes and comes back at the end of the root with
// the next object of its kind. The folders are checkable (their check box
// shows or hides all their objects) and order their objects by name.
// GUI thread only.
class QRKObjectTypesTreeItemModel : public QRKAbstractTreeItemModel
{
    Q_OBJECT

public:
    explicit QRKObjectTypesTreeItemModel(QRKAbstractModelBrowserData* data);
    ~QRKObjectTypesTreeItemModel() override;

    // Builds the root and its 22 folders once; later calls change nothing (a
    // subclass that rebuilds the tree replaces this).
    void restart() override;

    // Drops the root's empty folders (they come back with their next object);
    // false when none was empty.
    virtual bool clearEmptyChildren();

    // Each pair places an object of one kind in its folder: the first takes an
    // existing node, the second asks the subject for its tree node (null when
    // the subject gives none) and places that. A folder that had left the
    // root is put back first.
    virtual void addPin(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addPin(QRKAbstractSubject* subject);
    virtual void addPost(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addPost(QRKAbstractSubject* subject);
    virtual void addLine(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addLine(QRKAbstractSubject* subject);
    virtual void addTraceLine(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addTraceLine(QRKAbstractSubject* subject);
    virtual void addGuideLine(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addGuideLine(QRKAbstractSubject* subject);
    virtual void addFault(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addFault(QRKAbstractSubject* subject);
    virtual void addPolygon(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addPolygon(QRKAbstractSubject* subject);
    virtual void addImage(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addImage(QRKAbstractSubject* subject);
    virtual void addLabel(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addLabel(QRKAbstractSubject* subject);
    virtual void addWell(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addWell(QRKAbstractSubject* subject);
    virtual void addProjectedWell(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addProjectedWell(QRKAbstractSubject* subject);
    virtual void addPseudoWell(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addPseudoWell(QRKAbstractSubject* subject);
    virtual void addMeshSurface(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addMeshSurface(QRKAbstractSubject* subject);
    virtual void addGrid2(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addGrid2(QRKAbstractSubject* subject);
    virtual void addTetraVolume(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addTetraVolume(QRKAbstractSubject* subject);
    virtual void addGeoCellularGrid(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addGeoCellularGrid(QRKAbstractSubject* subject);
    virtual void add3DQuarexFractureSet(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* add3DQuarexFractureSet(QRKAbstractSubject* subject);
    virtual void add4DQuarexFractureSet(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* add4DQuarexFractureSet(QRKAbstractSubject* subject);
    virtual void addPointCloud(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addPointCloud(QRKAbstractSubject* subject);
    virtual void addDipData(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addDipData(QRKAbstractSubject* subject);
    virtual void addOSGEarthLayer(QRKAbstractItemModelNode* node);
    virtual QRKAbstractItemModelNode* addOSGEarthLayer(QRKAbstractSubject* subject);

    const QRKAbstractItemModelCompoundNode* meshFolder() const { return m_meshFolder; }
    const QRKAbstractItemModelCompoundNode* gridFolder() const { return m_gridFolder; }
    const QRKAbstractItemModelCompoundNode* guideLineFolder() const { return m_guideLineFolder; }
    const QRKAbstractItemModelCompoundNode* lineFolder() const { return m_lineFolder; }
    const QRKAbstractItemModelCompoundNode* traceLineFolder() const { return m_traceLineFolder; }
    const QRKAbstractItemModelCompoundNode* faultFolder() const { return m_faultFolder; }
    const QRKAbstractItemModelCompoundNode* pinFolder() const { return m_pinFolder; }
    const QRKAbstractItemModelCompoundNode* postFolder() const { return m_postFolder; }
    const QRKAbstractItemModelCompoundNode* polygonFolder() const { return m_polygonFolder; }
    const QRKAbstractItemModelCompoundNode* pointCloudFolder() const { return m_pointCloudFolder; }
    const QRKAbstractItemModelCompoundNode* dipDataFolder() const { return m_dipDataFolder; }
    const QRKAbstractItemModelCompoundNode* wellFolder() const { return m_wellFolder; }
    const QRKAbstractItemModelCompoundNode* projectedWellFolder() const { return m_projectedWellFolder; }
    const QRKAbstractItemModelCompoundNode* pseudoWellFolder() const { return m_pseudoWellFolder; }
    const QRKAbstractItemModelCompoundNode* labelFolder() const { return m_labelFolder; }
    const QRKAbstractItemModelCompoundNode* imageFolder() const { return m_imageFolder; }
    const QRKAbstractItemModelCompoundNode* osgEarthLayerFolder() const { return m_osgEarthLayerFolder; }

protected:
    using QRKAbstractTreeItemModel::clearEmptyChildren;
    // Puts the folder back at the end of the root when it had left, then
    // appends the node to it; a folder put back is repainted when `touchFolder`.
    void addToFolder(
        QRKAbstractItemModelNode* node, QRKAbstractItemModelCompoundNode* folder, bool touchFolder);

    QRKAbstractItemModelCompoundNode* m_meshFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_gridFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_guideLineFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_lineFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_traceLineFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_faultFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_pinFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_postFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_polygonFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_tetraVolumeFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_geoCellularGridFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_pointCloudFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_dipDataFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_wellFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_projectedWellFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_pseudoWellFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_labelFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_fractureSet3DQuarexFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_fractureSet4DQuarexFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_stratigraphicColumnFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_imageFolder = nullptr;
    QRKAbstractItemModelCompoundNode* m_osgEarthLayerFolder = nullptr;

private:
    QList<QRKAbstractItemModelCompoundNode*> folders() const;
};

} // namespace rkBase
