#include "engine/render/gl/shaders.h"

namespace Engine::Gl::Shaders {

constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aFinish;
layout(location = 4) in vec2 aUv;

uniform mat4 uWorldToClip;
uniform mat4 uWorldToShadow;
uniform vec3 uEye;
uniform float uShadowOffset;

out vec4 vTint;
out vec3 vToEye;
out vec3 vNormal;
out vec3 vShadow;
out vec2 vFinish;
out vec2 vUv;

void main() {
    vTint = aTint;
    vToEye = uEye - aPosition;
    vNormal = aNormal;
    vShadow = (uWorldToShadow * vec4(aPosition + aNormal * uShadowOffset, 1.0)).xyz;
    vFinish = aFinish;
    vUv = aUv;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view SurfaceFragment = R"(
in vec4 vTint;
in vec3 vToEye;
in vec3 vNormal;
in vec3 vShadow;
in vec2 vFinish;
in vec2 vUv;

uniform sampler2D uPicture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform vec3 uCameraFill;
uniform float uBacklight;
uniform float uBrightness;
uniform vec3 uEmission;
uniform float uAlphaCutoff;
uniform vec3 uFogColor;
uniform vec3 uFog; // Start, one over its depth, greatest thickness.

out vec4 oColor;

const vec3 SelfLightColor = vec3(1.08, 1.02, 0.98);
const vec3 HighlightColor = vec3(1.0, 0.96, 0.88);
const vec3 MirroredSky = vec3(0.8, 0.9, 1.0);

float sunlight() {
    vec3 along = vec3(0.7, 0.28, 0.0) * uShadowTexel;
    vec3 across = vec3(-along.y, along.x, 0.0);
    float shade = 1.0 - 0.25 * (texture(uShadowMap, vShadow + along) + texture(uShadowMap, vShadow - along) +
                                texture(uShadowMap, vShadow + across) + texture(uShadowMap, vShadow - across));
    // Shadows fade out towards the border of the map.
    vec3 fromCenter = abs(vShadow - 0.5);
    return 1.0 - shade * clamp((0.5 - max(fromCenter.x, max(fromCenter.y, fromCenter.z))) * 30.0, 0.0, 1.0);
}

vec3 litColor(vec3 albedo, vec3 view) {
    vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
    normal = faceforward(normal, -view, normal);
#endif
    float facing = max(dot(normal, view), 0.0);
    float upright = 1.0 - abs(normal.y);
    float sun = sunlight();

    // Ambient light leans towards the surface's own hue, which keeps shade from turning grey.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 1e-4));
    vec3 ambient = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) +
                   uCameraFill * (facing * (1.0 + uBacklight * upright));
    vec3 light = ambient * (0.7 + 0.3 * hue) + uSun * (smoothstep(-0.08, 0.88, dot(normal, uTowardsSun)) * sun);

    float grazing = 1.0 - facing;
    float fresnel = grazing * grazing * grazing;
    light = mix(light, SelfLightColor, vFinish.y) + 0.2 * fresnel * upright;

    float broad = max(dot(normal, normalize(uTowardsSun + view)), 0.0);
    broad *= broad;
    broad *= broad;
    broad *= broad;
    broad *= broad;
    float tight = broad * broad;
    tight *= tight;
    float mirrorsSky = smoothstep(0.05, 0.3, 2.0 * facing * normal.y - view.y);
    vec3 shine = HighlightColor * ((0.5 * tight + 0.07 * broad) * sun) +
                 MirroredSky * (mirrorsSky * (0.03 + 0.3 * fresnel));

    return pow(clamp(albedo * (light * uBrightness + uEmission) + vFinish.x * shine, 0.0, 1.0), vec3(1.0 / 2.2));
}

void main() {
    float range = length(vToEye);
#ifdef LIT
    vec4 color = vec4(litColor(vTint.rgb, vToEye / range), 1.0);
#else
    vec4 color = vec4(min(vTint.rgb * (uBrightness + uEmission), 1.0), 1.0);
#endif
#ifdef TEXTURED
    color *= texture(uPicture, vUv);
#endif
#ifdef CUTOUT
    if (color.a * vTint.a < uAlphaCutoff) {
        discard;
    }
#endif
#if defined(TEXTURED) && !defined(BLENDED)
    color /= max(color.a, 1e-3);
#endif
    // Fog mixed in linear light looks milky, so it comes after gamma.
    float fog = smoothstep(0.0, 1.0, (range - uFog.x) * uFog.y) * uFog.z;
    oColor = vec4(mix(color.rgb, uFogColor * color.a, fog), color.a);
#ifdef BLENDED
    oColor *= vTint.a;
#endif
}
)";

} // namespace Engine::Gl::Shaders
