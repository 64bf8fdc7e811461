// The object-types and sets tree models: their fixed folders, the add
// operations that put emptied folders back, restarts, and the age order of
// horizons.

#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"
#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::ModelChecker;
using item_test::TestSet;
using item_test::TestSubject;

namespace {

const QStringList objectTypeFolders = {"Mesh Surfaces", "Grid Surfaces", "Guide Lines", "Polylines", "Faults",
    "Trace Lines", "Pins", "Posts", "Polygons", "TetraVolumes", "GeoCellular Volumes", "Point Clouds",
    "Dip Data", "Wells", "Wells (Projected)", "Wells (Pseudo)", "Labels", "Stratigraphic Columns", "Images",
    "osgEarth Layers", "3DQuarex Fracture Sets", "4DQuarex Fracture Sets"};

class ObjectTypesModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        checker = std::make_unique<ModelChecker>(&model);
        model.restart();
    }
    void TearDown() override
    {
        EXPECT_TRUE(checker->failures().isEmpty()) << checker->failures().join('\n').toStdString();
    }

    // The root row of a folder; -1 when it is not in the root.
    int rootRow(const QRKAbstractItemModelCompoundNode* folder) const
    {
        return model.rootNode()->childIndex(folder);
    }

    QRKObjectTypesTreeItemModel model {nullptr};
    std::unique_ptr<ModelChecker> checker;
};

TEST_F(ObjectTypesModel, RestartMakesTheFoldersInOrderDisabledAndWithoutCounts)
{
    EXPECT_EQ(item_test::rowTexts(&model), objectTypeFolders);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex folder = model.index(row, 0);
        EXPECT_FALSE(model.flags(folder).testFlag(Qt::ItemIsEnabled)) << row;
        EXPECT_TRUE(model.flags(folder).testFlag(Qt::ItemIsUserCheckable)) << row;
    }
    const QRKAbstractItemModelCompoundNode* root = model.rootNode();
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.restart();
    EXPECT_EQ(model.rootNode(), root);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.rowCount(), objectTypeFolders.size());
}

TEST_F(ObjectTypesModel, AddOperationsPlaceObjectsInTheirFolders)
{
    struct Kind
    {
        QRKAbstractItemModelNode* (QRKObjectTypesTreeItemModel::*add)(QRKAbstractSubject*);
        const char* folder;
    };
    const Kind kinds[] = {
        {&QRKObjectTypesTreeItemModel::addPin, "Pins"},
        {&QRKObjectTypesTreeItemModel::addPost, "Posts"},
        {&QRKObjectTypesTreeItemModel::addLine, "Polylines"},
        {&QRKObjectTypesTreeItemModel::addTraceLine, "Trace Lines"},
        {&QRKObjectTypesTreeItemModel::addGuideLine, "Guide Lines"},
        {&QRKObjectTypesTreeItemModel::addFault, "Faults"},
        {&QRKObjectTypesTreeItemModel::addPolygon, "Polygons"},
        {&QRKObjectTypesTreeItemModel::addImage, "Images"},
        {&QRKObjectTypesTreeItemModel::addLabel, "Labels"},
        {&QRKObjectTypesTreeItemModel::addWell, "Wells"},
        {&QRKObjectTypesTreeItemModel::addProjectedWell, "Wells (Projected)"},
        {&QRKObjectTypesTreeItemModel::addPseudoWell, "Wells (Pseudo)"},
        {&QRKObjectTypesTreeItemModel::addMeshSurface, "Mesh Surfaces"},
        {&QRKObjectTypesTreeItemModel::addGrid2, "Grid Surfaces"},
        {&QRKObjectTypesTreeItemModel::addTetraVolume, "TetraVolumes"},
        {&QRKObjectTypesTreeItemModel::addGeoCellularGrid, "GeoCellular Volumes"},
        {&QRKObjectTypesTreeItemModel::add3DQuarexFractureSet, "3DQuarex Fracture Sets"},
        {&QRKObjectTypesTreeItemModel::add4DQuarexFractureSet, "4DQuarex Fracture Sets"},
        {&QRKObjectTypesTreeItemModel::addPointCloud, "Point Clouds"},
        {&QRKObjectTypesTreeItemModel::addDipData, "Dip Data"},
        {&QRKObjectTypesTreeItemModel::addOSGEarthLayer, "osgEarth Layers"},
    };
    std::vector<std::unique_ptr<TestSubject>> subjects;
    for (const Kind& kind : kinds) {
        subjects.push_back(
            std::make_unique<TestSubject>(QString::fromLatin1(kind.folder) + QStringLiteral(" object")));
        QRKAbstractItemModelNode* node = (model.*kind.add)(subjects.back().get());
        ASSERT_NE(node, nullptr) << kind.folder;
        auto* folder = dynamic_cast<QRKAbstractItemModelCompoundNode*>(node->parentNode());
        ASSERT_NE(folder, nullptr) << kind.folder;
        EXPECT_EQ(folder->data(QRKAbstractSubject::NameField, Qt::EditRole).toString(),
            QString::fromLatin1(kind.folder));
    }
    EXPECT_EQ(model.addPin(static_cast<QRKAbstractSubject*>(nullptr)), nullptr);
    for (auto& subject : subjects)
        subject->clearNodes();
}

TEST_F(ObjectTypesModel, AFaultBringsItsFolderBackAsTheLastRowAndRepaintsIt)
{
    TestSubject fault(QStringLiteral("Fault 1"));
    QRKAbstractItemModelNode* node = model.addFault(&fault);
    model.removeNode(node);
    ASSERT_EQ(rootRow(model.faultFolder()), -1);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.addFault(&fault);
    EXPECT_EQ(rootRow(model.faultFolder()), model.rowCount() - 1);
    EXPECT_EQ(model.index(model.rowCount() - 1, 0).data().toString(), QStringLiteral("Faults (1)"));
    bool folderRepainted = false;
    for (const QList<QVariant>& args : changed)
        folderRepainted |= args.at(0).value<QModelIndex>() == model.index(model.rowCount() - 1, 0);
    EXPECT_TRUE(folderRepainted);

    // A pin brings its folder back without repainting it.
    TestSubject pin(QStringLiteral("Pin"));
    model.removeNode(model.addPin(&pin));
    changed.clear();
    model.addPin(&pin);
    EXPECT_EQ(rootRow(model.pinFolder()), model.rowCount() - 1);
    for (const QList<QVariant>& args : changed)
        EXPECT_NE(args.at(0).value<QModelIndex>(), model.index(model.rowCount() - 1, 0));
    fault.clearNodes();
    pin.clearNodes();
}

TEST_F(ObjectTypesModel, AddingANodeAlreadyInItsFolderChangesNothing)
{
    TestSubject pin(QStringLiteral("Pin"));
    QRKAbstractItemModelNode* node = model.addPin(&pin);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addPin(node);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.pinFolder()->childCount(), 1);
    pin.clearNodes();
}

TEST_F(ObjectTypesModel, ClearEmptyChildrenDropsTheEmptyFolders)
{
    TestSubject well(QStringLiteral("W1"));
    model.addWell(&well);
    EXPECT_TRUE(model.clearEmptyChildren());
    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"Wells (1)"}));
    EXPECT_FALSE(model.clearEmptyChildren());
    TestSubject fault(QStringLiteral("F"));
    model.addFault(&fault);
    EXPECT_EQ(item_test::rowTexts(&model), (QStringList {"Wells (1)", "Faults (1)"}));
    well.clearNodes();
    fault.clearNodes();
}

class SetsModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        checker = std::make_unique<ModelChecker>(&model);
        model.restart();
    }
    void TearDown() override
    {
        EXPECT_TRUE(checker->failures().isEmpty()) << checker->failures().join('\n').toStdString();
    }

    QRKSetsTreeItemModel model {nullptr};
    std::unique_ptr<ModelChecker> checker;
};

TEST_F(SetsModel, RestartMakesSixExpandedFoldersWithoutCheckBoxes)
{
    EXPECT_EQ(item_test::rowTexts(&model),
        (QStringList {
            "1. Surfaces", "2. Horizons", "3. Sections", "4. Fault Blocks", "5. Fracture Sets", "6. Sets"}));
    for (int row = 0; row < model.rowCount(); ++row) {
        auto* folder
            = dynamic_cast<QRKAbstractItemModelCompoundNode*>(model.nodeFromIndex(model.index(row, 0)));
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(folder->expanded());
        EXPECT_FALSE(model.index(row, 0).data(Qt::CheckStateRole).isValid());
    }
    EXPECT_EQ(model.horizonFolder()->sortField(), QRKAbstractSubject::AgeField);
    EXPECT_EQ(model.surfaceFolder()->sortField(), QRKAbstractSubject::NameField);
}

TEST_F(SetsModel, SecondRestartEmptiesTheSetsButKeepsTheirRows)
{
    TestSet horizon(QStringLiteral("Top"));
    horizon.deleteWhenEmpty = false;
    auto* setNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(model.addHorizon(&horizon));
    ASSERT_NE(setNode, nullptr);
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    model.addNode(a.createTreeNode(&model), setNode);
    model.addNode(b.createTreeNode(&model), setNode);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.restart();

    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(setNode->childCount(), 0);
    EXPECT_EQ(model.horizonFolder()->childCount(), 1);
    EXPECT_EQ(a.nodeCount() + b.nodeCount(), 0);
    horizon.clearNodes();
}

TEST_F(SetsModel, HorizonsSortByAgeWithMissingAgesLast)
{
    std::vector<std::unique_ptr<TestSubject>> horizons;
    for (const auto& [name, age] :
        std::vector<std::pair<QString, QVariant>> {{"Ten", 10.0}, {"None", QVariant()}, {"Five", 5.0}}) {
        horizons.push_back(std::make_unique<TestSubject>(name));
        if (age.isValid())
            horizons.back()->values[QRKAbstractSubject::AgeField] = age;
        model.addHorizon(horizons.back().get());
    }
    // The folder orders its rows by age (field -99 stands for its own field).
    const QRKAbstractItemModelCompoundNode* folder = model.horizonFolder();
    QList<int> rows = {0, 1, 2};
    std::stable_sort(rows.begin(), rows.end(),
        [&](int a, int b) { return folder->lessThan(a, b, QRKAbstractSubject::NoField); });
    QStringList names;
    for (int row : rows)
        names.append(folder->child(row)->data(QRKAbstractSubject::NameField, Qt::EditRole).toString());
    EXPECT_EQ(names, (QStringList {"Five", "Ten", "None"}));
    for (auto& horizon : horizons)
        horizon->clearNodes();
}

} // namespace
