#version 120
// Texture modulated by the vertex colour; no section clipping.
uniform sampler2D TextureMap;
varying vec4 color;
varying vec2 texCoord;

void main()
{
    gl_FragColor = color * texture2D(TextureMap, texCoord);
}
