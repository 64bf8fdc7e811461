#include "model/attribute/AttributeVisitor.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"
#include "model/tests/AttributeTestKinds.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using attr_test::TestReal;
using attr_test::TestRealContainer;
using attr_test::TestTextContainer;
using nquarex::model::Attribute;

TEST(AttributeContainerBase, NewContainerIsDirtyWithStaleZeroStatistics)
{
    TestRealContainer c;
    EXPECT_TRUE(c.dirty());
    EXPECT_FALSE(c.markedForDelete());
    EXPECT_FALSE(c.displayOnLabels());
    EXPECT_EQ(c.qvariant_type(), QVariant::Double);
    EXPECT_TRUE(c.name().isEmpty());
    EXPECT_TRUE(c.displayName().isEmpty());
}

TEST(AttributeContainerBase, OnlyNameDisplayNameAndValuesMakeItDirty)
{
    TestRealContainer c;
    c.clearDirty();
    EXPECT_FALSE(c.dirty());

    c.qvariant_type(QVariant::Int);
    c.setMarkedForDelete();
    c.setDisplayOnLabels(true);
    EXPECT_FALSE(c.dirty());
    EXPECT_EQ(c.qvariant_type(), QVariant::Int);
    EXPECT_TRUE(c.markedForDelete());
    EXPECT_TRUE(c.displayOnLabels());

    c.name("Porosity");
    EXPECT_TRUE(c.dirty());
    EXPECT_EQ(c.name(), "Porosity");
    c.clearDirty();
    c.setDisplayName("Initial Porosity");
    EXPECT_TRUE(c.dirty());
    EXPECT_EQ(c.displayName(), "Initial Porosity");
    // Renaming does not follow the display text: the set names both.
    EXPECT_EQ(c.name(), "Porosity");

    c.clearDirty();
    c.setDirty();
    EXPECT_TRUE(c.dirty());
}

TEST(AttributeContainerBase, StatisticsAreComputedOnceBetweenChanges)
{
    TestRealContainer c;
    c.setValue(quint64(1), 2.0);
    c.setValue(quint64(2), 6.0);

    double min = -1, max = -1, mean = -1;
    EXPECT_TRUE(c.minmaxmean(min, max, mean));
    EXPECT_EQ(c.statisticsRuns, 1);
    EXPECT_DOUBLE_EQ(min, 2.0);
    EXPECT_DOUBLE_EQ(max, 6.0);
    EXPECT_DOUBLE_EQ(mean, 4.0);

    double min2 = -1, max2 = -1, mean2 = -1;
    EXPECT_TRUE(c.minmaxmean(min2, max2, mean2));
    EXPECT_EQ(c.statisticsRuns, 1);
    EXPECT_EQ(min2, min);
    EXPECT_EQ(max2, max);
    EXPECT_EQ(mean2, mean);

    // Each kind of change makes the next call recompute.
    c.setValue(quint64(3), 10.0);
    c.minmaxmean(min, max, mean);
    EXPECT_EQ(c.statisticsRuns, 2);
    EXPECT_DOUBLE_EQ(max, 10.0);
    c.attribute_erase(3);
    c.minmaxmean(min, max, mean);
    EXPECT_EQ(c.statisticsRuns, 3);
    EXPECT_DOUBLE_EQ(max, 6.0);
    c.clear();
    c.minmaxmean(min, max, mean);
    EXPECT_EQ(c.statisticsRuns, 4);
}

TEST(AttributeContainerBase, KindWithoutStatisticsAnswersFalseOnceThenTheCachedNumbers)
{
    TestTextContainer c;
    c.setValue(quint64(4), QString("sand"));
    double min = -1, max = -1, mean = -1;
    EXPECT_FALSE(c.minmaxmean(min, max, mean));
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(mean, 0.0);
    min = max = mean = -1;
    EXPECT_TRUE(c.minmaxmean(min, max, mean));
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(mean, 0.0);
    EXPECT_EQ(c.statisticsRuns, 1);
}

TEST(AttributeContainerBase, CopyKeepsMarksAndCachedStatistics)
{
    TestRealContainer c;
    c.setValue(quint64(1), 5.0);
    double min, max, mean;
    c.minmaxmean(min, max, mean);
    c.clearDirty();
    c.setMarkedForDelete();
    c.setDisplayOnLabels(true);
    c.name("dip");

    TestRealContainer copy(c);
    EXPECT_TRUE(copy.dirty());
    EXPECT_TRUE(copy.markedForDelete());
    EXPECT_TRUE(copy.displayOnLabels());
    EXPECT_EQ(copy.name(), "dip");
    // Fresh statistics are not recomputed in the copy.
    copy.setStatistics(-7, -7, -7);
    copy.minmaxmean(min, max, mean);
    EXPECT_EQ(min, -7.0);
    EXPECT_EQ(copy.statisticsRuns, 1);

    TestRealContainer assigned;
    assigned = c;
    EXPECT_TRUE(assigned.markedForDelete());
    EXPECT_EQ(assigned.name(), "dip");

    // A copy of a container with stale statistics recomputes them.
    TestRealContainer stale;
    stale.setValue(quint64(1), 1.0);
    TestRealContainer staleCopy(stale);
    staleCopy.minmaxmean(min, max, mean);
    EXPECT_EQ(staleCopy.statisticsRuns, 1);
    EXPECT_DOUBLE_EQ(min, 1.0);
}

TEST(AttributeContainerBase, ModelIndexAddressesThePartOfItsRow)
{
    QStandardItemModel model(10, 2);
    TestRealContainer c;
    c.setValue(model.index(3, 1), 2.5);
    EXPECT_TRUE(c.attribute_defined(3));
    EXPECT_DOUBLE_EQ(c.value(quint64(3)).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(c.value(model.index(3, 0)).toDouble(), 2.5);
    EXPECT_FALSE(c.value(model.index(4, 0)).isValid());
}

TEST(AttributeContainerBase, DisplayNameComesFromTheRegistryTable)
{
    EXPECT_EQ(TestRealContainer("dip").displayName(), "Dip");
    EXPECT_EQ(TestRealContainer("$V").displayName(), "Visible");
    EXPECT_EQ(TestRealContainer("Colour").displayName(), "Colour");
    EXPECT_EQ(TestRealContainer("My own").displayName(), "My own");
    EXPECT_EQ(TestRealContainer("dip").name(), "dip");
}

TEST(AttributeContainerBase, OptionalOperationsAreRefusedByTheBase)
{
    TestTextContainer c;
    EXPECT_FALSE(c.set_base_value_bool(1, true));
    EXPECT_FALSE(c.set_base_value_int(1, 1));
    EXPECT_FALSE(c.set_base_value_float(1, 1.0f));
    EXPECT_FALSE(c.set_base_value_text(1, "x"));
    c.reserveInContainer(100);
    EXPECT_TRUE(c.empty());
}

TEST(AttributeBase, OptionalOperationsDoNothing)
{
    TestReal value(1.5f);
    TestReal other(2.5f);
    EXPECT_EQ(value.combine(&other, 0, 1e-6), nullptr);
    EXPECT_EQ(value.combine(&other, 1, 0.0), nullptr);

    nquarex::model::AttributeVisitor visitor;
    testing::internal::CaptureStderr();
    value.accept(visitor);
    static_cast<const Attribute&>(value).accept(visitor);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no opno op");
}

TEST(AttributeBase, StreamOperatorsAddNothingToTheKindsTextForm)
{
    TestReal value(1.5f);
    std::ostringstream out;
    out << value;
    EXPECT_EQ(out.str(), "1.5");

    std::istringstream in("2.25 rest");
    TestReal read;
    in >> read;
    EXPECT_FLOAT_EQ(read.value, 2.25f);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "rest");
}

TEST(AttributeBase, Base64FormCarriesThePrefix)
{
    struct Case
    {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"", "#@#"},
        {"f", "#@#Zg=="},
        {"fo", "#@#Zm8="},
        {"foo", "#@#Zm9v"},
        {"New Polyline 3", "#@#TmV3IFBvbHlsaW5lIDM="},
        {std::string("a\0b", 3), "#@#YQBi"},
        {"\xc3\xa9\xff", "#@#w6n/"},
        {"\xfb\xff", "#@#+/8="},
    };
    for (const auto& c : cases) {
        std::string result = "left over";
        Attribute::encodeBase64String(c.text, result);
        EXPECT_EQ(result, c.encoded);
    }
}

} // namespace
