#pragma once

#include <osg/Program>
#include <osg/Shader>
#include <osg/ref_ptr>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace rkBase {
template<class T>
class TrkDestructor;
}

namespace nquarex::vedra {

// The process-wide cache of GLSL shaders, loaded by resource name
// (":/shaders/Resources/<file>") from the library's resources, and of the
// programs built from them, by program name, so that all render items of a
// kind share one program. A program started from a build tree reads the
// shader of the same file name from the source tree instead, when there is
// one beside it.
//
// Getters hand out plain pointers without a reference, valid while the entry
// is cached; whoever keeps one holds its own reference. Threads: every
// operation may be called from any thread; the render threads of all views
// call in at once.
class OSGShaderManager
{
public:
    static OSGShaderManager& instance();
    static const OSGShaderManager& const_instance();

    // The shader of that type and resource name, read on first use; null
    // (and nothing cached) when the file cannot be read.
    osg::Shader* getShader(osg::Shader::Type type, const std::string& name);
    osg::Shader* getVertexShader(const std::string& name) { return getShader(osg::Shader::VERTEX, name); }
    osg::Shader* getTessControlShader(const std::string& name) { return getShader(osg::Shader::TESSCONTROL, name); }
    osg::Shader* getTessEvalShader(const std::string& name) { return getShader(osg::Shader::TESSEVALUATION, name); }
    osg::Shader* getGeometryShader(const std::string& name) { return getShader(osg::Shader::GEOMETRY, name); }
    osg::Shader* getFragmentShader(const std::string& name) { return getShader(osg::Shader::FRAGMENT, name); }

    // Caches a program under a name, replacing an earlier one; null is ignored.
    void addProgram(osg::Program* program, const std::string& name);
    osg::Program* getProgram(const std::string& name);
    // The program of that name, made of the two shaders and cached on first
    // use. A missing shader leaves its stage out of the program.
    osg::Program* createVertAndFragShaderProgram(
        const std::string& vertexName, const std::string& fragmentName, const std::string& programName);

    void clearProgramMap();
    // Programs keep their own shaders.
    void clearShaderMap();
    // Whether the source tree's shader folder lies beside the program.
    static bool shaderSourceAvailable();

    virtual ~OSGShaderManager();

private:
    friend class rkBase::TrkDestructor<OSGShaderManager>;
    friend struct std::default_delete<OSGShaderManager>;

    OSGShaderManager();
    OSGShaderManager(const OSGShaderManager&) = delete;
    OSGShaderManager& operator=(const OSGShaderManager&) = delete;

    static std::unique_ptr<OSGShaderManager>& get_instance();
    static void destroy_instance();
    static std::size_t shaderTypeToIndex(osg::Shader::Type type);

    std::array<std::map<std::string, osg::ref_ptr<osg::Shader>>, 5> m_shaders;
    std::map<std::string, osg::ref_ptr<osg::Program>> m_programs;
    std::mutex m_mutex;
};

} // namespace nquarex::vedra
