#include "engine/render/renderer.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/batching/scene_plan.h"
#include "engine/render/batching/still_layer.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/list_pass.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/surface_pass.h"

#include <cstdint>
#include <utility>

namespace Engine {
namespace {

/// A frame in which more than this share of what it shows is new to the renderer, or whose camera has jumped, cuts to a
/// scene mostly unseen from there, as home after the day's end: it is readied like a newly set-up scene, behind the
/// picture before. A camera in flight moves well under a metre a frame.
constexpr float MostlyNew = 0.5f;
constexpr float CutDistance = 2;        // Metres.
constexpr float CutTurnCosine = 0.866f; // 30 degrees.

bool isCut(const Viewpoint& last, const Viewpoint& next) {
    return glm::distance(last.Position, next.Position) > CutDistance ||
           glm::dot(last.Forward(), next.Forward()) < CutTurnCosine;
}

} // namespace

struct Renderer::Passes {
    AntiAliasing Method = AntiAliasing::Multisample;
    WorldGeometry Geometry;
    Gl::TextureCache Textures;
    Gl::VertexPool Pool;
    Gl::ShadowMap Shadows;
    Gl::SurfacePass Surfaces{Textures};
    Gl::ListPass Lists{Textures};
    std::optional<Gl::SceneTarget> Scene;
    /// The scene at the size of the backdrop's blurred copy, for frames whose overlay shows it only through that.
    std::optional<Gl::SceneTarget> SmallScene;
    StillLayer Still;
    std::optional<Gl::StillPicture> StillPicture;
    bool IsWarm = false;
    bool IsOverlayWarm = false;
    /// A newly set-up scene's vertices have been uploaded, and its shadow map is drawn in the next frame, with the
    /// picture before still shown.
    bool AreShadowsToReady = false;
    std::int64_t LastNumber = -2; ///< Of the frame drawn last.
    Viewpoint LastView;
    /// Whether the last frame showed its picture. A cut is readied only after one that did, so that a scene whose
    /// things are all made anew in every frame still shows.
    bool ShowedLast = false;

    const Gl::Target& Picture() const {
        if (!Scene) {
            Raise("Nothing has been drawn yet");
        }
        return Scene->Picture();
    }

    /// The plans of a frame's passes.
    struct Plans {
        ShadowPlan Shadows;
        ScenePlan Scene;
    };

    /// Uploads what the frame draws, after `Geometry` has taken it in, and unless it is put off brings the shadow map
    /// up to date with it.
    Plans Ready(const RenderFrame& frame, RenderStats& stats, bool putsOffShadows) {
        Plans plans{Shadows.Plan(frame, Geometry), ScenePlan::Make(Geometry, frame)};
        Pool.Store({plans.Shadows.StillCasters, plans.Shadows.Casters, plans.Scene.Clusters});
        if (putsOffShadows) {
            Shadows.PutOff(plans.Shadows);
            return plans;
        }
        Gl::SurfacePass::ResetState();
        Shadows.Draw(plans.Shadows, Pool, stats);
        return plans;
    }

    /// Starts the scene from the picture of what stands still where it can, and draws that picture first where it
    /// must. Takes what the picture shows out of `plans`.
    void BeginScene(Gl::SceneTarget& scene, Plans& plans, const RenderFrame& frame, bool isSharp, RenderStats& stats) {
        // A multisampled target cannot be copied into; a graphics card affords drawing it all anyway.
        const bool isUsable = isSharp && Method == AntiAliasing::EdgeFilter;
        const StillLayer::Choice still = Still.Choose(plans.Scene, Geometry, plans.Shadows.Redrawn,
                                                      StillLayer::Setting::Of(frame, Shadows.Region()), isUsable);
        if (!still.IsShown) {
            scene.Begin(frame.Haze);
            return;
        }
        if (!StillPicture || StillPicture->Size() != frame.Size) {
            StillPicture.emplace(frame.Size);
        }
        if (still.Drawn) {
            still.IsAdded ? StillPicture->Bind() : StillPicture->Begin(frame.Haze);
            for (const ScenePlan::Step& step : still.Drawn->Steps) {
                DrawStep(*still.Drawn, step, frame, stats);
            }
            Gl::SurfacePass::ResetState();
        }
        scene.BeginFrom(*StillPicture);
    }

    /// Uploads the pictures of what the frame shows, and makes their smaller levels, for a frame that draws nothing.
    void ReadyPictures(const RenderFrame& frame) {
        for (const DrawItem& item : frame.Items) {
            if (item.Settings->Picture) {
                Textures.Bind(item.Settings->Picture);
            }
        }
    }

    Gl::SceneTarget& SceneFor(Vec2i size, bool isBlurred) {
        if (!Scene || Scene->Picture().Size != size || Scene->Method() != Method) {
            Scene.emplace(size, Method);
        }
        const Vec2i smallSize = Gl::BackdropBlur::CopySize(size);
        if (isBlurred && (!SmallScene || SmallScene->Picture().Size != smallSize || SmallScene->Method() != Method)) {
            SmallScene.emplace(smallSize, Method);
        }
        return isBlurred ? *SmallScene : *Scene;
    }

    void DrawStep(const ScenePlan& plan, const ScenePlan::Step& step, const RenderFrame& frame, RenderStats& stats) {
        if (const auto* surfaces = std::get_if<ScenePlan::SurfaceStep>(&step)) {
            Surfaces.Prepare(*surfaces, frame, Shadows.Region());
            Pool.Draw(std::span(plan.Clusters).subspan(surfaces->FirstCluster, surfaces->ClusterCount), stats);
        } else if (const auto* lists = std::get_if<ScenePlan::ListStep>(&step)) {
            Gl::SurfacePass::ResetState();
            Gl::Switch(GL_DEPTH_TEST, lists->DepthTest);
            Lists.DrawInWorld(lists->List, frame, stats);
        } else {
            Surfaces.DrawSky(frame, stats);
        }
    }
};

// Four samples a pixel cost a rasteriser on the processor twice the frame time of the edge filter, which keeps a
// software-drawn frame within its budget; a graphics card affords them.
Renderer::Renderer() : _passes(std::make_unique<Passes>()) {
    _passes->Method = Gl::IsSoftwareDriver() ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
}

Renderer::~Renderer() = default;

void Renderer::SetAntiAliasing(AntiAliasing method) {
    _passes->Method = method;
}

AntiAliasing Renderer::AntiAliasingMethod() const {
    return _passes->Method;
}

RenderStats Renderer::Draw(const RenderFrame& frame) {
    Passes& passes = *_passes;
    const bool followsNext = frame.Number == std::exchange(passes.LastNumber, frame.Number) + 1;
    const bool isViewCut = isCut(std::exchange(passes.LastView, frame.View), frame.View);
    const bool followsShown = std::exchange(passes.ShowedLast, false) && followsNext;
    const bool hasPicture = passes.Scene && passes.Picture().Size == frame.Size;
    const bool drawsShadowsAhead = std::exchange(passes.AreShadowsToReady, false) && hasPicture;
    if (frame.KeepsLastPicture && hasPicture && !frame.ReadiesNext && !drawsShadowsAhead) {
        return {};
    }
    passes.Geometry.Update(frame.Items);
    // Uploading a whole scene's vertices, and drawing its whole shadow map and uploading its pictures, take a frame
    // each, and the first of them is also the one of the scene's first-frame callbacks, or of the cut to it: they are
    // done in two frames, both behind the picture before. A cut's far versions are made as its frame is captured.
    const bool uploadsAhead =
        hasPicture && !drawsShadowsAhead &&
        (frame.ReadiesNext || (followsShown && (isViewCut || passes.Geometry.NewShare() > MostlyNew)));
    RenderStats stats;
    Passes::Plans plans = passes.Ready(frame, stats, uploadsAhead);
    if (uploadsAhead || drawsShadowsAhead) {
        passes.AreShadowsToReady = uploadsAhead;
        if (drawsShadowsAhead) {
            passes.ReadyPictures(frame);
        }
        passes.Still.LetGo();
        return stats;
    }
    passes.ShowedLast = true;
    passes.Lists.Gather(frame.Lists);
    Gl::SceneTarget& scene = passes.SceneFor(frame.Size, passes.Lists.HidesScene());
    passes.BeginScene(scene, plans, frame, !passes.Lists.HidesScene(), stats);
    // Asked every frame, since a material made later may want a variant that none wanted before.
    passes.IsWarm = !passes.Surfaces.WarmUp();
    for (const ScenePlan::Step& step : plans.Scene.Steps) {
        passes.DrawStep(plans.Scene, step, frame, stats);
    }
    Gl::SurfacePass::ResetState();
    scene.Resolve(stats);
    if (passes.Lists.HidesScene()) {
        passes.Lists.DrawCovered(scene.Picture(), stats);
    }
    passes.Lists.DrawOverlay(passes.Picture(), scene.Picture(), stats);
    if (passes.IsWarm && !passes.IsOverlayWarm) {
        passes.IsOverlayWarm = !passes.Lists.WarmUp(passes.Picture());
    }
    passes.Textures.Sweep();

    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("The graphics driver reports error {:#x}", error);
    }
    return stats;
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPicture() {
    const Gl::Target& source = _passes->Picture();
    Bitmap picture(source.Size);
    source.Bind();
    glReadPixels(0, 0, source.Size.x, source.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) {
        pixel.a = std::numeric_limits<std::uint8_t>::max();
    }
    return picture;
}

void Renderer::Present(Vec2i windowSize) {
    const Gl::Target& source = _passes->Picture();
    const Vec2i low = (windowSize - source.Size) / 2;
    const Vec2i high = low + source.Size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    if (source.Size != windowSize) {
        glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Frame.Name());
    glBlitFramebuffer(0, 0, source.Size.x, source.Size.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine
