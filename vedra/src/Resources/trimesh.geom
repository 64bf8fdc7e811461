#version 150 compatibility
#extension GL_ARB_geometry_shader4 : enable
precision highp float;
// Draws each triangle shrunk towards its middle, so the mesh shows as
// separate triangles.
layout(triangles) in;
layout(triangle_strip, max_vertices = 3) out;
uniform vec4 u_clip_plane;
in vec4 v_colorVS[];
out vec4 v_color_out;
out float clip_distance;

void main()
{
    vec4 middle = (gl_in[0].gl_Position + gl_in[1].gl_Position + gl_in[2].gl_Position) / 3.0;
    mat4 inverseProjection = inverse(gl_ProjectionMatrix);
    for (int i = 0; i < 3; ++i) {
        vec4 position = mix(gl_in[i].gl_Position, middle, 0.3);
        gl_Position = position;
        v_color_out = v_colorVS[i];
        clip_distance = dot(inverseProjection * position, u_clip_plane);
        EmitVertex();
    }
    EndPrimitive();
}
