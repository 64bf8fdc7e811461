// Subjects: node lists, compound check state and selection, leaf subjects,
// the simple subject and the simple folder.

#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKSimpleFolder.h"
#include "base/qt/itemmodels/QRKSimpleSubject.h"

#include <QColor>
#include <QIcon>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::TestSet;
using item_test::TestSubject;

namespace {

TEST(CompoundSubject, CheckStateIsTheChildrensCommonState)
{
    struct Case
    {
        std::vector<int> states;
        Qt::CheckState expected;
    };
    const std::vector<Case> cases = {
        {{}, Qt::Unchecked},
        {{2, 2, 2}, Qt::Checked},
        {{2, 2, 0}, Qt::PartiallyChecked},
        {{0, 0}, Qt::Unchecked},
        {{1}, Qt::PartiallyChecked},
    };
    for (const Case& c : cases) {
        TestSet set(QStringLiteral("set"));
        std::vector<std::unique_ptr<TestSubject>> children;
        for (int state : c.states) {
            children.push_back(std::make_unique<TestSubject>(QStringLiteral("x"), state));
            set.addChild(children.back().get());
        }
        EXPECT_EQ(set.state(), c.expected) << c.states.size() << " children";
    }
}

TEST(CompoundSubject, CheckingTheVisibilityChecksAndTouchesEveryChildThenItself)
{
    TestSet set(QStringLiteral("set"));
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    set.addChild(&a);
    set.addChild(&b);

    EXPECT_TRUE(set.setData(QRKAbstractSubject::VisibilityField, int(Qt::Checked), Qt::CheckStateRole));

    EXPECT_EQ(a.values[QRKAbstractSubject::VisibilityField].toInt(), int(Qt::Checked));
    EXPECT_EQ(b.values[QRKAbstractSubject::VisibilityField].toInt(), int(Qt::Checked));
    // Once by its own edit, once by the compound subject.
    EXPECT_EQ(a.touches, 2);
    EXPECT_EQ(b.touches, 2);
    EXPECT_EQ(set.touches, 1);
    EXPECT_EQ(set.state(), Qt::Checked);
}

TEST(CompoundSubject, OnlyTheVisibilityInTheCheckStateRoleIsTaken)
{
    TestSet set(QStringLiteral("set"));
    TestSubject a(QStringLiteral("a"));
    set.addChild(&a);
    EXPECT_FALSE(set.setData(QRKAbstractSubject::VisibilityField, int(Qt::Checked), Qt::EditRole));
    EXPECT_FALSE(set.setData(QRKAbstractSubject::NameField, QStringLiteral("new"), Qt::EditRole));
    EXPECT_EQ(a.edits, 0);
    EXPECT_EQ(set.touches, 0);
}

TEST(CompoundSubject, SelectedOnlyWhenEveryChildIsAndNeverWhenEmpty)
{
    TestSet set(QStringLiteral("set"));
    EXPECT_FALSE(set.isSelected());
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    set.addChild(&a);
    set.addChild(&b);
    a.selected = true;
    EXPECT_FALSE(set.isSelected());
    set.setSelected(true);
    EXPECT_TRUE(a.selected && b.selected);
    EXPECT_TRUE(set.isSelected());
}

TEST(CompoundSubject, ChildrenIgnoreNullDuplicatesAndAbsentRemovals)
{
    TestSet set(QStringLiteral("set"));
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    set.addChild(nullptr);
    set.addChild(&a);
    set.addChild(&a);
    set.removeChild(&b);
    EXPECT_EQ(set.childCount(), 1);
    EXPECT_EQ(set.child(0), &a);
    EXPECT_EQ(set.child(1), nullptr);
    EXPECT_EQ(set.child(-1), nullptr);
}

TEST(CompoundSubject, LeafSubjectsListASubSetInTheTableBeforeItsMembers)
{
    TestSet set(QStringLiteral("set"));
    TestSet inTable(QStringLiteral("sub in table"), true);
    TestSet hidden(QStringLiteral("sub"), false);
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c")),
        d(QStringLiteral("d"));
    set.addChild(&a);
    set.addChild(&inTable);
    inTable.addChild(&b);
    set.addChild(&hidden);
    hidden.addChild(&c);
    hidden.addChild(&a); // a member of two sets appears twice
    set.addChild(&d);

    const QList<QRKAbstractSubject*> expected = {&a, &inTable, &b, &c, &a, &d};
    EXPECT_EQ(set.leafSubjects(), expected);
}

TEST(Subject, NodeListIgnoresNullAndDuplicates)
{
    TestSubject subject(QStringLiteral("s"));
    QRKAbstractItemModelNode* node = subject.createTreeNode(nullptr);
    subject.addNode(node);
    subject.addNode(nullptr);
    EXPECT_EQ(subject.nodeCount(), 1);
    EXPECT_EQ(subject.node(0), node);
    EXPECT_EQ(subject.node(1), nullptr);
    EXPECT_EQ(subject.node(-1), nullptr);
    subject.destroyNodes();
    EXPECT_EQ(subject.nodeCount(), 0);
}

TEST(Subject, RemovingANodeNotListedLeavesTheNodeAlone)
{
    TestSubject owner(QStringLiteral("owner")), other(QStringLiteral("other"));
    QRKAbstractItemModelNode* node = owner.createTreeNode(nullptr);
    other.removeNode(node);
    EXPECT_EQ(node->subject(), &owner);
    EXPECT_EQ(owner.nodeCount(), 1);
    // Taken off its own subject's list, a node without parent deletes itself.
    owner.removeNode(node);
    EXPECT_EQ(owner.nodeCount(), 0);
}

TEST(Subject, FindsItsNodeByModelAndBelowANodeOfTheSameSubject)
{
    item_test::TestTreeModel first, second;
    first.restart();
    second.restart();
    TestSet set(QStringLiteral("set"));
    TestSubject member(QStringLiteral("member"));

    auto* setInFirst = dynamic_cast<QRKAbstractItemModelCompoundNode*>(set.createTreeNode(&first));
    first.addNode(setInFirst, first.rootNode());
    auto* setInSecond = dynamic_cast<QRKAbstractItemModelCompoundNode*>(set.createTreeNode(&second));
    second.addNode(setInSecond, second.rootNode());
    QRKAbstractItemModelNode* plain = member.createTreeNode(&first);
    first.addNode(plain, first.rootNode());
    QRKAbstractItemModelNode* inSet = member.createTreeNode(&second);
    second.addNode(inSet, setInSecond);

    EXPECT_EQ(member.node(&first), plain);
    EXPECT_EQ(member.node(&second), inSet);
    // The comparison is by subject: a node below another node of the set counts.
    EXPECT_EQ(member.childOfNode(setInFirst), inSet);
    EXPECT_EQ(set.childOfNode(setInFirst), nullptr);
    EXPECT_EQ(member.childOfNode(nullptr), nullptr);
}

TEST(Subject, ClearNodesTakesEveryNodeOutOfItsModel)
{
    item_test::TestTreeModel model;
    model.restart();
    QRKSimpleFolderNode* folder = model.folder(QStringLiteral("folder"), model.rootNode());
    TestSubject subject(QStringLiteral("s"));
    model.addNode(subject.createTreeNode(&model), folder);
    model.addNode(subject.createTreeNode(&model), model.rootNode());
    // A node that was never placed cannot be removed by its model.
    subject.createTreeNode(&model);
    ASSERT_EQ(subject.nodeCount(), 3);

    subject.clearNodes();

    EXPECT_EQ(subject.nodeCount(), 0);
    EXPECT_EQ(folder->childCount(), 0);
    // The emptied folder left the root with the node's removal; a folder
    // node survives that, detached, and is its model's to keep or delete.
    EXPECT_EQ(model.rootNode()->childCount(), 0);
    EXPECT_EQ(folder->parentNode(), nullptr);
    delete folder;
}

TEST(Subject, DestroyNodesKeepsFolderNodes)
{
    item_test::TestTreeModel model;
    QRKSimpleFolderNode folderNode(QStringLiteral("f"), nullptr, &model);
    QRKAbstractSubject* folder = folderNode.subject();
    ASSERT_EQ(folder->nodeCount(), 1);
    folder->destroyNodes();
    EXPECT_EQ(folder->nodeCount(), 0);
    EXPECT_EQ(folderNode.subject(), folder);
}

TEST(Subject, NodesOutliveTheirSubjectWithoutALink)
{
    item_test::TestTreeModel model;
    model.restart();
    QRKAbstractItemModelNode* node = nullptr;
    {
        TestSubject subject(QStringLiteral("s"));
        node = subject.createTreeNode(&model);
        model.addNode(node, model.rootNode());
    }
    EXPECT_EQ(node->subject(), nullptr);
    EXPECT_FALSE(node->data(QRKAbstractSubject::NameField, Qt::DisplayRole).isValid());
    EXPECT_EQ(model.rootNode()->childCount(), 1);
}

TEST(SimpleSubject, AnswersNameColourAndVisibilityByRole)
{
    QRKSimpleSubject subject(QStringLiteral("Top"), QColor(Qt::red), Qt::Checked);
    EXPECT_EQ(subject.data(QRKAbstractSubject::NameField, Qt::DisplayRole).toString(), QStringLiteral("Top"));
    EXPECT_EQ(
        subject.data(QRKAbstractSubject::ColourField, Qt::DisplayRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(subject.data(QRKAbstractSubject::VisibilityField, Qt::DisplayRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(
        subject.data(QRKAbstractSubject::NameField, Qt::DecorationRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(subject.data(QRKAbstractSubject::NameField, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(subject.data(QRKAbstractSubject::IdField, Qt::DisplayRole).isValid());
    EXPECT_FALSE(subject.data(QRKAbstractSubject::NameField, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(subject.setData(QRKAbstractSubject::NameField, QStringLiteral("x"), Qt::EditRole));
    EXPECT_TRUE(subject.isSelectable(QRKAbstractSubject::NameField));
    EXPECT_FALSE(subject.isCheckable(QRKAbstractSubject::VisibilityField));
    subject.setSelected(true);
    EXPECT_TRUE(subject.isSelected());
}

TEST(SimpleFolder, EmptyFolderReportsItsOwnSelectedFlag)
{
    QRKSimpleFolder folder(QStringLiteral("Faults"));
    EXPECT_FALSE(folder.isSelected());
    folder.setSelected(true);
    EXPECT_TRUE(folder.isSelected());
    EXPECT_EQ(
        folder.data(QRKAbstractSubject::VisibilityField, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(
        folder.data(QRKAbstractSubject::NameField, Qt::DisplayRole).toString(), QStringLiteral("Faults"));
    EXPECT_EQ(folder.data(QRKAbstractSubject::NameField, Qt::DecorationRole).userType(), QMetaType::QIcon);
}

TEST(SimpleFolder, NonCheckableFolderIgnoresSelectionAndHidesItsCheckState)
{
    QRKSimpleFolder folder(QStringLiteral("1. Surfaces"));
    TestSubject a(QStringLiteral("a"), Qt::Checked);
    folder.addChild(&a);
    folder.setCheckable(false);

    folder.setSelected(true);
    EXPECT_FALSE(folder.isSelected());
    EXPECT_FALSE(a.selected);
    EXPECT_FALSE(folder.isCheckable(QRKAbstractSubject::VisibilityField));
    EXPECT_FALSE(folder.isSelectable(QRKAbstractSubject::NameField));
    EXPECT_FALSE(folder.data(QRKAbstractSubject::VisibilityField, Qt::CheckStateRole).isValid());
    // Other roles still carry the children's state.
    EXPECT_EQ(folder.data(QRKAbstractSubject::VisibilityField, Qt::DisplayRole).toInt(), int(Qt::Checked));
    // The check box edit still reaches the children.
    EXPECT_TRUE(folder.setData(QRKAbstractSubject::VisibilityField, int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_EQ(a.values[QRKAbstractSubject::VisibilityField].toInt(), int(Qt::Unchecked));
}

TEST(SimpleFolder, SelectingACheckableFolderSelectsItsChildren)
{
    QRKSimpleFolder folder(QStringLiteral("Faults"));
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    folder.addChild(&a);
    folder.addChild(&b);
    folder.setSelected(true);
    EXPECT_TRUE(a.selected && b.selected && folder.isSelected());
    a.selected = false;
    // The folder's own flag, not its children's state.
    EXPECT_TRUE(folder.isSelected());
}

} // namespace
