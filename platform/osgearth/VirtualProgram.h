#pragma once

#include <osg/Program>

#include <map>
#include <string>
#include <utility>

namespace osgEarth {

namespace ShaderComp {
// Where a shader function runs: on the vertex in view (eye) coordinates, as
// void name(inout vec4 vertex), or on the fragment colour, as
// void name(inout vec4 color).
enum FunctionLocation {
    LOCATION_VERTEX_VIEW,
    LOCATION_FRAGMENT_COLORING,
};
} // namespace ShaderComp

// A GLSL program composed of shader functions: a fixed main of each stage
// transforms the vertex, lights it when the uniform "oe_lighting" is set,
// textures the fragment from unit 0 when "oe_layer_textured" is set, and
// calls the functions of each location in ascending order in between.
// Functions added under a name replace the earlier one of that name.
class VirtualProgram : public osg::Program
{
public:
    explicit VirtualProgram(unsigned mask = ~0u);

    void setFunction(const std::string& name, const std::string& source, ShaderComp::FunctionLocation location,
        float order = 1.0f);
    void removeShader(const std::string& name);
    unsigned getMask() const { return m_mask; }

    // The composed sources, for inspection.
    std::string vertexSource() const;
    std::string fragmentSource() const;

protected:
    ~VirtualProgram() override;

private:
    struct Function {
        std::string source;
        ShaderComp::FunctionLocation location;
        float order;
    };
    void compose();

    unsigned m_mask;
    std::map<std::string, Function> m_functions;
    osg::ref_ptr<osg::Shader> m_vertex;
    osg::ref_ptr<osg::Shader> m_fragment;
};

} // namespace osgEarth
