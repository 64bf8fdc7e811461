// The model-browser data: restarting, repainting and resetting its three
// models together, and keeping the rows of one subject in step.

#include "base/qt/tests/BrowserTestSupport.h"
#include "base/qt/tests/ItemModelTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::TestBrowserData;
using item_test::TestSubject;

namespace {

TEST(ModelBrowserData, RestartBuildsTheTreesAndListsTheObjectTypesInTheTable)
{
    TestSubject fault(QStringLiteral("Fault"));
    {
        TestBrowserData data;
        EXPECT_EQ(data.tableModel()->columnCount(), 0);
        data.restart();
        EXPECT_EQ(data.objectTypesModel()->rowCount(), 22);
        EXPECT_EQ(data.setsModel()->rowCount(), 6);
        EXPECT_EQ(data.tableModel()->columnCount(), 8);
        EXPECT_EQ(data.tableModel()->treeRootNode(), data.objectTypesModel()->rootNode());

        data.objectTypesModel()->addFault(&fault);
        EXPECT_EQ(data.tableModel()->rowCount(), 0);
        data.restart();
        EXPECT_EQ(data.tableModel()->rowCount(), 1);
        EXPECT_EQ(fault.nodeCount(), 2);
    }
    // The models took their nodes off the subject when they went.
    EXPECT_EQ(fault.nodeCount(), 0);
}

TEST(ModelBrowserData, TouchAndResetReachEveryModel)
{
    TestBrowserData data;
    data.restart();
    TestSubject pin(QStringLiteral("Pin"));
    data.objectTypesModel()->addPin(&pin);
    data.restart();
    QSignalSpy typesChanged(data.objectTypesModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy setsChanged(data.setsModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy tableChanged(data.tableModel(), &QAbstractItemModel::dataChanged);
    data.touch();
    EXPECT_EQ(typesChanged.count(), 1);
    EXPECT_EQ(setsChanged.count(), 1);
    EXPECT_EQ(tableChanged.count(), 1);

    QSignalSpy typesReset(data.objectTypesModel(), &QAbstractItemModel::modelReset);
    QSignalSpy setsReset(data.setsModel(), &QAbstractItemModel::modelReset);
    QSignalSpy tableReset(data.tableModel(), &QAbstractItemModel::modelReset);
    data.touchReset();
    EXPECT_EQ(typesReset.count() + setsReset.count() + tableReset.count(), 3);
    pin.clearNodes();
}

TEST(ModelBrowserData, ANameEditRepaintsTheSubjectsRowsInTheOtherModels)
{
    TestBrowserData data;
    data.restart();
    TestSubject fault(QStringLiteral("Fault"));
    data.objectTypesModel()->addFault(&fault);
    data.tableModel()->addSubject(&fault);
    auto* setsNode = fault.createTreeNode(data.setsModel());
    data.setsModel()->addNode(
        setsNode, const_cast<QRKAbstractItemModelCompoundNode*>(data.setsModel()->setFolder()));

    QSignalSpy setsChanged(data.setsModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy tableChanged(data.tableModel(), &QAbstractItemModel::dataChanged);
    fault.editable = true;
    const QModelIndex folder = data.objectTypesModel()->index(4, 0);
    ASSERT_EQ(folder.data(Qt::EditRole).toString(), QStringLiteral("Faults"));
    const QModelIndex row = data.objectTypesModel()->index(0, 0, folder);
    ASSERT_TRUE(data.objectTypesModel()->setData(row, QStringLiteral("Renamed"), Qt::EditRole));

    EXPECT_EQ(fault.values[QRKAbstractSubject::NameField].toString(), QStringLiteral("Renamed"));
    // Once by the subject's own touch, once more by the data's follow-up.
    EXPECT_EQ(setsChanged.count(), 2);
    EXPECT_EQ(tableChanged.count(), 2);
    fault.clearNodes();
}

// Records the ignore flag while a subject's edit runs.
class FlagWatchingSubject : public TestSubject
{
public:
    FlagWatchingSubject(TestBrowserData* data)
        : TestSubject(QStringLiteral("watch"))
        , m_data(data)
    {
    }
    bool setData(int field, const QVariant& value, int role) override
    {
        flagDuringEdit = m_data->ignoreTouch();
        return TestSubject::setData(field, value, role);
    }
    bool flagDuringEdit = false;

private:
    TestBrowserData* m_data;
};

TEST(ModelBrowserData, AVisibilityEditIsMarkedForTheLengthOfTheEdit)
{
    TestBrowserData data;
    data.restart();
    FlagWatchingSubject subject(&data);
    data.objectTypesModel()->addPin(&subject);
    const QModelIndex row = data.objectTypesModel()->index(0, 0, data.objectTypesModel()->index(6, 0));
    ASSERT_EQ(data.objectTypesModel()->subjectFromIndex(row), &subject);

    ASSERT_TRUE(data.objectTypesModel()->setData(row, int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_TRUE(subject.flagDuringEdit);
    EXPECT_FALSE(data.ignoreTouch());

    subject.editable = false;
    EXPECT_FALSE(data.objectTypesModel()->setData(row, int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_FALSE(data.ignoreTouch());
    ASSERT_TRUE(data.objectTypesModel()->setData(row, QStringLiteral("x"), Qt::EditRole) == false);
    EXPECT_FALSE(subject.flagDuringEdit);
    subject.clearNodes();
}

} // namespace
