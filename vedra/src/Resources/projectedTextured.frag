#version 120
// Outside the projected image the surface is left undrawn.
uniform sampler2D TextureMap;
varying vec4 color;
varying vec2 texCoord;

void main()
{
    if (texCoord.s < 0.0 || texCoord.s > 1.0 || texCoord.t < 0.0 || texCoord.t > 1.0)
        discard;
    gl_FragColor = color * texture2D(TextureMap, texCoord);
}
