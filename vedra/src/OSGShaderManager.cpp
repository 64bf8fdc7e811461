#include "vedra/src/OSGShaderManager.h"

#include "base/core/TrkDestructor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nquarex::vedra {

namespace {

// The source tree's shader folder as seen from a program in the build tree.
QString sourceShaderFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../../../Quarex/vedra/src/Resources/");
}

} // namespace

OSGShaderManager::OSGShaderManager() = default;

OSGShaderManager::~OSGShaderManager() = default;

std::unique_ptr<OSGShaderManager>& OSGShaderManager::get_instance()
{
    return rkBase::singletonHolder<OSGShaderManager>(
        [] { return new OSGShaderManager; }, rkBase::rkDestructionPhase(5));
}

void OSGShaderManager::destroy_instance()
{
    get_instance().reset();
}

OSGShaderManager& OSGShaderManager::instance()
{
    return *get_instance();
}

const OSGShaderManager& OSGShaderManager::const_instance()
{
    return *get_instance();
}

std::size_t OSGShaderManager::shaderTypeToIndex(osg::Shader::Type type)
{
    switch (type) {
    case osg::Shader::TESSCONTROL:
        return 1;
    case osg::Shader::TESSEVALUATION:
        return 2;
    case osg::Shader::GEOMETRY:
        return 3;
    case osg::Shader::FRAGMENT:
        return 4;
    default:
        return 0;
    }
}

osg::Shader* OSGShaderManager::getShader(osg::Shader::Type type, const std::string& name)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    auto& shaders = m_shaders[shaderTypeToIndex(type)];
    auto found = shaders.find(name);
    if (found != shaders.end())
        return found->second.get();

    QString path = QString::fromLatin1(name.c_str());
    const QFileInfo local(sourceShaderFolder() + QFileInfo(path).fileName());
    if (local.exists())
        path = local.canonicalFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    QByteArray bytes = file.readAll();
    file.close();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);

    osg::ref_ptr<osg::Shader> shader = new osg::Shader(type, QString::fromLatin1(bytes).toStdString());
    shader->setName(name);
    shaders[name] = shader;
    return shader.get();
}

void OSGShaderManager::addProgram(osg::Program* program, const std::string& name)
{
    if (!program)
        return;
    std::lock_guard<std::mutex> locker(m_mutex);
    m_programs[name] = program;
}

osg::Program* OSGShaderManager::getProgram(const std::string& name)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    auto found = m_programs.find(name);
    return found == m_programs.end() ? nullptr : found->second.get();
}

osg::Program* OSGShaderManager::createVertAndFragShaderProgram(
    const std::string& vertexName, const std::string& fragmentName, const std::string& programName)
{
    // Two threads asking for one program get one; always taken before m_mutex.
    static std::mutex builder;
    std::lock_guard<std::mutex> locker(builder);
    if (osg::Program* existing = getProgram(programName))
        return existing;
    osg::ref_ptr<osg::Program> program = new osg::Program;
    program->setName(programName);
    if (osg::Shader* vertex = getVertexShader(vertexName))
        program->addShader(vertex);
    if (osg::Shader* fragment = getFragmentShader(fragmentName))
        program->addShader(fragment);
    addProgram(program.get(), programName);
    return program.get();
}

void OSGShaderManager::clearProgramMap()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_programs.clear();
}

void OSGShaderManager::clearShaderMap()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    for (auto& shaders : m_shaders)
        shaders.clear();
}

bool OSGShaderManager::shaderSourceAvailable()
{
    return QDir(sourceShaderFolder()).exists();
}

} // namespace nquarex::vedra
