#pragma once

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"
#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractTreeItemModel.h"
#include "base/qt/itemmodels/QRKSimpleFolderNode.h"

#include <QAbstractItemModelTester>
#include <QMap>
#include <QStringList>

#include <memory>

namespace item_test {

using rkBase::QRKAbstractSubject;

// A leaf subject whose fields are a plain map, counting what happens to it.
class TestSubject : public rkBase::QRKAbstractSubject
{
public:
    explicit TestSubject(const QString& name, int visibility = Qt::Unchecked)
    {
        values[NameField] = name;
        values[VisibilityField] = visibility;
    }

    QVariant data(int field, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return values.value(field);
        case Qt::CheckStateRole:
            return field == VisibilityField || field == NameField ? values.value(VisibilityField)
                                                                  : QVariant();
        case Qt::DecorationRole:
            return values.value(ColourField);
        default:
            return QVariant();
        }
    }
    bool setData(int field, const QVariant& value, int role) override
    {
        ++edits;
        if (!editable)
            return false;
        if (role == Qt::CheckStateRole)
            field = VisibilityField;
        values[field] = value;
        touch();
        return true;
    }
    bool isSelectable(int) const override { return selectable; }
    bool isCheckable(int) const override { return checkable; }
    void setSelected(bool s) override { selected = s; }
    bool isSelected() const override { return selected; }
    bool contextMenu(const QPoint&, rkBase::QRKAbstractItemModelNode*, QWidget*) override
    {
        ++contextMenus;
        return handlesGestures;
    }
    bool doubleClick(QWidget*) override
    {
        ++doubleClicks;
        return handlesGestures;
    }
    bool altClick(QWidget*) override
    {
        ++altClicks;
        return handlesGestures;
    }
    void touch() override
    {
        ++touches;
        QRKAbstractSubject::touch();
    }

    QMap<int, QVariant> values;
    bool editable = true;
    bool selectable = true;
    bool checkable = true;
    bool selected = false;
    bool handlesGestures = false;
    int touches = 0;
    int edits = 0;
    int contextMenus = 0;
    int doubleClicks = 0;
    int altClicks = 0;
};

// A set of subjects; its visibility is its members' common state.
class TestSet : public rkBase::QRKAbstractCompoundSubject
{
public:
    explicit TestSet(const QString& name, bool inTable = false, int sortField = NameField)
        : m_name(name)
    {
        setIncludeInTable(inTable);
        setSortField(sortField);
    }

    QVariant data(int field, int role) const override
    {
        if (field == VisibilityField && role != Qt::DecorationRole)
            return static_cast<int>(checkState());
        if (field == NameField && (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_name;
        return QVariant();
    }
    bool isSelectable(int) const override { return true; }
    bool isCheckable(int) const override { return true; }
    bool shouldBeDeletedWhenEmpty() const override { return deleteWhenEmpty; }
    void touch() override
    {
        ++touches;
        QRKAbstractCompoundSubject::touch();
    }
    Qt::CheckState state() const { return checkState(); }

    bool deleteWhenEmpty = true;
    int touches = 0;

private:
    QString m_name;
};

// A tree model with a root folder and nothing else.
class TestTreeModel : public rkBase::QRKAbstractTreeItemModel
{
public:
    explicit TestTreeModel(rkBase::QRKAbstractModelBrowserData* data = nullptr)
        : QRKAbstractTreeItemModel(data)
    {
    }
    void restart() override
    {
        if (rootNode())
            return;
        beginResetModel();
        auto* root = new rkBase::QRKSimpleFolderNode(QStringLiteral("root"), nullptr, this);
        root->setSortField(QRKAbstractSubject::NoField);
        root->setCheckable(false);
        setRootNode(root);
        endResetModel();
    }
    rkBase::QRKSimpleFolderNode* folder(const QString& name, rkBase::QRKAbstractItemModelNode* parent)
    {
        return createDefaultFolderNode(name, parent);
    }
    using QRKAbstractTreeItemModel::clearEmptyChildren;
};

// Checks a model with Qt's model tester for its whole life and collects what
// the tester reports.
class ModelChecker
{
public:
    explicit ModelChecker(QAbstractItemModel* model);
    ~ModelChecker();
    ModelChecker(const ModelChecker&) = delete;
    ModelChecker& operator=(const ModelChecker&) = delete;

    // Everything the tester reported so far.
    QStringList failures() const;

private:
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// A double click as a user makes it: press, release, double-click, release.
// (Item views only take a double click on the row that was pressed.)
void doubleClick(QWidget* widget, const QPoint& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The display texts of the rows under `parent`, in model order.
QStringList rowTexts(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex());

} // namespace item_test
