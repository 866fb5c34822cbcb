/*
 * Turns the world's meshes, the draw lists and the sky into one ordered list of drawing steps.
 * `Planner` first gathers an entry for each visible cluster, each list that is not empty and the
 * sky; `Finish` then sorts them and joins neighbours that can share a step. A surface step names a
 * stretch of `Clusters`, so the two lists must change together, as they do in `TakeOut`. The plan
 * points to the placed meshes and draw items and copies neither, so they must outlive it.
 */
#include "engine/render/batching/scene_plan.h"

#include "engine/render/batching/frustum.h"

namespace Engine {
namespace {

/// A thing is distant where the short side of the picture spans more metres than this,
constexpr float DistantViewWidth = 12;
/// unless an edge of it is longer than this part of its distance: fog and sheen would then change along that edge.
constexpr float DistantEdgeLimit = 0.25f;

// In the order of drawing within a queue. The values are compared: from `Decal` on, a stage counts
// as blended.
enum class Stage { Distant, Opaque, Sky, Mask, MaskedOpaque, Decal, SeeThrough };

/// A cluster, a draw list or the sky, waiting to be put in order.
struct Entry {
    int Queue = 0;
    Stage When = Stage::Opaque;
    float Order = 0;
    float OrderWithin = 0;
    std::size_t Arrival = 0;
    std::size_t Look = 0;
    ClusterRef Cluster;
    const DrawQueue::WorldEntry* List = nullptr;

    // The queue outweighs the stage, so see-through things of queue 0 come before opaque ones of
    // queue 1. `Arrival` differs for each entry and settles all ties, which the sort alone would
    // leave in no fixed order.
    auto Rank() const { return std::tie(Queue, When, Order, OrderWithin, Arrival); }
};

Stage stageOf(const MaterialSettings& settings) {
    if (settings.Masking == MaskRole::Mask) {
        return Stage::Mask;
    }
    // An opaque surface without a depth test would cover nearer things if drawn early, so it is
    // sorted by depth with the see-through ones.
    if (settings.Blend == BlendMode::Opaque && settings.DepthTest) {
        return settings.Masking == MaskRole::None ? Stage::Opaque : Stage::MaskedOpaque;
    }
    // A layer to be wiped may lie on glass, so it takes its turn among the see-through things.
    return settings.Decal && settings.Masking == MaskRole::None ? Stage::Decal : Stage::SeeThrough;
}

bool isPlain(const MaterialSettings& settings) {
    return stageOf(settings) == Stage::Opaque && settings.Lit && !settings.Picture && !settings.TwoSided &&
           settings.AlphaCutoff == 0;
}

float largestScale(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

/// All that one draw call fixes. The tint is not among it: it goes into the vertices.
auto drawState(const DrawItem& item) {
    // The tuple refers to the members and compares their values, so items with separate but equal
    // settings can share a step.
    const MaterialSettings& s = *item.Settings;
    return std::tie(s.Picture, s.Lit, s.Fogged, s.Blend, s.TwoSided, s.DepthTest, s.Decal, s.AlphaCutoff, s.Masking,
                    s.MaskChannel, item.Brightness, item.Emission);
}

class Planner {
public:
    // The short side spans 2 * half extent * depth metres, solved here for the depth: a half
    // extent of 0.5 gives 12 / (2 * 0.5) = 12 metres.
    explicit Planner(const Viewpoint& view)
        : _eye(view.Position),
          _forward(view.Forward()),
          _frustum(view.WorldToClip()),
          _distantDepth(DistantViewWidth / (2 * std::min(view.HalfExtent().x, view.HalfExtent().y))) {}

    void AddMesh(PlacedMesh& placed) {
        if (!placed.Item->IsShown || placed.WorldBounds.IsEmpty() || !_frustum.Touches(placed.WorldBounds)) {
            return;
        }
        const MaterialSettings& settings = *placed.Item->Settings;
        Entry entry{.Queue = settings.Queue, .When = stageOf(settings), .Look = lookOf(*placed.Item)};
        const bool isBlended = entry.When >= Stage::Decal;
        // Negated so that the farthest comes first: depths of 30 and 10 sort as -30 and -10. Other
        // stages sort by look, which brings clusters that can share a step together. The depth is
        // that of the whole mesh, so its clusters are not spread among other things.
        entry.Order =
            entry.When == Stage::SeeThrough ? -depthOf(placed.WorldBounds.Center()) : static_cast<float>(entry.Look);
        const Vec4 eye = placed.LocalEye({_eye, 1});
        for (std::size_t cluster = 0; cluster < placed.ClusterBounds.size(); ++cluster) {
            if (_frustum.Touches(placed.ClusterBounds[cluster])) {
                // Near things first, and wide ones such as the ground last: hidden pixels are then never shaded.
                entry.OrderWithin = isBlended ? 0 : farthestDepthOf(placed.ClusterBounds[cluster]);
                entry.Cluster = {&placed, cluster, eye};
                if (isPlain(settings)) {
                    // Set anew for each cluster, as `entry` is reused: one large mesh can be
                    // distant at its far end only.
                    entry.When = isDistant(placed, cluster) ? Stage::Distant : Stage::Opaque;
                }
                add(entry);
            }
        }
    }

    void AddList(const DrawQueue::WorldEntry& list) {
        if (!list.List.IsEmpty()) {
            const WorldPlacement& place = list.Placement;
            // `Finish` reads the list through this pointer, so it must live until then.
            add({.Queue = place.Queue, .When = Stage::SeeThrough, .Order = -depthOf(place.Center), .List = &list});
        }
    }

    // In queue 0, after its distant and opaque surfaces and before its masks, decals and
    // see-through things.
    void AddSky() { add({.When = Stage::Sky}); }

    ScenePlan Finish() {
        std::ranges::sort(_entries, {}, &Entry::Rank);
        for (const Entry& entry : _entries) {
            if (entry.List != nullptr) {
                planList(*entry.List);
            } else if (entry.When == Stage::Sky) {
                _plan.Steps.emplace_back(ScenePlan::SkyStep{});
            } else {
                planCluster(entry);
            }
        }
        return std::move(_plan);
    }

private:
    void add(Entry entry) {
        entry.Arrival = _entries.size();
        _entries.push_back(entry);
    }

    float depthOf(Vec3 point) const { return glm::dot(point - _eye, _forward); }

    float farthestDepthOf(const Bounds& box) const {
        // Half the box's size along the view is added to the depth of its centre. Looking along z,
        // a box 40 long whose centre is 10 away reaches to 10 + 20 = 30.
        return depthOf(box.Center()) + glm::dot(box.Size() * 0.5f, glm::abs(_forward));
    }

    bool isDistant(const PlacedMesh& placed, std::size_t cluster) const {
        const float depth = depthOf(placed.ClusterBounds[cluster].Center());
        // Edges are measured in the mesh's space, hence the scale. At a depth of 20 the limit is
        // 5, so an edge of 2 under a scale of 3 is too long.
        return depth > _distantDepth &&
               placed.Clusters->LongestEdge(cluster) * largestScale(placed.LocalToWorld) < depth * DistantEdgeLimit;
    }

    // Gives the number of the first item seen with the same draw state, which then stands for all
    // that follow. Numbers are places in `_looks` and must not be reordered.
    std::size_t lookOf(const DrawItem& item) {
        for (std::size_t look = 0; look < _looks.size(); ++look) {
            if (drawState(*_looks[look]) == drawState(item)) {
                return look;
            }
        }
        _looks.push_back(&item);
        return _looks.size() - 1;
    }

    template <class Step>
    Step* lastStep() {
        // Null when the last step is of another kind, so only direct neighbours are joined and the
        // sorted order holds. The pointer does not survive adding a step.
        return _plan.Steps.empty() ? nullptr : std::get_if<Step>(&_plan.Steps.back());
    }

    void planCluster(const Entry& entry) {
        const auto* step = lastStep<ScenePlan::SurfaceStep>();
        const bool isDistant = entry.When == Stage::Distant;
        if (step == nullptr || step->Look != _looks[entry.Look] || step->IsDistant != isDistant) {
            const MaterialSettings& settings = *_looks[entry.Look]->Settings;
            _plan.Steps.emplace_back(ScenePlan::SurfaceStep{.Look = _looks[entry.Look],
                                                            .IsDistant = isDistant,
                                                            .IsOpaque = stageOf(settings) == Stage::Opaque,
                                                            .IsPlain = isPlain(settings),
                                                            .FirstCluster = _plan.Clusters.size()});
        }
        // Fetched again, as `step` may be null or left dangling by the new step. Looks 0, 0, 1
        // give one step of two clusters from 0 and one of a single cluster from 2.
        ++lastStep<ScenePlan::SurfaceStep>()->ClusterCount;
        _plan.Clusters.push_back(entry.Cluster);
    }

    void planList(const DrawQueue::WorldEntry& list) {
        const auto* step = lastStep<ScenePlan::ListStep>();
        if (step == nullptr || step->DepthTest != list.Placement.DepthTest) {
            _plan.Steps.emplace_back(ScenePlan::ListStep{.DepthTest = list.Placement.DepthTest});
        }
        lastStep<ScenePlan::ListStep>()->List.Append(list.List);
    }

    Vec3 _eye;
    Vec3 _forward;
    Frustum _frustum;
    float _distantDepth;
    std::vector<const DrawItem*> _looks;
    std::vector<Entry> _entries;
    ScenePlan _plan;
};

} // namespace

ScenePlan ScenePlan::Make(const WorldGeometry& geometry, const RenderFrame& frame) {
    Planner planner(frame.View);
    // Meshes arrive before lists, so at the same queue, stage and depth the mesh is drawn first.
    for (PlacedMesh* placed : geometry.Meshes()) {
        planner.AddMesh(*placed);
    }
    for (const DrawQueue::WorldEntry& list : frame.Lists.WorldEntries()) {
        planner.AddList(list);
    }
    planner.AddSky();
    return planner.Finish();
}

// With steps of clusters A B C and D, taking B and D gives a plan with steps B and D, and leaves
// one step, A C. Both sides keep the order. `isTaken` gets step indices from before the call,
// which may no longer fit the plan afterwards.
ScenePlan ScenePlan::TakeOut(const std::function<bool(std::size_t step, const ClusterRef&)>& isTaken) {
    ScenePlan taken;
    ScenePlan kept;
    for (std::size_t index = 0; index < Steps.size(); ++index) {
        auto* surfaces = std::get_if<SurfaceStep>(&Steps[index]);
        if (surfaces == nullptr) {
            kept.Steps.push_back(std::move(Steps[index]));
            continue;
        }
        SurfaceStep takenStep = *surfaces;
        SurfaceStep keptStep = *surfaces;
        // Each part starts where its own plan's clusters end so far; the old start is valid only
        // in the undivided list.
        takenStep.FirstCluster = taken.Clusters.size();
        keptStep.FirstCluster = kept.Clusters.size();
        for (const ClusterRef& cluster : std::span(Clusters).subspan(surfaces->FirstCluster, surfaces->ClusterCount)) {
            (isTaken(index, cluster) ? taken : kept).Clusters.push_back(cluster);
        }
        takenStep.ClusterCount = taken.Clusters.size() - takenStep.FirstCluster;
        keptStep.ClusterCount = kept.Clusters.size() - keptStep.FirstCluster;
        for (auto [plan, part] : {std::pair(&taken, &takenStep), std::pair(&kept, &keptStep)}) {
            if (part->ClusterCount > 0) {
                plan->Steps.emplace_back(*part);
            }
        }
    }
    *this = std::move(kept);
    return taken;
}

} // namespace Engine
