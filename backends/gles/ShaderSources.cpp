#include "backends/gles/ShaderSources.h"

#include <string>

namespace backends::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_World;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
invariant gl_Position;  // the depth pass must land on the very same depths
void main() {
    vec4 world = u_World * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Uv = a_Uv;
    gl_Position = u_ViewProjection * world;
}
)";

// The depth of the opaque meshes alone, laid down before they are shaded so each pixel is lit once
// (the same position maths as kMeshVertex).
const char* const kDepthOnlyVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
uniform mat4 u_World;
uniform mat4 u_ViewProjection;
invariant gl_Position;
void main() {
    vec4 world = u_World * vec4(a_Position, 1.0);
    gl_Position = u_ViewProjection * world;
}
)";

const char* const kDepthOnlyFragment = R"(#version 300 es
void main() {}
)";

// Blinn-Phong per pixel over a light count fixed when the program is built (the loop unrolls).
// Every light is one formula: a directional light sits at infinity (w = 0) and never fades, a
// point light has an open cone. Light colours arrive multiplied by their intensity, so a light
// whose intensity ramps up brightens everything it reaches. What depends on the material alone
// (the highlight's exponent and scale, the rim) comes in uniforms. Positions stay in high
// precision (the kiln's lights reach a few centimetres); colours and directions do not need it.
const char* const kMeshLitBody = R"(
precision mediump float;
in highp vec3 v_WorldPosition;
in vec3 v_Normal;
#ifdef TEXTURED
in highp vec2 v_Uv;
uniform sampler2D u_MainTex;
#endif
uniform vec4 u_Color;
uniform vec3 u_Emission;
uniform vec3 u_Surface;  // highlight exponent, highlight scale, rim strength
uniform highp vec3 u_CameraPosition;
uniform vec3 u_Ambient;
#if LIGHT_COUNT > 0
uniform highp vec4 u_LightPosition[LIGHT_COUNT];  // xyz; w: 1 at a place, 0 at infinity (xyz towards it)
uniform highp vec4 u_LightFalloff[LIGHT_COUNT];   // xyz: where a spot shines; w: 1 / range squared
uniform vec2 u_LightCone[LIGHT_COUNT];            // the cone's cosine mapped to 0..1: scale, offset
uniform vec3 u_LightColor[LIGHT_COUNT];
#endif
out vec4 o_Color;

void main() {
    vec4 base = u_Color;
#ifdef TEXTURED
    base *= texture(u_MainTex, v_Uv);
#endif
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(u_CameraPosition - v_WorldPosition);
    // A touch of sky-versus-ground in the ambient keeps the shadowed side round.
    vec3 diffuse = u_Ambient * (0.85 + 0.15 * n.y);
    vec3 specular = vec3(0.0);
#if LIGHT_COUNT > 0
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        highp vec3 toLight = u_LightPosition[i].xyz - v_WorldPosition * u_LightPosition[i].w;
        highp float d2 = max(dot(toLight, toLight), 1e-8);
        vec3 l = toLight * inversesqrt(d2);
        float fade = clamp(1.0 - d2 * u_LightFalloff[i].w, 0.0, 1.0);
        float cone = clamp(dot(-l, u_LightFalloff[i].xyz) * u_LightCone[i].x + u_LightCone[i].y, 0.0, 1.0);
        float ndotl = max(dot(n, l), 0.0);
        vec3 radiance = u_LightColor[i] * (fade * fade * cone * cone * (3.0 - 2.0 * cone) * ndotl);
        diffuse += radiance;
        float ndoth = max(dot(n, normalize(l + v)), 0.0);
        specular += radiance * pow(ndoth, u_Surface.x);
    }
#endif
    float edge = 1.0 - max(dot(n, v), 0.0);
    edge *= edge;
    vec3 color = base.rgb * diffuse + specular * u_Surface.y + u_Ambient * (edge * edge * u_Surface.z) + u_Emission;
    o_Color = vec4(color, base.a);
}
)";

const char* const kMeshUnlitBody = R"(
precision mediump float;
#ifdef TEXTURED
in highp vec2 v_Uv;
uniform sampler2D u_MainTex;
#endif
uniform vec4 u_Color;
uniform vec3 u_Emission;
out vec4 o_Color;
void main() {
    vec4 base = u_Color;
#ifdef TEXTURED
    base *= texture(u_MainTex, v_Uv);
#endif
    o_Color = vec4(base.rgb + u_Emission, base.a);
}
)";

std::string MeshFragmentSource(int lightCount, bool textured) {
    std::string source = "#version 300 es\n";
    if (textured) source += "#define TEXTURED 1\n";
    if (lightCount < 0) return source + kMeshUnlitBody;
    return source + "#define LIGHT_COUNT " + std::to_string(lightCount) + "\n" + kMeshLitBody;
}

// Pushes each vertex out along its normal as seen on screen, a fixed number of pixels; the stencil
// left by the mesh itself keeps only the rim.
const char* const kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
uniform mat4 u_World;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
uniform vec2 u_HalfViewport;
uniform float u_WidthPixels;
void main() {
    vec4 world = u_World * vec4(a_Position, 1.0);
    vec3 normal = normalize(u_NormalMatrix * a_Normal);
    vec4 clip = u_ViewProjection * world;
    vec4 tip = u_ViewProjection * (world + vec4(normal * 0.01, 0.0));
    if (clip.w > 1e-5 && tip.w > 1e-5) {
        vec2 dir = (tip.xy / tip.w - clip.xy / clip.w) * u_HalfViewport;
        float len = length(dir);
        if (len > 1e-6) clip.xy += dir / len * u_WidthPixels / u_HalfViewport * clip.w;
    }
    gl_Position = clip;
}
)";

const char* const kFlatColorFragment = R"(#version 300 es
precision mediump float;
uniform vec4 u_Color;
out vec4 o_Color;
void main() { o_Color = u_Color; }
)";

// A flat ellipse under an item, built from the vertex id (four corners, triangle strip).
const char* const kBlobShadowVertex = R"(#version 300 es
uniform mat4 u_ViewProjection;
uniform vec3 u_Center;
uniform vec2 u_Radius;
out vec2 v_Local;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, float((gl_VertexID >> 1) & 1) * 2.0 - 1.0);
    v_Local = corner;
    gl_Position = u_ViewProjection * vec4(u_Center + vec3(corner.x * u_Radius.x, 0.0, corner.y * u_Radius.y), 1.0);
}
)";

const char* const kBlobShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Local;
uniform float u_Strength;
out vec4 o_Color;
void main() {
    float a = 1.0 - smoothstep(0.3, 1.0, length(v_Local));
    o_Color = vec4(0.0, 0.0, 0.0, u_Strength * a);
}
)";

// One triangle covering the viewport, from the vertex id.
const char* const kFullscreenVertex = R"(#version 300 es
out vec2 v_Uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = p;
    // On the far plane, so a background drawn after the opaque meshes fills only what they left.
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kGradientFragment = R"(#version 300 es
precision highp float;
in vec2 v_Uv;
uniform vec4 u_Top;
uniform vec4 u_Bottom;
out vec4 o_Color;
void main() {
    vec3 c = mix(u_Bottom.rgb, u_Top.rgb, clamp(v_Uv.y, 0.0, 1.0));
    // Half a step of noise hides the banding of a long soft gradient; interleaved gradient noise
    // needs no sine.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    o_Color = vec4(c + (noise - 0.5) / 255.0, 1.0);
}
)";

const char* const kPostFragment = R"(#version 300 es
precision highp float;
in vec2 v_Uv;
uniform sampler2D u_Source;
uniform vec2 u_InvTargetSize;
uniform vec4 u_Tint;
uniform float u_Saturation;
uniform float u_Brightness;
uniform float u_Contrast;
uniform float u_Vignette;
out vec4 o_Color;
void main() {
    vec3 c = texture(u_Source, gl_FragCoord.xy * u_InvTargetSize).rgb;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(luma), c, u_Saturation);
    c = (c - 0.5) * u_Contrast + 0.5;
    c *= u_Brightness;
    c = mix(c, c * u_Tint.rgb, u_Tint.a);
    float d = length(v_Uv - 0.5) * 1.41421;
    c *= 1.0 - u_Vignette * smoothstep(0.35, 1.0, d);
    o_Color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in float a_AlphaOnly;
uniform vec2 u_InvHalfScreen;
uniform vec2 u_UvScale;
out vec2 v_Uv;
out vec4 v_Color;
out float v_AlphaOnly;
void main() {
    v_Uv = a_Uv * u_UvScale;
    v_Color = a_Color;
    v_AlphaOnly = a_AlphaOnly;
    gl_Position = vec4(a_Position * u_InvHalfScreen - 1.0, 0.0, 1.0);
}
)";

// Images sample colour; glyphs (and plain quads, from the atlas' white block) sample coverage only.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Uv;
in vec4 v_Color;
in float v_AlphaOnly;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() {
    vec4 t = texture(u_Texture, v_Uv);
    if (v_AlphaOnly > 0.5) t = vec4(1.0, 1.0, 1.0, t.r);
    o_Color = t * v_Color;
}
)";

const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
uniform int u_HasTexture;
out vec4 o_Color;
void main() {
    if (u_HasTexture != 0) {
        o_Color = texture(u_Texture, v_Uv) * v_Color;
    } else {
        vec2 p = v_Uv * 2.0 - 1.0;
        float a = clamp(1.0 - dot(p, p), 0.0, 1.0);
        o_Color = vec4(v_Color.rgb, v_Color.a * a * a);
    }
}
)";

}  // namespace backends::shaders
