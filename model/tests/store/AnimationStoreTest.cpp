#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBAnimationReader.h"
#include "model/db/DBAnimationWriter.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/tests/AttributeModelFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "DBAnimation.pb.h"

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

class AnimationStore : public ::testing::Test
{
protected:
    AnimationStore() : m_document(m_model)
    {
        m_model.setupDatabase(QString());
        m_folder = m_dir.filePath("anim.quarexd") + "/";
        m_model.modelDatabase().setupProject(m_folder, false);
    }
    ~AnimationStore() override { m_model.close(); }

    AnimationDetails scenario(const std::string& name, double x) const
    {
        return AnimationDetails(name, {GeoIdFromInteger(3), GeoIdFromInteger(NULL_KEY), GeoIdFromInteger(5)}, 2.0,
            QPointF(x, 1.0), 0.5, 3.0);
    }

    QTemporaryDir m_dir;
    QString m_folder;
    Model m_model;
    attr_test::OpenDocument m_document;
};

} // namespace

TEST_F(AnimationStore, ScenariosComeBackInListOrderUnderNumberedKeys)
{
    DBAnimationWriter writer(m_model, m_folder, {scenario("a", 1), scenario("b", 2), scenario("c", 3)});
    ASSERT_TRUE(writer.saveAnimationScenario());
    AbstractKeyValueStore* store = m_model.modelDatabase().projectDB();
    EXPECT_FALSE(store->readValue("animation|0000000002").empty());
    const auto list = DBAnimationReader::loadAnimations(store);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], scenario("a", 1));
    EXPECT_EQ(list[2].name(), "c");
    // The null key never reaches the record.
    EXPECT_EQ(list[1].setIds(), (std::vector<GeoId> {GeoIdFromInteger(3), GeoIdFromInteger(5)}));

    DBAnimationWriter shorter(m_model, m_folder, {scenario("x", 1), scenario("y", 2)});
    ASSERT_TRUE(shorter.saveAnimationScenario());
    std::string from, to;
    DBAnimationKey::range(from, to);
    EXPECT_EQ(store->count(from, to), 2u);
}

TEST_F(AnimationStore, RecordsCompareCentresWithinATolerranceAndTheRestExactly)
{
    EXPECT_EQ(scenario("a", 1.0), scenario("a", 1.0 + 1e-13));
    AnimationDetails faster("a", {GeoIdFromInteger(3), GeoIdFromInteger(5)}, 2.0 + 1e-13, QPointF(1, 1), 0.5, 3.0);
    EXPECT_FALSE(faster == scenario("a", 1.0));

    RKXProtoBuffers::AnimationScenario unnamed;
    unnamed.set_speed(1);
    unnamed.set_centrex(0);
    unnamed.set_centrey(0);
    unnamed.set_scale(1);
    unnamed.set_zexaggeration(1);
    AnimationDetails read;
    ASSERT_TRUE(read.readMessage(unnamed.SerializeAsString()));
    EXPECT_EQ(read.name(), "Animation Scenario");
}

TEST_F(AnimationStore, AnUnreadableRecordEndsTheListAfterTheOnesBeforeIt)
{
    DBAnimationWriter writer(m_model, m_folder, {scenario("a", 1)});
    ASSERT_TRUE(writer.saveAnimationScenario());
    AbstractKeyValueStore* store = m_model.modelDatabase().projectDB();
    ASSERT_TRUE(store->writeValue("animation|0000000001", "not a message"));
    // The failure is shown in a warning box: answer it and note its title.
    QString title;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&title] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(20);
    const auto list = DBAnimationReader::loadAnimations(store);
    answer.stop();
    EXPECT_EQ(title.toStdString(), "Animation Tool");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name(), "a");
}
