/*
 * Draws lists of triangles with OpenGL, either one list within the world or a frame's whole
 * overlay. For the overlay, `Gather` first merges the queue's lists into `_overlay` and looks for
 * the last backdrop that covers the screen. `DrawCovered` then draws the batches below that cover
 * and `DrawOverlay` the cover and the rest. Both go through `drawOverlay`, which uploads the
 * merged list and blurs anew for each backdrop. `WarmUp` uses the same path and the same members
 * to ready the shader variants ahead of time.
 */
#include "engine/render/gl/list_pass.h"

#include <array>
#include <chrono>
#include <limits>

namespace Engine::Gl {
namespace {

// Colours leave here multiplied by their alpha. `vEdges` holds the field values where the fill and
// the outline end: a dilation of 0.1 and an outline of 0.2 give 0.4 and 0.2. A backdrop ignores
// its own uv and reads the blurred picture at the place where it is drawn.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aGrowth; // Dilation and outline width.
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vTint;
out vec4 vOutline;
out vec2 vEdges;
void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vOutline = vec4(aOutline.rgb * aOutline.a, aOutline.a);
    vEdges = 0.5 - vec2(aGrowth.x, aGrowth.x + aGrowth.y);
#ifdef BACKDROP
    vUv = gl_Position.xy * 0.5 + 0.5;
#else
    vUv = aUv;
#endif
}
)";

// `perPixel` is how much the field changes across one pixel, so an edge fades over about a pixel
// at any scale; its floor avoids a division by zero where the field is flat. The outline gets only
// the coverage that the fill leaves.
constexpr std::string_view FragmentShader = R"(
in vec2 vUv;
in vec4 vTint;
in vec4 vOutline;
in vec2 vEdges;
uniform sampler2D uPicture;
out vec4 oColor;
void main() {
#if defined(BACKDROP)
    oColor = vec4(texture(uPicture, vUv).rgb * vTint.rgb * (1.0 - vOutline.a) + vOutline.rgb * vTint.a, vTint.a);
#elif defined(DISTANCE_FIELD)
    float field = texture(uPicture, vUv).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    vec2 inside = clamp((field - vEdges) / perPixel + 0.5, 0.0, 1.0);
    oColor = vTint * inside.x + vOutline * (inside.y - inside.x);
#elif defined(TEXTURED)
    oColor = texture(uPicture, vUv) * vTint;
#else
    oColor = vTint;
#endif
}
)";

// Checked before each style, so a slow last one can overrun it.
constexpr std::chrono::milliseconds WarmUpTimePerFrame{6};

/// Every style of an overlay's batches: plain, a picture with or without smaller levels, a distance field, each
/// blended or added; and the backdrop. The driver makes machine code for each when it is first drawn with.
std::vector<DrawStyle> overlayStyles() {
    const TexturePtr picture = MakeTexture(Bitmap({1, 1}, Colors::Clear));
    // Two by two, as a single texel has no smaller level.
    const TexturePtr levelled = MakeTexture(Bitmap({2, 2}, Colors::Clear), {.Mipmaps = true});
    std::vector<DrawStyle> styles{{.Mode = DrawMode::Backdrop}};
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
        styles.push_back({.Blend = blend});
        for (const TexturePtr& shown : {picture, levelled}) {
            for (const DrawMode mode : {DrawMode::Picture, DrawMode::DistanceField}) {
                styles.push_back({.Picture = shown, .Mode = mode, .Blend = blend});
            }
        }
    }
    return styles;
}

/// An opaque backdrop over the whole screen, upright, which hides all that is drawn before it but for its blur.
bool coversScreen(const DrawList::Batch& batch, const DrawList& list, Vec2 screenSize) {
    constexpr std::uint32_t QuadIndices = 6;
    const DrawStyle& style = batch.Style;
    // A scissor could leave part of the screen uncovered, and an added backdrop lets what is below
    // shine through.
    if (style.Mode != DrawMode::Backdrop || style.Blend == BlendMode::Additive || style.Scissor ||
        batch.IndexCount != QuadIndices) {
        return false;
    }
    const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const std::uint32_t index : indices) {
        low = glm::min(low, Vec2(list.Vertices()[index].Position));
        high = glm::max(high, Vec2(list.Vertices()[index].Position));
    }
    for (const std::uint32_t index : indices) {
        const DrawVertex& corner = list.Vertices()[index];
        const Vec2 at(corner.Position);
        // Each corner must be a corner of the bounding box, which a tilted quad fails. The
        // comparison can be exact because the box is made of these same numbers.
        const bool isOnBox = (at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y);
        if (!isOnBox || corner.Tint.a < 1) {
            return false;
        }
    }
    return glm::all(glm::lessThanEqual(low, Vec2(0))) && glm::all(glm::greaterThanEqual(high, screenSize));
}

void setScissor(const std::optional<Rect>& scissor, float pixelScale) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        // Keeps the conversion to whole numbers in range for a rectangle with huge or endless
        // sides.
        constexpr float Widest = 1 << 14;
        const auto toPixels = [&](Vec2 point) { return Vec2i(glm::clamp(point * pixelScale + 0.5f, 0.0f, Widest)); };
        const Vec2i corner = toPixels(scissor->Min);
        // Both edges are rounded before they are subtracted, so neighbouring scissors meet without
        // a gap. At scale 1.5, 10.5 to 20 becomes pixels 16 to 30, a width of 14. OpenGL refuses a
        // negative size, so a reversed rectangle becomes empty.
        const Vec2i size = glm::max(toPixels(scissor->Max) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

} // namespace

ListPass::ListPass(TextureCache& textures)
    : _textures(textures), _programs(VertexShader, FragmentShader), _stylesToWarm(overlayStyles()) {
    // Bound before the rest, as the vertex array records the index buffer and the attributes set
    // below.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    SetAttribute(0, 3, sizeof(DrawVertex), offsetof(DrawVertex, Position));
    SetAttribute(1, 2, sizeof(DrawVertex), offsetof(DrawVertex, Uv));
    SetAttribute(2, 4, sizeof(DrawVertex), offsetof(DrawVertex, Tint));
    SetAttribute(3, 4, sizeof(DrawVertex), offsetof(DrawVertex, Outline));
    // Reads two floats, so `OutlineWidth` must directly follow `Dilation` in `DrawVertex`.
    SetAttribute(4, 2, sizeof(DrawVertex), offsetof(DrawVertex, Dilation));
}

void ListPass::DrawInWorld(const DrawList& list, const RenderFrame& frame, RenderStats& stats) {
    upload(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.Style.Mode != DrawMode::Backdrop) {
            drawBatch(batch, frame.View.WorldToClip(), frame.Lists.View(), stats);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void ListPass::Gather(const DrawQueue& queue) {
    // A multimap keeps equal orders in the order they were added, which puts the later list on
    // top.
    std::multimap<int, const DrawList*> listsByOrder;
    for (const DrawQueue::OverlayEntry& entry : queue.OverlayEntries()) {
        listsByOrder.emplace(entry.Order, &entry.List);
    }
    _overlay.Clear();
    for (const auto& [order, list] : listsByOrder) {
        _overlay.Append(*list);
    }
    _view = queue.View();
    const auto batches = _overlay.Batches();
    // Searched from the end, since the last cover hides the most. With five batches and the cover
    // at index 3, `rend - cover` is 4, and one less gives the index.
    const auto cover = std::ranges::find_if(batches.rbegin(), batches.rend(), [&](const DrawList::Batch& batch) {
        return coversScreen(batch, _overlay, _view.ScreenSize);
    });
    _cover = cover == batches.rend() ? std::nullopt : std::optional(batches.rend() - cover - 1);
}

void ListPass::DrawCovered(const Target& picture, RenderStats& stats) {
    // Without a cover this draws no batch, and `DrawOverlay` draws them all.
    drawOverlay(_overlay.Batches().first(_cover.value_or(0)), picture, picture, stats);
}

void ListPass::DrawOverlay(const Target& target, const Target& behind, RenderStats& stats) {
    const auto batches = _overlay.Batches().subspan(_cover.value_or(0));
    drawOverlay(batches, target, _cover ? behind : target, stats);
}

/// A triangle whose corners all fall on one point, for each style: the driver readies its program for the style's
/// state, and no pixel changes.
bool ListPass::WarmUp(const Target& target) {
    const auto start = std::chrono::steady_clock::now();
    const std::array<DrawVertex, 3> point{};
    const std::array<std::uint32_t, 3> corners{0, 1, 2};
    RenderStats unseen;
    // Overwrites the view, and the loop the overlay, that `Gather` stored, so `Gather` must run
    // again before the overlay is drawn.
    _view = {.ScreenSize = Vec2(target.Size)};
    while (!_stylesToWarm.empty() && std::chrono::steady_clock::now() - start < WarmUpTimePerFrame) {
        _overlay.Clear();
        _overlay.AddTriangles(_stylesToWarm.back(), point, corners);
        drawOverlay(_overlay.Batches(), target, target, unseen);
        _stylesToWarm.pop_back();
    }
    _overlay.Clear();
    // True while styles remain, for another call to go on with.
    return !_stylesToWarm.empty();
}

/// The first of `batches` blurs `firstBehind` if it is a backdrop; a later backdrop blurs what `target` shows.
void ListPass::drawOverlay(std::span<const DrawList::Batch> batches, const Target& target, const Target& firstBehind,
                           RenderStats& stats) {
    // Maps screen pixels to -1..1: on a width of 1080, x = 540 lands on 0. The zero scale drops z.
    const Mat4 toClip = ComposeMatrix({-1, -1, 0}, {}, {2.0f / _view.ScreenSize, 0});
    DrawView view = _view;
    // Taken from this target rather than the screen, so scissors fit a target of another size: 720
    // pixels wide for 1080 gives 0.67.
    view.PixelScale = static_cast<float>(target.Size.x) / _view.ScreenSize.x;
    // The whole list goes up even for a part of the batches, as their index ranges count from its
    // start.
    upload(_overlay);
    target.Bind();
    for (const DrawList::Batch& batch : batches) {
        if (batch.Style.Mode == DrawMode::Backdrop) {
            _blur.Blur(&batch == batches.data() ? firstBehind : target, stats);
            // The blur has bound its own targets. The blurred picture stays bound as the texture,
            // and `drawBatch` binds no other for a backdrop.
            target.Bind();
        }
        drawBatch(batch, toClip, view, stats);
    }
    glDisable(GL_SCISSOR_TEST);
}

void ListPass::upload(const DrawList& list) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    Stream(GL_ARRAY_BUFFER, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void ListPass::drawBatch(const DrawList::Batch& batch, const Mat4& toClip, const DrawView& view, RenderStats& stats) {
    const DrawStyle& style = batch.Style;
    const bool isBackdrop = style.Mode == DrawMode::Backdrop;
    // A distance field without a picture falls back to the plain tint.
    const bool isTextured = style.Picture && !isBackdrop;
    const Program& program = _programs.Use({{"BACKDROP", isBackdrop},
                                            {"DISTANCE_FIELD", isTextured && style.Mode == DrawMode::DistanceField},
                                            {"TEXTURED", isTextured}});
    program.Set("uToClip", toClip);
    if (isTextured) {
        _textures.Bind(style.Picture);
    }
    SetBlend(style.Blend);
    setScissor(style.Scissor, view.PixelScale);
    glBindVertexArray(_layout.Name());
    DrawIndexed(batch.FirstIndex, batch.IndexCount, stats);
}

} // namespace Engine::Gl
