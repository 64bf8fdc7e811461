#include "vedra/src/OSGTextureManager.h"

#include <osg/Image>

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using nquarex::vedra::OSGTextureManager;

class TextureManagerTest : public ::testing::Test
{
protected:
    OSGTextureManager& manager = OSGTextureManager::instance();
    void TearDown() override { manager.clearAllTextures(); }

    // The RGB of the pattern's texel at (x, y), rows counted from the top of the painted pattern.
    static osg::Vec3ub texel(osg::Texture2D* texture, int x, int y)
    {
        const osg::Image* image = texture->getImage();
        const unsigned char* p = image->data(x, image->t() - 1 - y);
        return osg::Vec3ub(p[0], p[1], p[2]);
    }
};

TEST_F(TextureManagerTest, TileSizeFollowsTheLimitUpTo4096)
{
    EXPECT_EQ(manager.numTextureUnits(), 2);
    for (auto [limit, tile] : {std::pair{8192, 4096}, {2048, 2048}, {4096, 4096}}) {
        manager.setMaxTextureSize(limit);
        EXPECT_EQ(manager.getMaxTextureSize(), limit);
        EXPECT_EQ(manager.tileSize(), tile);
    }
    manager.setMaxTextureSize(1024);
}

TEST_F(TextureManagerTest, ResourceTextureAppearsOnceTheFileExists)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    EXPECT_EQ(manager.getResourceTexture(path.toStdString()), nullptr);

    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 0, Qt::blue);
    ASSERT_TRUE(picture.save(path));
    osg::Texture2D* texture = manager.getResourceTexture(path.toStdString());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(manager.getResourceTexture(path.toStdString()), texture);
    EXPECT_EQ(texture->getImage()->s(), 4);
    EXPECT_EQ(texture->getImage()->t(), 2);
    // OpenGL's first row is the picture's bottom row.
    EXPECT_EQ(texel(texture, 0, 0), osg::Vec3ub(0, 0, 255));
    EXPECT_EQ(texel(texture, 1, 1), osg::Vec3ub(255, 0, 0));

    // A texture a caller still holds survives the clearing of the cache.
    osg::ref_ptr<osg::Texture2D> kept = texture;
    manager.clearAllTextures();
    EXPECT_EQ(kept->getImage()->s(), 4);
    EXPECT_NE(manager.getResourceTexture(path.toStdString()), kept.get());
}

TEST_F(TextureManagerTest, PatternsAreKeyedByNameAndDrawnWhiteOnBlack)
{
    osg::Texture2D* sand = manager.getPatternTexture("sand", 3);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(manager.getPatternTexture("sand", 7), sand);
    EXPECT_EQ(sand->getWrap(osg::Texture::WRAP_S), osg::Texture::REPEAT);

    for (int type : {16, -1}) {
        osg::Texture2D* solid = manager.getPatternTexture("solid" + std::to_string(type), type);
        ASSERT_NE(solid, nullptr);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(texel(solid, x, 3), osg::Vec3ub(255, 255, 255)) << type;
    }

    // Horizontal lines: some rows white, the others black.
    osg::Texture2D* lines = manager.getPatternTexture("lines", 0);
    int white = 0, black = 0;
    for (int y = 0; y < 8; ++y) {
        const osg::Vec3ub c = texel(lines, 0, y);
        white += c == osg::Vec3ub(255, 255, 255);
        black += c == osg::Vec3ub(0, 0, 0);
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(white + black, 8);

    // A bitmap pattern of the model library's resources, inverted.
    osg::Texture2D* limestone = manager.getPatternTexture("limestone", 6);
    ASSERT_NE(limestone, nullptr);
    EXPECT_EQ(limestone->getImage()->s(), 8);
}

} // namespace
