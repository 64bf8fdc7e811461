// The abstract item model and the tree item model: indices and nodes, data
// and edits through the subjects, drag data, change notifications, node and
// subject removal with climbing folders, and selections rebuilt from the
// subjects. Every model runs under Qt's model tester.

#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKSubjectListMimeData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::ModelChecker;
using item_test::TestSet;
using item_test::TestSubject;
using item_test::TestTreeModel;

namespace {

class TreeModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.restart();
        checker = std::make_unique<ModelChecker>(&model);
    }
    void TearDown() override
    {
        EXPECT_TRUE(checker->failures().isEmpty()) << checker->failures().join('\n').toStdString();
    }

    QRKAbstractItemModelNode* add(TestSubject& subject, QRKAbstractItemModelCompoundNode* parent)
    {
        QRKAbstractItemModelNode* node = subject.createTreeNode(&model);
        model.addNode(node, parent);
        return node;
    }

    TestTreeModel model;
    std::unique_ptr<ModelChecker> checker;
};

TEST_F(TreeModel, IndicesCarryTheirNodesAndTheRootIsNeverShown)
{
    QRKSimpleFolderNode* folder = nullptr;
    TestSubject a(QStringLiteral("a"));
    folder = model.folder(QStringLiteral("Faults"), nullptr);
    model.addNode(folder, model.rootNode());
    QRKAbstractItemModelNode* node = add(a, folder);

    const QModelIndex folderIndex = model.index(0, 0);
    const QModelIndex nodeIndex = model.index(0, 0, folderIndex);
    EXPECT_EQ(model.nodeFromIndex(folderIndex), folder);
    EXPECT_EQ(model.nodeFromIndex(nodeIndex), node);
    EXPECT_EQ(model.nodeFromIndex(QModelIndex()), model.rootNode());
    EXPECT_EQ(model.indexFromNode(node, 0), nodeIndex);
    EXPECT_FALSE(model.indexFromNode(model.rootNode(), 0).isValid());
    EXPECT_FALSE(model.parent(folderIndex).isValid());
    EXPECT_EQ(model.parent(nodeIndex), folderIndex);
    EXPECT_FALSE(model.index(1, 0).isValid());
    EXPECT_FALSE(model.index(0, 1).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.data(folderIndex, Qt::DisplayRole).toString(), QStringLiteral("Faults (1)"));
    EXPECT_EQ(model.subjectFromIndex(nodeIndex), &a);
}

TEST_F(TreeModel, RolesMapToFieldsAndOthersAnswerNothing)
{
    TestSubject a(QStringLiteral("a"), Qt::Checked);
    a.values[QRKAbstractSubject::ColourField] = QColor(Qt::green);
    a.values[QRKAbstractSubject::IdField] = 7;
    add(a, model.rootNode());
    const QModelIndex index = model.index(0, 0);
    EXPECT_EQ(index.data(Qt::DisplayRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(index.data(Qt::DecorationRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(index.data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.fieldFromIndex(index, Qt::ToolTipRole), QRKAbstractSubject::NoField);
    EXPECT_FALSE(model.setData(index, QStringLiteral("x"), Qt::ToolTipRole));
    EXPECT_EQ(a.edits, 0);
}

TEST_F(TreeModel, AddingANodeTwiceAnnouncesNothing)
{
    TestSubject a(QStringLiteral("a"));
    QRKAbstractItemModelNode* node = add(a, model.rootNode());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    EXPECT_FALSE(model.addNode(node, model.rootNode()));
    EXPECT_FALSE(model.insertNode(node, model.rootNode(), 0));
    EXPECT_EQ(inserted.count(), 0);

    TestSubject b(QStringLiteral("b"));
    EXPECT_TRUE(model.insertNode(b.createTreeNode(&model), model.rootNode(), 0));
    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"b", "a"}));
}

TEST_F(TreeModel, RemovingNoRowsChangesNothing)
{
    TestSubject a(QStringLiteral("a"));
    add(a, model.rootNode());
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    EXPECT_FALSE(model.removeRows(0, 0));
    EXPECT_FALSE(model.removeRows(0, 1, model.index(0, 0))); // a leaf has no rows
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(TreeModel, RemovingTheOnlyObjectTakesItsFolderAlongAndTheFolderCanComeBack)
{
    QRKSimpleFolderNode* folder = model.folder(QStringLiteral("Faults"), nullptr);
    QRKSimpleFolderNode* other = model.folder(QStringLiteral("Pins"), nullptr);
    model.addNode(folder, model.rootNode());
    model.addNode(other, model.rootNode());
    TestSubject fault(QStringLiteral("Fault 1")), pin(QStringLiteral("Pin"));
    QRKAbstractItemModelNode* node = add(fault, folder);
    add(pin, other);

    EXPECT_TRUE(model.removeNode(node));
    EXPECT_EQ(fault.nodeCount(), 0);
    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"Pins (1)"}));
    EXPECT_EQ(folder->parentNode(), nullptr);

    model.addNode(folder, model.rootNode());
    add(fault, folder);
    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"Pins (1)", "Faults (1)"}));
}

TEST_F(TreeModel, ASetThatStaysWhenEmptyKeepsItsRow)
{
    TestSet set(QStringLiteral("set"));
    set.deleteWhenEmpty = false;
    auto* setNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(set.createTreeNode(&model));
    model.addNode(setNode, model.rootNode());
    TestSubject member(QStringLiteral("m"));
    QRKAbstractItemModelNode* node = add(member, setNode);
    EXPECT_TRUE(model.removeNode(node));
    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"set"}));
    set.clearNodes();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TreeModel, RemovingAFolderRemovesItsContentsFirst)
{
    QRKSimpleFolderNode* folder = model.folder(QStringLiteral("Faults"), nullptr);
    model.addNode(folder, model.rootNode());
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    add(a, folder);
    add(b, folder);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The last child's removal climbs back to the folder and ends there.
    EXPECT_TRUE(model.removeNode(folder));
    EXPECT_EQ(removed.count(), 3);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(a.nodeCount() + b.nodeCount(), 0);
    delete folder;
}

TEST_F(TreeModel, RemoveSubjectRemovesOnlyItsRowsInThisModel)
{
    TestTreeModel other;
    other.restart();
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    add(a, model.rootNode());
    add(b, model.rootNode());
    add(a, model.rootNode()); // a second node of the same subject
    other.addNode(a.createTreeNode(&other), other.rootNode());

    model.removeSubject(&a);

    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"b"}));
    EXPECT_EQ(a.nodeCount(), 1);
    EXPECT_EQ(a.node(0)->model(), &other);
    a.clearNodes();
}

TEST_F(TreeModel, ClearNodesRemovesGrandchildrenBeforeChildren)
{
    QRKSimpleFolderNode* top = model.folder(QStringLiteral("top"), nullptr);
    model.addNode(top, model.rootNode());
    QRKSimpleFolderNode* sub = model.folder(QStringLiteral("sub"), nullptr);
    model.addNode(sub, top);
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    add(a, sub);
    add(b, top);

    std::vector<std::pair<QString, int>> removals;
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved,
        [&](const QModelIndex& parent, int first, int last) {
            removals.emplace_back(parent.data(Qt::EditRole).toString(), last - first + 1);
        });
    EXPECT_TRUE(model.clearNodes(top));
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[0], std::make_pair(QStringLiteral("sub"), 1));
    EXPECT_EQ(removals[1], std::make_pair(QStringLiteral("top"), 2));
    EXPECT_EQ(top->childCount(), 0);
    EXPECT_EQ(model.rowCount(), 1);
    delete sub;
    EXPECT_TRUE(model.clearNodes(nullptr));
}

TEST_F(TreeModel, ReplaceNodesAndClearEmptyChildrenKeepFolderNodes)
{
    QRKSimpleFolderNode* full = model.folder(QStringLiteral("full"), nullptr);
    QRKSimpleFolderNode* empty = model.folder(QStringLiteral("empty"), nullptr);
    QRKSimpleFolderNode* top = model.folder(QStringLiteral("top"), nullptr);
    model.addNode(top, model.rootNode());
    model.addNode(empty, top);
    model.addNode(full, top);
    TestSubject a(QStringLiteral("a"));
    add(a, full);

    EXPECT_FALSE(model.clearEmptyChildren(model.rootNode())); // the root has no index
    EXPECT_TRUE(model.clearEmptyChildren(top));
    EXPECT_EQ(item_test::rowTexts(&model, model.index(0, 0)), (QStringList {"full (1)"}));
    EXPECT_FALSE(model.clearEmptyChildren(top));

    EXPECT_TRUE(model.replaceNodes(top, {empty, full, empty}));
    EXPECT_EQ(item_test::rowTexts(&model, model.index(0, 0)), (QStringList {"empty", "full (1)"}));
}

TEST_F(TreeModel, TouchRepaintsTheRowAndTheRootsChildren)
{
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    add(a, model.rootNode());
    add(b, model.rootNode());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    b.touch();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(1, 0));
    model.touch();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(changed.at(1).at(1).value<QModelIndex>(), model.index(1, 0));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.touchReset();
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(TreeModel, DragDataHoldsEachSubjectOnce)
{
    TestSubject top(QStringLiteral("Top")), base(QStringLiteral("Base"));
    add(top, model.rootNode());
    add(base, model.rootNode());
    add(top, model.rootNode());
    std::unique_ptr<QMimeData> mime(
        model.mimeData({model.index(0, 0), model.index(1, 0), model.index(2, 0), QModelIndex()}));
    auto* subjects = qobject_cast<QRKSubjectListMimeData*>(mime.get());
    ASSERT_NE(subjects, nullptr);
    EXPECT_EQ(subjects->subjects(), (QList<QRKAbstractSubject*> {&top, &base}));
    EXPECT_EQ(subjects->parent(), &model);
    EXPECT_EQ(model.mimeTypes(), QRKSubjectListMimeData::applicationSubjectFormats());
    EXPECT_EQ(model.subjectsFromIndexes({model.index(2, 0), model.index(0, 0), model.index(1, 0)}),
        (QList<QRKAbstractSubject*> {&top, &base}));
}

TEST_F(TreeModel, SelectionFromSubjectsRunsOverRowsThatAreNotSelectable)
{
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c")),
        d(QStringLiteral("d"));
    for (TestSubject* s : {&a, &b, &c, &d})
        add(*s, model.rootNode());
    a.selected = true;
    b.selectable = false;
    c.selected = true;

    QItemSelection selection = model.getSelectionFromSubjects(QModelIndex());
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection.at(0).top(), 0);
    EXPECT_EQ(selection.at(0).bottom(), 2);

    // A selected child inside a folder joins the selection of its own level.
    QRKSimpleFolderNode* folder = model.folder(QStringLiteral("f"), nullptr);
    model.addNode(folder, model.rootNode());
    TestSubject inner(QStringLiteral("inner"));
    add(inner, folder);
    inner.selected = true;
    selection = model.getSelectionFromSubjects(QModelIndex());
    EXPECT_TRUE(selection.contains(model.index(0, 0, model.index(4, 0))));
    EXPECT_FALSE(selection.contains(model.index(4, 0)));
}

} // namespace
