// Item-model nodes: links and ownership, flags and data through the subject,
// folder nodes, aggregated check state, natural order and node ordering.

#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKSimpleFolder.h"

#include <QColor>

#include <gtest/gtest.h>

#include <limits>

using namespace rkBase;
using item_test::TestSet;
using item_test::TestSubject;

namespace {

// A node without a subject that counts its deletions.
class CountedNode : public QRKAbstractItemModelNode
{
public:
    CountedNode(QRKAbstractItemModelNode* parent, int* deleted)
        : QRKAbstractItemModelNode(nullptr, parent, nullptr)
        , m_deleted(deleted)
    {
    }
    ~CountedNode() override { ++*m_deleted; }

private:
    int* m_deleted;
};

TEST(ItemModelNode, ClearingTheParentDeletesOnlyANodeWithoutSubject)
{
    int deleted = 0;
    QRKAbstractItemModelCompoundNode parent(nullptr, nullptr, nullptr);
    auto* orphan = new CountedNode(&parent, &deleted);
    ASSERT_EQ(parent.childIndex(orphan), 0);
    parent.removeChild(orphan);
    EXPECT_EQ(deleted, 1);

    TestSubject subject(QStringLiteral("s"));
    QRKAbstractItemModelNode* node = subject.createTreeNode(nullptr);
    parent.addChild(node);
    EXPECT_EQ(node->parentNode(), &parent);
    parent.removeChild(node);
    EXPECT_EQ(node->parentNode(), nullptr);
    EXPECT_EQ(node->subject(), &subject); // detached, still alive
    subject.destroyNodes();
}

TEST(ItemModelNode, ChildOperationsIgnoreNullDuplicatesAndBadRows)
{
    QRKAbstractItemModelCompoundNode parent(nullptr, nullptr, nullptr);
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
    QRKAbstractItemModelNode* na = a.createTreeNode(nullptr);
    QRKAbstractItemModelNode* nb = b.createTreeNode(nullptr);
    QRKAbstractItemModelNode* nc = c.createTreeNode(nullptr);
    parent.addChild(nullptr);
    parent.addChild(na);
    parent.addChild(na);
    parent.insertChild(nb, 0);
    parent.insertChild(nc, 99); // beyond the children: appended
    parent.removeChild(nullptr);
    EXPECT_EQ(parent.children(), (QList<QRKAbstractItemModelNode*> {nb, na, nc}));
    EXPECT_EQ(parent.child(3), nullptr);
    EXPECT_EQ(parent.child(-1), nullptr);
    EXPECT_EQ(parent.childFromSubject(&c), nc);
    EXPECT_EQ(parent.childFromSubject(nullptr), nullptr);
    EXPECT_EQ(parent.childIndex(nullptr), -1);
    // Children with subjects are detached, not deleted, with their parent.
}

TEST(ItemModelNode, WithoutSubjectAnswersNothing)
{
    QRKAbstractItemModelNode* node = new QRKAbstractItemModelNode(nullptr, nullptr, nullptr);
    EXPECT_FALSE(node->data(QRKAbstractSubject::NameField, Qt::DisplayRole).isValid());
    EXPECT_FALSE(node->setData(QRKAbstractSubject::NameField, QStringLiteral("x"), Qt::EditRole));
    EXPECT_FALSE(node->doubleClick(nullptr));
    EXPECT_FALSE(node->altClick(nullptr));
    EXPECT_FALSE(node->contextMenu(QPoint(), nullptr));
    EXPECT_TRUE(node->flags(QRKAbstractSubject::NameField).testFlag(Qt::ItemIsUserCheckable));
    delete node;
}

TEST(ItemModelNode, FlagsAndGesturesComeFromTheSubject)
{
    TestSubject subject(QStringLiteral("s"));
    QRKAbstractItemModelNode* node = subject.createTreeNode(nullptr);
    subject.checkable = false;
    EXPECT_EQ(node->flags(QRKAbstractSubject::NameField),
        Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    subject.checkable = true;
    EXPECT_TRUE(node->flags(QRKAbstractSubject::NameField).testFlag(Qt::ItemIsUserCheckable));

    EXPECT_FALSE(node->doubleClick(nullptr));
    subject.handlesGestures = true;
    EXPECT_TRUE(node->doubleClick(nullptr));
    EXPECT_TRUE(node->altClick(nullptr));
    EXPECT_TRUE(node->contextMenu(QPoint(), nullptr));
    EXPECT_EQ(subject.doubleClicks, 2);
    EXPECT_FALSE(node->filterTable(nullptr));
    subject.destroyNodes();
}

TEST(CompoundNode, NameCarriesTheChildCountButTheEditTextDoesNot)
{
    TestSet set(QStringLiteral("Faults"));
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(set.createTreeNode(nullptr));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(
        node->data(QRKAbstractSubject::NameField, Qt::DisplayRole).toString(), QStringLiteral("Faults"));
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
    for (TestSubject* s : {&a, &b, &c})
        node->addChild(s->createTreeNode(nullptr));
    EXPECT_EQ(
        node->data(QRKAbstractSubject::NameField, Qt::DisplayRole).toString(), QStringLiteral("Faults (3)"));
    EXPECT_EQ(node->data(QRKAbstractSubject::NameField, Qt::EditRole).toString(), QStringLiteral("Faults"));
    node->clearChildren();
    for (TestSubject* s : {&a, &b, &c})
        s->destroyNodes();
    set.destroyNodes();
}

TEST(CompoundNode, TakesTheSortFieldOfItsCompoundSubject)
{
    TestSet horizons(QStringLiteral("horizons"), false, QRKAbstractSubject::AgeField);
    auto* node = dynamic_cast<QRKAbstractItemModelCompoundNode*>(horizons.createTreeNode(nullptr));
    EXPECT_EQ(node->sortField(), QRKAbstractSubject::AgeField);
    QRKAbstractItemModelCompoundNode plain(nullptr, nullptr, nullptr);
    EXPECT_EQ(plain.sortField(), QRKAbstractSubject::NameField);
    horizons.destroyNodes();
}

TEST(CompoundNode, CheckStateSkipsUncheckableChildrenAndEmptyCompounds)
{
    item_test::TestTreeModel model;
    model.restart();
    QRKSimpleFolderNode* folder = model.folder(QStringLiteral("f"), model.rootNode());
    TestSubject on(QStringLiteral("on"), Qt::Checked), off(QStringLiteral("off"), Qt::Unchecked);
    model.addNode(on.createTreeNode(&model), folder);
    auto visibility
        = [&]() { return folder->data(QRKAbstractSubject::VisibilityField, Qt::CheckStateRole).toInt(); };
    EXPECT_EQ(visibility(), int(Qt::Checked));

    model.addNode(off.createTreeNode(&model), folder);
    EXPECT_EQ(visibility(), int(Qt::PartiallyChecked));

    off.checkable = false; // does not count
    EXPECT_EQ(visibility(), int(Qt::Checked));

    model.folder(QStringLiteral("empty sub-folder"), folder); // does not count either
    EXPECT_EQ(visibility(), int(Qt::Checked));
}

TEST(SimpleFolderNode, EmptyFolderIsDisabledAndCountlessUntilAChildArrives)
{
    item_test::TestTreeModel model;
    model.restart();
    QRKSimpleFolderNode* folder = model.folder(QStringLiteral("Faults"), model.rootNode());
    const int name = QRKAbstractSubject::NameField;
    EXPECT_EQ(folder->data(name, Qt::DisplayRole).toString(), QStringLiteral("Faults"));
    EXPECT_FALSE(folder->flags(name).testFlag(Qt::ItemIsEnabled));
    EXPECT_FALSE(folder->flags(name).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(folder->flags(name).testFlag(Qt::ItemIsDropEnabled));

    TestSubject fault(QStringLiteral("Fault 1"));
    model.addNode(fault.createTreeNode(&model), folder);
    EXPECT_EQ(folder->data(name, Qt::DisplayRole).toString(), QStringLiteral("Faults (1)"));
    EXPECT_TRUE(folder->flags(name).testFlag(Qt::ItemIsEnabled));
    EXPECT_TRUE(folder->flags(name).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(folder->flags(name).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(folder->data(name, Qt::DecorationRole).userType(), QMetaType::QIcon);
}

TEST(SimpleFolderNode, FolderSubjectsFollowTheFolderTree)
{
    item_test::TestTreeModel model;
    model.restart();
    QRKSimpleFolderNode* outer = model.folder(QStringLiteral("outer"), model.rootNode());
    QRKSimpleFolderNode* inner = model.folder(QStringLiteral("inner"), outer);
    TestSubject leaf(QStringLiteral("leaf"));
    model.addNode(leaf.createTreeNode(&model), inner);

    QRKSimpleFolder* outerFolder = outer->folder();
    QRKSimpleFolder* innerFolder = inner->folder();
    EXPECT_EQ(outerFolder->children(), (QList<QRKAbstractSubject*> {innerFolder}));
    EXPECT_EQ(innerFolder->children(), (QList<QRKAbstractSubject*> {&leaf}));
    // The root's folder lists the outer folder too.
    EXPECT_TRUE(
        dynamic_cast<QRKSimpleFolder*>(model.rootNode()->subject())->children().contains(outerFolder));

    // Selecting the outer folder selects down to the leaf.
    outerFolder->setSelected(true);
    EXPECT_TRUE(leaf.selected);

    inner->removeChild(inner->child(0));
    EXPECT_TRUE(innerFolder->children().isEmpty());
    leaf.destroyNodes();
}

TEST(SimpleFolderNode, KeepsItsSubjectWhenTakenOffTheList)
{
    QRKSimpleFolderNode* folder = new QRKSimpleFolderNode(QStringLiteral("f"), nullptr, nullptr);
    QRKAbstractSubject* subject = folder->subject();
    subject->removeNode(folder); // would delete any other parentless node
    EXPECT_EQ(folder->subject(), subject);
    folder->setSubject(nullptr);
    EXPECT_EQ(folder->subject(), subject);
    folder->setName(QStringLiteral("renamed"));
    EXPECT_EQ(
        folder->data(QRKAbstractSubject::NameField, Qt::EditRole).toString(), QStringLiteral("renamed"));
    delete folder; // deletes its subject too
}

TEST(NaturalCompare, OrdersNumbersByValueAndFractionsDigitByDigit)
{
    auto sign = [](const QString& a, const QString& b) {
        const int c = QRKAbstractItemModelNode::naturalCompare(a, b, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"Layer 2", "Layer 10", -1}, {"Layer 10", "Layer 2", 1}, {"B2", "b10", -1}, {"b10", "B10", 0},
        {"a.05", "a.5", -1}, {"a.5", "a.05", 1}, {"Fault", "Fault 1", -1}, {"x12y", "x12z", -1},
        {"x010", "x010", 0}, {"abc", "abd", -1}, {"", "a", -1}, {"a", "", 1},
        {"a-1", "a 1", 1}, // punctuation compared by code: '-' (45) after ' ' (32)
        {"\xEF\xBF\xBC", "a", 1}, // object replacement character sorts last
        {"a", "\xEF\xBF\xBD", -1}, // so does the replacement character
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.expected) << c.a << " vs " << c.b;
    const QString same = QStringLiteral("shared");
    EXPECT_EQ(QRKAbstractItemModelNode::naturalCompare(same, same, Qt::CaseSensitive), 0);
    EXPECT_NE(QRKAbstractItemModelNode::naturalCompare(
                  QStringLiteral("b10"), QStringLiteral("B10"), Qt::CaseSensitive),
        0);
}

// Nodes of named subjects with optional ages, orders and identifiers.
struct Row
{
    const char* name;
    QVariant age;
    QVariant order;
    QVariant id;
};

class NodeOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.restart();
        parent = model.folder(QStringLiteral("parent"), model.rootNode());
    }

    void add(const Row& row)
    {
        auto subject = std::make_unique<TestSubject>(QString::fromUtf8(row.name));
        if (row.age.isValid())
            subject->values[QRKAbstractSubject::AgeField] = row.age;
        if (row.order.isValid())
            subject->values[QRKAbstractSubject::StratigraphicOrderField] = row.order;
        if (row.id.isValid())
            subject->values[QRKAbstractSubject::SortIdField] = row.id;
        model.addNode(subject->createTreeNode(&model), parent);
        subjects.push_back(std::move(subject));
    }

    // The names in the order that lessThan gives.
    QStringList sorted(int field)
    {
        QList<int> rows;
        for (int i = 0; i < parent->childCount(); ++i)
            rows.append(i);
        std::stable_sort(
            rows.begin(), rows.end(), [&](int a, int b) { return parent->lessThan(a, b, field); });
        QStringList names;
        for (int row : rows)
            names.append(parent->child(row)->data(QRKAbstractSubject::NameField, Qt::EditRole).toString());
        return names;
    }

    item_test::TestTreeModel model;
    QRKSimpleFolderNode* parent = nullptr;
    std::vector<std::unique_ptr<TestSubject>> subjects;
};

TEST_F(NodeOrder, NamesSortNaturallyAndTiesFallToTheIdentifier)
{
    add({"b10", {}, {}, 2});
    add({"B10", {}, {}, 1});
    add({"B2", {}, {}, 3});
    EXPECT_EQ(sorted(QRKAbstractSubject::NameField), (QStringList {"B2", "B10", "b10"}));
}

TEST_F(NodeOrder, MissingValuesSortAfterPresentOnes)
{
    add({"none", {}, {}, {}});
    add({"ten", 10.0, {}, {}});
    add({"five", 5.0, {}, {}});
    EXPECT_EQ(sorted(QRKAbstractSubject::AgeField), (QStringList {"five", "ten", "none"}));
}

TEST_F(NodeOrder, EqualAgesGoByNameMissingAgesByStratigraphicOrderThenName)
{
    add({"Zeta", 7.0, {}, {}});
    add({"Alpha", 7.0, {}, {}});
    add({"Second", {}, 2, {}});
    add({"First", {}, 1, {}});
    add({"Nameless order B", {}, {}, {}});
    add({"Nameless order A", {}, {}, {}});
    EXPECT_EQ(sorted(QRKAbstractSubject::AgeField),
        (QStringList {"Alpha", "Zeta", "First", "Second", "Nameless order A", "Nameless order B"}));
}

TEST_F(NodeOrder, ValueTypesCompareByTheirOwnRules)
{
    const int field = 42;
    auto value = [&](const char* name, const QVariant& v) {
        add({name, {}, {}, {}});
        subjects.back()->values[field] = v;
    };
    value("int 3", 3);
    value("int -1", -1);
    value("int 20", 20);
    EXPECT_EQ(sorted(field), (QStringList {"int -1", "int 3", "int 20"}));

    subjects.clear();
    parent->clearChildren();
    value("big", QVariant::fromValue<qulonglong>(std::numeric_limits<qulonglong>::max()));
    value("small", QVariant::fromValue<qulonglong>(1));
    EXPECT_EQ(sorted(field), (QStringList {"small", "big"}));

    subjects.clear();
    parent->clearChildren();
    value("blue", QColor(0, 0, 255));
    value("red", QColor(255, 0, 0));
    value("green", QColor(0, 255, 0));
    EXPECT_EQ(sorted(field), (QStringList {"blue", "green", "red"}));
}

TEST_F(NodeOrder, NotANumberNeverOrdersBefore)
{
    add({"nan", std::numeric_limits<double>::quiet_NaN(), {}, {}});
    add({"one", 1.0, {}, {}});
    const QRKAbstractItemModelNode* nan = parent->child(0);
    const QRKAbstractItemModelNode* one = parent->child(1);
    EXPECT_FALSE(nan->lessThan(one, QRKAbstractSubject::AgeField));
    EXPECT_FALSE(one->lessThan(nan, QRKAbstractSubject::AgeField));
}

TEST_F(NodeOrder, SortFieldOfNoneKeepsTheInsertionOrder)
{
    add({"c", {}, {}, {}});
    add({"a", {}, {}, {}});
    add({"b", {}, {}, {}});
    parent->setSortField(QRKAbstractSubject::NoField);
    EXPECT_EQ(sorted(QRKAbstractSubject::NoField), (QStringList {"c", "a", "b"}));
    parent->setSortField(QRKAbstractSubject::NameField);
    EXPECT_EQ(sorted(QRKAbstractSubject::NoField), (QStringList {"a", "b", "c"}));
    EXPECT_FALSE(parent->lessThan(0, 7, QRKAbstractSubject::NameField));
}

} // namespace
