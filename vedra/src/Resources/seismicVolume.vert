#version 120
// Texture coordinates of the volume from world positions with the vertical
// exaggeration taken out.
uniform vec4 u_clip_plane;
uniform mat4 osg_invViewMatrix;
uniform mat4 osg_ModelMatrix;
uniform float u_zExaggeration;
uniform vec4 _plane_s;
uniform vec4 _plane_t;
uniform vec4 _plane_r;
uniform int CubeTextureUnit;
varying float clip_distance;
varying vec4 color;

void main()
{
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    vec4 world = osg_invViewMatrix * eye;
    world.z /= u_zExaggeration;
    gl_TexCoord[0].s = dot(world, _plane_s);
    gl_TexCoord[0].t = dot(world, _plane_t);
    gl_TexCoord[0].p = dot(world, _plane_r);
    color = _plane_s;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
