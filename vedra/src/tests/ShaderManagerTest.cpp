#include "vedra/src/OSGShaderManager.h"

#include <gtest/gtest.h>

namespace {

using nquarex::vedra::OSGShaderManager;

const std::string kUnlit = ":/shaders/Resources/basicUnlit.vert";

class ShaderManagerTest : public ::testing::Test
{
protected:
    OSGShaderManager& manager = OSGShaderManager::instance();
    void TearDown() override
    {
        manager.clearProgramMap();
        manager.clearShaderMap();
    }
};

TEST_F(ShaderManagerTest, ShadersAreCachedPerTypeAndName)
{
    osg::Shader* vertex = manager.getVertexShader(kUnlit);
    ASSERT_NE(vertex, nullptr);
    EXPECT_NE(vertex->getShaderSource().find("u_clip_plane"), std::string::npos);
    EXPECT_EQ(vertex->getName(), kUnlit);
    EXPECT_EQ(manager.getVertexShader(kUnlit), vertex);
    osg::Shader* fragment = manager.getFragmentShader(kUnlit);
    ASSERT_NE(fragment, nullptr);
    EXPECT_NE(fragment, vertex);
    EXPECT_EQ(fragment->getType(), osg::Shader::FRAGMENT);
    osg::Shader* mesh = manager.getGeometryShader(":/shaders/Resources/trimesh.geom");
    EXPECT_EQ(manager.getGeometryShader(":/shaders/Resources/trimesh.geom"), mesh);
}

TEST_F(ShaderManagerTest, MissingFileGivesNullEveryTime)
{
    EXPECT_EQ(manager.getVertexShader(":/shaders/Resources/none.vert"), nullptr);
    EXPECT_EQ(manager.getVertexShader(":/shaders/Resources/none.vert"), nullptr);
}

TEST_F(ShaderManagerTest, ProgramsAreBuiltOnceAndKeepTheirShadersAfterAClear)
{
    osg::Program* first = manager.createVertAndFragShaderProgram(
        kUnlit, ":/shaders/Resources/basicUnlit.frag", "test program");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNumShaders(), 2u);
    EXPECT_EQ(manager.createVertAndFragShaderProgram(":/shaders/Resources/vertexPhong.vert",
                  ":/shaders/Resources/basicUnlit.frag", "test program"),
        first);

    osg::ref_ptr<osg::Program> added = new osg::Program;
    manager.addProgram(added.get(), "added");
    EXPECT_EQ(manager.createVertAndFragShaderProgram(kUnlit, kUnlit, "added"), added.get());
    manager.addProgram(nullptr, "nothing");
    EXPECT_EQ(manager.getProgram("nothing"), nullptr);

    osg::Shader* before = first->getShader(0);
    manager.clearShaderMap();
    EXPECT_EQ(first->getShader(0), before);
    EXPECT_NE(manager.getVertexShader(kUnlit), before);

    // A missing stage is left out, and the program still cached.
    osg::Program* partial = manager.createVertAndFragShaderProgram(kUnlit, ":/none.frag", "partial");
    EXPECT_EQ(partial->getNumShaders(), 1u);
    EXPECT_EQ(manager.getProgram("partial"), partial);
}

} // namespace
