#version 120
uniform vec4 MaterialColor;
varying vec4 VertexColor;
varying vec2 TexCoord0;

void main()
{
    VertexColor = MaterialColor;
    TexCoord0 = gl_MultiTexCoord0.xy;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
