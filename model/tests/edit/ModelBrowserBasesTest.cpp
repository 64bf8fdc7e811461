#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "model/inc/Z4OAbstractSubject.h"
#include "model/inc/Z4OAbstractTableItemModel.h"

#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

using namespace nquarex::model;

namespace {

class CountingBrowser : public Z4OAbstractModelBrowserData
{
public:
    using Z4OAbstractModelBrowserData::Z4OAbstractModelBrowserData;
    void restart() override { ++restarts; }
    int restarts = 0;
};

class PlainSubject : public Z4OAbstractSubject
{
};

} // namespace

TEST(ModelBrowserBasesTest, AttachingRestartsAndDetachingClearsTheModelsPointer)
{
    Model model;
    {
        CountingBrowser detached(nullptr);
        EXPECT_FALSE(detached.valid());
        EXPECT_EQ(model.modelData(), nullptr);
        detached.setModel(nullptr);
        EXPECT_EQ(detached.restarts, 0);
        detached.setModel(&model);
        EXPECT_TRUE(detached.valid());
        EXPECT_EQ(detached.restarts, 1);
        EXPECT_EQ(model.modelData(), &detached);
        EXPECT_EQ(detached.registry(), &model.attribute_registry());
    }
    EXPECT_EQ(model.modelData(), nullptr);

    CountingBrowser browser;
    Z4OAbstractTableItemModel table(&browser);
    EXPECT_EQ(table.modelData(), &browser);
    Z4OAbstractTableItemModel orphan(nullptr);
    EXPECT_EQ(orphan.modelData(), nullptr);

    PlainSubject subject;
    EXPECT_FALSE(subject.data(0, 0).isValid());
    EXPECT_FALSE(subject.setData(0, QVariant(1), 0));
    EXPECT_TRUE(subject.isSelectable(0));
    EXPECT_TRUE(subject.isCheckable(0));
    EXPECT_FALSE(subject.isSelected());
}
