/*
 * Holds the shader sources as string constants for lit meshes, depth alone, particles, flat shapes
 * and a filter over a finished picture. In each pair the vertex stage's `out` names and types must
 * match the fragment stage's `in`, and the attribute locations are a contract with the vertex
 * arrays that feed them. The particle and flat pairs put out premultiplied colour, so they need
 * blending that adds the source as it is. GLSL wants `#version` before all else, so each raw
 * string opens with it, without a line break. A mistake in these texts shows only when the driver
 * builds the program at run time.
 */
#pragma once

/// The renderer's GLSL ES 3.00 programs, one vertex and one fragment stage each.
namespace GlShaders {

// The normal is brought to unit length before the shadow offset, so `uShadowNormalOffset` is a
// distance in world units whatever the mesh's scale. The shadow position is then moved from clip
// range, -1 to 1, to texture range, 0 to 1: a coordinate of 0.5 becomes 0.75. `vNormal` itself
// goes on unnormalised, and the fragment stage normalises it after interpolation.
inline constexpr const char* LitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEmission;  // a submesh's own, or baked into the moving meshes' vertices
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec3 vColor;
out vec3 vEmission;
out vec4 vShadow;
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor.rgb;
    vEmission = aEmission;
    // Looking the shadow up a little off the surface keeps faces that graze the sun from shadowing themselves.
    vec4 shadow = uShadowViewProjection * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    vShadow = vec4(shadow.xyz / shadow.w * 0.5 + 0.5, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// Sunlight is wrapped past the edge: a face square to the sun gets 1, one side-on (`facing` 0)
// gets 0.2 / 1.2, about 0.17, and it reaches zero at -0.2. A point outside the shadow map counts
// as lit, so the map's border casts no shadow. The two maps' results are multiplied, so shade in
// either is enough to darken. Ambient light runs from the ground colour for a normal pointing down
// to the sky colour for one pointing up. Emission is added last and so is untouched by shadow or
// base colour.
inline constexpr const char* LitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec3 vColor;
in vec3 vEmission;
in vec4 vShadow;
uniform vec3 uBaseColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uToCamera;
uniform bool uShadows;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;        // the static casters, kept from frame to frame
uniform sampler2DShadow uMovingShadowMap;  // what moves, drawn again whenever it does
uniform bool uMovingShadows;
out vec4 fragColor;

// Lit by the sun at one place of the maps: in the open on both, each a bilinear comparison.
float LitAt(vec2 at, float depth) {
    float lit = texture(uShadowMap, vec3(at, depth));
    return uMovingShadows ? lit * texture(uMovingShadowMap, vec3(at, depth)) : lit;
}

float Sunlit() {
    if (!uShadows) return 1.0;
    vec3 p = vShadow.xyz;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four bilinear comparisons around the point: sixteen texels, a soft edge a few texels wide.
    float d = 0.75 * uShadowTexel;
    float bias = 0.0015;
    float depth = p.z - bias;
    float lit = LitAt(p.xy + vec2(-d, -d), depth) + LitAt(p.xy + vec2(d, -d), depth);
    lit += LitAt(p.xy + vec2(-d, d), depth) + LitAt(p.xy + vec2(d, d), depth);
    return lit * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 base = uBaseColor * vColor;
    // A little wrap keeps the sides that turn from the sun from going flat.
    float facing = dot(n, uToSun);
    float sun = clamp((facing + 0.2) / 1.2, 0.0, 1.0) * Sunlit();
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    float rim = pow(1.0 - clamp(dot(n, uToCamera), 0.0, 1.0), 3.0) * 0.25;
    vec3 color = base * (ambient + uSunColor * sun) + uSkyColor * rim * 0.5 + vEmission;
    fragColor = vec4(color, 1.0);
}
)";

// Reads the position alone, at the same location 0 as the lit program, so a vertex array laid out
// for that one serves here too.
inline constexpr const char* DepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * uWorld * vec4(aPosition, 1.0);
}
)";

// The empty body is enough: depth comes from the rasterised position. No colour is put out, so a
// colour buffer left open to writes would receive undefined values.
inline constexpr const char* DepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions are already in the world, hence no world matrix. The colour is premultiplied here: (1,
// 0.5, 0) at alpha 0.5 goes on as (0.5, 0.25, 0).
inline constexpr const char* ParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aShape;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vShape;
out vec4 vColor;
void main() {
    vShape = aShape;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The mask is 1 up to a radius of 0.55, one half at 0.775 and 0 from 1 outwards, where the
// fragment is dropped and leaves depth alone as well. It scales all four channels, which keeps the
// colour premultiplied.
inline constexpr const char* ParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vShape;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // Round particles fade out towards the rim of their disc; square ones have a shape of zero.
    float mask = 1.0 - smoothstep(0.55, 1.0, length(vShape));
    if (mask <= 0.0) discard;
    fragColor = vColor * mask;
}
)";

// Takes positions in pixels from the target's lower left corner, with y upwards: x = 600 on a
// target 800 wide becomes 0.5. As w is 1, `uDepth` reaches the depth range unchanged by any
// division.
inline constexpr const char* FlatVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
uniform float uDepth;  // nearest of all (-1) where the flat layer's panels hide the world in its depth buffer
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, uDepth, 1.0);
}
)";

// Both factors are premultiplied and so is their product: alpha 0.5 in each gives 0.25, with the
// colour scaled to match. An opaque white texel leaves the vertex colour as it is.
inline constexpr const char* FlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    // Pictures are stored premultiplied, so filtering never bleeds dark fringes into transparent edges.
    fragColor = texture(uImage, vUv) * vColor;
}
)";

/// One triangle over the whole target, for passes that filter a picture.
inline constexpr const char* ScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Fast approximate anti-aliasing: finds edges by their change in brightness and blurs along them only.
/// Alpha is filtered with the colour, so a portrait's outline is smoothed too.
inline constexpr const char* FxaaFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
const float ReduceMin = 1.0 / 128.0;
const float ReduceMul = 1.0 / 8.0;
const float SpanMax = 8.0;
float Luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)); }
// The picture is the target's size, so its neighbours lie on whole texels: fetched, not filtered, which a
// software renderer does several times faster, with the same result.
vec4 Texel(ivec2 at) { return texelFetch(uScene, clamp(at, ivec2(0), textureSize(uScene, 0) - 1), 0); }
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 m = Texel(at);
    float nw = Luma(Texel(at + ivec2(-1, -1)));
    float ne = Luma(Texel(at + ivec2(1, -1)));
    float sw = Luma(Texel(at + ivec2(-1, 1)));
    float se = Luma(Texel(at + ivec2(1, 1)));
    float lm = Luma(m);
    float lumaMin = min(lm, min(min(nw, ne), min(sw, se)));
    float lumaMax = max(lm, max(max(nw, ne), max(sw, se)));
    if (lumaMax - lumaMin < max(0.04, lumaMax * 0.1)) {
        fragColor = m;
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.25 * ReduceMul, ReduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-SpanMax), vec2(SpanMax)) * uTexel;
    vec4 a = 0.5 * (texture(uScene, vUv + dir * (1.0 / 3.0 - 0.5)) + texture(uScene, vUv + dir * (2.0 / 3.0 - 0.5)));
    vec4 b = a * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5) + texture(uScene, vUv + dir * 0.5));
    float lb = Luma(b);
    fragColor = (lb < lumaMin || lb > lumaMax) ? a : b;
}
)";

}  // namespace GlShaders
