#pragma once

#include <QObject>

namespace rkBase {

class QRKAbstractItemModel;
class QRKAbstractItemModelNode;
class QRKObjectTypesTreeItemModel;
class QRKSetsTreeItemModel;
class QRKTableItemModel;
class UnitRegistry;

// The per-document side of a model browser: the object-types tree, the sets
// tree and the object table over the same subjects, with the document's
// attribute registry. It rebuilds, repaints and resets the three models
// together and keeps the rows of one subject in step across them. The base
// creates no models; subclasses create them (as children of this object),
// own the subjects and write subject edits to the document in
// updateDocument(). GUI thread only.
class QRKAbstractModelBrowserData : public QObject
{
    Q_OBJECT

public:
    QRKAbstractModelBrowserData();
    ~QRKAbstractModelBrowserData() override;

    QRKTableItemModel* tableModel() const { return m_tableModel; }
    QRKObjectTypesTreeItemModel* objectTypesModel() const { return m_objectTypesModel; }
    QRKSetsTreeItemModel* setsModel() const { return m_setsModel; }
    // The document's attribute registry, for constrained column values; not owned.
    UnitRegistry* registry() const { return m_registry; }

    // Raised by the item models while a visibility edit is applied, so that
    // subclasses can ignore the document notifications the edit causes.
    bool ignoreTouch() const { return m_ignoreTouch; }
    void ignoreTouch(bool ignore) { m_ignoreTouch = ignore; }

    virtual void activate() = 0;
    virtual void deactivate() = 0;
    // Restarts the object-types, sets and table models, then lets the table
    // list the objects of the object-types tree.
    virtual void restart();
    // Lets the views repaint every model.
    virtual void touch();
    // Lets the views read every model again.
    virtual void touchReset();
    // Repaints every other node of the node's subject.
    virtual void nodeChanged(QRKAbstractItemModel* model, QRKAbstractItemModelNode* node);
    // Writes subject edits to the document; the base does nothing.
    virtual void updateDocument();

protected:
    void setTableModel(QRKTableItemModel* model) { m_tableModel = model; }
    void setObjectTypesModel(QRKObjectTypesTreeItemModel* model) { m_objectTypesModel = model; }
    void setSetsModel(QRKSetsTreeItemModel* model) { m_setsModel = model; }
    void setRegistry(UnitRegistry* registry) { m_registry = registry; }

private:
    QRKTableItemModel* m_tableModel = nullptr;
    QRKObjectTypesTreeItemModel* m_objectTypesModel = nullptr;
    QRKSetsTreeItemModel* m_setsModel = nullptr;
    UnitRegistry* m_registry = nullptr;
    bool m_ignoreTouch = false;
};

} // namespace rkBase
