#include <QFile>
#include <QTemporaryDir>

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/entities/Line.h>
#include <dime/sections/EntitiesSection.h>

#include <gtest/gtest.h>

TEST(Dime, ReadsALineFromAMinimalDxf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("line.dxf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\nSECTION\n2\nENTITIES\n"
                   "0\nLINE\n8\nFAULTS\n10\n1.5\n20\n2.5\n30\n0.0\n11\n7.0\n21\n-3.0\n31\n0.0\n"
                   "0\nENDSEC\n0\nEOF\n");
    }

    dimeInput input;
    ASSERT_TRUE(input.setFile(path.toLocal8Bit().constData()));
    dimeModel model;
    ASSERT_TRUE(model.read(&input));

    auto* entities = static_cast<dimeEntitiesSection*>(model.findSection("ENTITIES"));
    ASSERT_NE(entities, nullptr);
    ASSERT_EQ(entities->getNumEntities(), 1);
    dimeEntity* entity = entities->getEntity(0);
    ASSERT_EQ(entity->typeId(), dimeBase::dimeLineType);
    const auto* line = static_cast<dimeLine*>(entity);
    EXPECT_FLOAT_EQ(line->getCoords(0).x, 1.5f);
    EXPECT_FLOAT_EQ(line->getCoords(0).y, 2.5f);
    EXPECT_FLOAT_EQ(line->getCoords(1).x, 7.0f);
    EXPECT_FLOAT_EQ(line->getCoords(1).y, -3.0f);
    EXPECT_STREQ(entity->getLayerName(), "FAULTS");
}
