#include "platform/osgearth/VirtualProgram.h"

#include <algorithm>
#include <vector>

namespace osgEarth {

namespace {

const char* const kVertexMain = R"(
void main()
{
    vec4 vertexView = gl_ModelViewMatrix * gl_Vertex;
%CALLS%
    gl_Position = gl_ProjectionMatrix * vertexView;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    vec4 colour = gl_Color;
    if (oe_lighting) {
        vec3 n = normalize(gl_NormalMatrix * gl_Normal);
        vec4 lp = gl_LightSource[0].position;
        vec3 l = normalize(lp.w > 0.0 ? lp.xyz - vertexView.xyz : lp.xyz);
        float diffuse = max(dot(n, l), 0.0);
        colour.rgb = colour.rgb * (gl_LightModel.ambient.rgb + gl_LightSource[0].ambient.rgb
            + gl_LightSource[0].diffuse.rgb * diffuse);
    }
    oe_color = colour;
}
)";

const char* const kFragmentMain = R"(
void main()
{
    vec4 color = oe_color;
    if (oe_layer_textured)
        color *= texture2D(oe_layer_tex, gl_TexCoord[0].st);
%CALLS%
    gl_FragColor = color;
}
)";

std::string replaced(std::string text, const std::string& key, const std::string& value)
{
    const auto at = text.find(key);
    if (at != std::string::npos)
        text.replace(at, key.size(), value);
    return text;
}

} // namespace

VirtualProgram::VirtualProgram(unsigned mask)
    : m_mask(mask)
    , m_vertex(new osg::Shader(osg::Shader::VERTEX))
    , m_fragment(new osg::Shader(osg::Shader::FRAGMENT))
{
    setName("VirtualProgram");
    addShader(m_vertex.get());
    addShader(m_fragment.get());
    compose();
}

VirtualProgram::~VirtualProgram() = default;

void VirtualProgram::setFunction(
    const std::string& name, const std::string& source, ShaderComp::FunctionLocation location, float order)
{
    m_functions[name] = Function{source, location, order};
    compose();
}

void VirtualProgram::removeShader(const std::string& name)
{
    if (m_functions.erase(name))
        compose();
}

std::string VirtualProgram::vertexSource() const
{
    return m_vertex->getShaderSource();
}

std::string VirtualProgram::fragmentSource() const
{
    return m_fragment->getShaderSource();
}

void VirtualProgram::compose()
{
    std::vector<std::pair<const std::string*, const Function*>> ordered;
    for (const auto& [name, function] : m_functions)
        ordered.emplace_back(&name, &function);
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& a, const auto& b) { return a.second->order < b.second->order; });

    std::string vertexFunctions, vertexCalls, fragmentFunctions, fragmentCalls;
    for (const auto& [name, function] : ordered) {
        if (function->location == ShaderComp::LOCATION_VERTEX_VIEW) {
            vertexFunctions += function->source + "\n";
            vertexCalls += "    " + *name + "(vertexView);\n";
        } else {
            fragmentFunctions += function->source + "\n";
            fragmentCalls += "    " + *name + "(color);\n";
        }
    }
    m_vertex->setShaderSource("#version 120\nuniform bool oe_lighting;\nvarying vec4 oe_color;\n" + vertexFunctions
        + replaced(kVertexMain, "%CALLS%", vertexCalls));
    m_fragment->setShaderSource(
        "#version 120\nuniform sampler2D oe_layer_tex;\nuniform bool oe_layer_textured;\nvarying vec4 oe_color;\n"
        + fragmentFunctions + replaced(kFragmentMain, "%CALLS%", fragmentCalls));
    dirtyProgram();
}

} // namespace osgEarth
