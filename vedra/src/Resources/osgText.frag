#version 120
// Glyphs are alpha masks coloured by the material colour.
uniform sampler2D GlyphTexture;
varying vec4 VertexColor;
varying vec2 TexCoord0;

void main()
{
    gl_FragColor = VertexColor * texture2D(GlyphTexture, TexCoord0).aaaa;
}
