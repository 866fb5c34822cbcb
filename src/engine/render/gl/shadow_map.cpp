/*
 * Keeps the sun's depth map from one frame to the next and redraws just the rectangles of it that
 * have gone stale. `Plan` comes first in a frame: it refits `_region`, whose matrix `Draw` then
 * uses for the casters. `Draw` mends the map of still casters, copies the stale rectangles from it
 * into the map that gets sampled, and draws the plan's remaining casters over the copy. A plan
 * that is not drawn goes to `PutOff`, so that its areas reach the next plan through `_backlog`.
 */
#include "engine/render/gl/shadow_map.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorldToClip;
void main() { gl_Position = uWorldToClip * vec4(aPosition, 1.0); }
)";

// There is no colour attachment to write to; the rasterizer stores the depth without help from the
// shader.
constexpr std::string_view FragmentShader = "void main() {}";

constexpr float SlopeBias = 2.5f;
constexpr float ConstantBias = 4;

} // namespace

ShadowMap::ShadowMap()
    : _target(Vec2i(ShadowRegion::Resolution), GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT),
      _still(Vec2i(ShadowRegion::Resolution), GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT),
      _program(VertexShader, FragmentShader) {
    // Comparison is set on `_target` alone, as `_still` is never sampled here, only copied from.
    glBindTexture(GL_TEXTURE_2D, _target.Picture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindVertexArray(_wipeLayout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _wipeVertices.Name());
    SetAttribute(0, 3, sizeof(Vec3), 0);
}

ShadowPlan ShadowMap::Plan(const RenderFrame& frame, const WorldGeometry& geometry) {
    // The old region is needed twice: to fit the new one, and to tell the plan whether the region
    // has changed.
    const ShadowRegion previous = _region;
    _region = ShadowRegion::Fit(frame.View, frame.FocusDistance, frame.TowardsSun, previous);
    return ShadowPlan::Make(geometry, _region, _region != previous, frame.View.WorldToClip(), _backlog);
}

void ShadowMap::Draw(const ShadowPlan& plan, VertexPool& pool, RenderStats& stats) {
    if (!plan.StaleAreas.empty()) {
        _program.Use();
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        if (!plan.StillAreas.empty()) {
            _still.Bind();
            // The wipe must come before the casters, whose depth would otherwise be overwritten
            // with the farthest value.
            wipe(plan.StillAreas, stats);
            drawCasters(plan.StillCasters, pool, stats);
        }
        _target.Bind();
        copyStill(plan.StaleAreas);
        drawCasters(plan.Casters, pool, stats);
    }
    // Texture binds such as `TextureCache::Bind` act on whichever unit is active, so `PictureUnit`
    // is made active again. Otherwise the next picture would replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _target.Picture.Name());
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

/// A caster that reaches beyond the mended areas only writes there what is there already.
void ShadowMap::drawCasters(std::span<const ClusterRef> casters, VertexPool& pool, RenderStats& stats) {
    _program.Set("uWorldToClip", _region.WorldToClip());
    // This also ends the `GL_ALWAYS` that `wipe` leaves behind, under which the last caster drawn
    // would win instead of the nearest to the sun.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on steep faces, so that lit surfaces do not
    // shadow themselves.
    glPolygonOffset(SlopeBias, ConstantBias);
    pool.Draw(casters, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

/// Texel for texel: the two maps share their size and their format.
void ShadowMap::copyStill(std::span<const Rect> areas) {
    // Clip coordinates become texel edges: -1 gives 0, 0 gives half of `Resolution`, and 1 gives
    // `Resolution`. Areas that share an edge round to the same texel, so no gap opens between
    // them.
    const auto toTexels = [](Vec2 corner) {
        return Vec2i(glm::round((corner + 1.0f) * (ShadowRegion::Resolution / 2.0f)));
    };
    // A scissor left on would cut the blits short.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.Frame.Name());
    for (const auto& [low, high] : areas) {
        const Vec2i first = toTexels(low);
        const Vec2i end = toTexels(high);
        glBlitFramebuffer(first.x, first.y, end.x, end.y, first.x, first.y, end.x, end.y, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target.Frame.Name());
}

// Sets several rectangles to the farthest depth in one draw call, by drawing two triangles for
// each. Three areas make 18 corners and 6 triangles. The areas are in clip space already, hence
// the identity matrix.
void ShadowMap::wipe(std::span<const Rect> areas, RenderStats& stats) {
    constexpr float Farthest = 1;
    std::vector<Vec3> corners;
    for (const auto& [low, high] : areas) {
        for (const Vec2& corner : {low, {low.x, high.y}, high, low, high, {high.x, low.y}}) {
            corners.emplace_back(corner, Farthest);
        }
    }
    _program.Set("uWorldToClip", Mat4(1));
    // Depth 1 would fail `GL_LEQUAL` against the nearer depths that it has to replace.
    glDepthFunc(GL_ALWAYS);
    glBindVertexArray(_wipeLayout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _wipeVertices.Name());
    Stream<Vec3>(GL_ARRAY_BUFFER, corners);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    ++stats.DrawCalls;
    stats.Triangles += static_cast<int>(corners.size() / 3);
}

} // namespace Engine::Gl
