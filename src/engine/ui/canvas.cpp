/*
 * Places canvases, sorts them for the pointer and draws them. One shared aligner fits the enabled
 * canvases to the screen or camera in the presentation phase, and Draw aligns once more before it
 * walks the rectangles, gathers their graphics in a batch and queues the result for the world or
 * the overlay. Enabling joins the roster that both the aligner and FrontToBack go through.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_readying.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace Engine {

namespace {

/// Aligns the canvases once the cameras have moved.
struct CanvasAligner : Owner {
    CanvasAligner() {
        Frame::On(FramePhase::Presentation).Subscribe(this, [] {
            for (const Ref<Canvas>& canvas : Roster<Canvas>::Members()) {
                canvas->Align();
            }
        });
    }
};

void coverScreen(SceneObject& object) {
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        rect->SetSizeDelta(Screen::Size());
    }
    const Vec3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    // Undoes the parents' scale, so that one unit stays one pixel: under a scale of 2 it becomes
    // 0.5. An axis scaled to 0 counts as 1, which avoids dividing by zero.
    object.SetLocalScale(1.0f / glm::mix(inherited, Vec3(1), glm::equal(inherited, Vec3(0))));
    object.SetRotation({});
    object.SetPosition({Screen::Size() / 2.0f, 0});
}

/// Overlays come first, then the order decides, then nearness.
std::tuple<bool, int, float> depthOf(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->IsInWorld() ? Camera::Current() : nullptr;
    const float distance = camera ? glm::distance(camera->Object()->Position(), canvas->Object()->Position()) : 0;
    // Smaller sorts nearer the front: false comes before true, and order 5 becomes -5, ahead of
    // order 2 at -2. Overlays tie on distance, which stays 0 for them.
    return {canvas->IsInWorld(), -canvas->Order(), distance};
}

} // namespace

void Canvas::Align() {
    if (_space == CanvasSpace::Overlay) {
        coverScreen(*Object());
    } else if (const Ref<Camera> camera = Camera::Current(); camera && _space == CanvasSpace::FacingCamera) {
        Object()->SetRotation(camera->Object()->Rotation());
    }
}

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<Canvas>& canvas : Roster<Canvas>::Members()) {
        // The lower bound puts a canvas before its equals, so of those that tie, the later member
        // of the roster ends up in front.
        canvases.insert(std::ranges::lower_bound(canvases, depthOf(canvas), {}, depthOf), canvas);
    }
    return canvases;
}

void Canvas::Draw(DrawQueue& queue) {
    Align();
    CanvasBatch batch(queue.View().PixelScale);
    WalkCanvas(*this, [&batch](const RectTransform& rect, const InheritedLook& look) {
        for (const Ref<Component>& component : rect.Object()->Components()) {
            if (const Ref<Graphic> graphic = component.As<Graphic>(); graphic && graphic->IsSeen(look)) {
                // Begun anew for each graphic, since two on one object must not share the batch's
                // text state.
                batch.Begin(rect, look);
                graphic->Draw(batch);
            }
        }
    });
    const WorldPlacement placement{.Center = Object()->Position(), .Queue = _order, .DepthTest = !_showsThrough};
    (IsInWorld() ? queue.World(placement) : queue.Overlay(_order)) = std::move(batch).Finish();
    // Comes after this canvas has painted what it needs, and passes on the scale it was drawn at.
    CanvasReadying::Work(queue.View().PixelScale);
}

void Canvas::OnCreate() {
    // Called for its effect alone: the aligner's constructor subscribes to the frame.
    Service<CanvasAligner>();
    Align();
}

void Canvas::OnEnable() {
    DrawSource::OnEnable();
    Roster<Canvas>::Join(this);
    Align();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
    DrawSource::OnDisable();
}

} // namespace Engine
