/*
 * Wipes one part of the cleaning level in a single press of the finger. It takes the game that is
 * in view, gathers its markers and dust objects as stops, and moves to whichever is nearest to the
 * last one visited, with each stop turned into a finger position. The stroke ends when the stops
 * run out or the part is switched off.
 */
#include "engine/render/camera.h"
#include "forecourt/deepclean/deep_clean_game_controller.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using namespace DeepClean;
using Cleaner = DeepCleanCleanerController;

constexpr float LookingSeconds = 0.5f;
constexpr float WipingSpeed = 900;

/// Where the finger goes for the tool to come to `place`: the tool rides ahead of it, on a plane of its own.
Vec2 fingerFor(const Ref<Cleaner>& cleaner, ObjectRef surface, Vec3 place) {
    Vec3 touch = place;
    if (cleaner->_verticalMovement) {
        touch.y -= Cleaner::AheadOfFinger;
        touch.z = surface->Position().z;
    } else {
        touch.z += Cleaner::AheadOfFinger;
        touch.y = surface->Position().y;
    }
    return ScreenPointOf(touch);
}

Ref<DeepCleanGame> partInView(const Ref<DeepCleanGameController>& level) {
    for (const Ref<DeepCleanGame>& game : level->Games()) {
        // The comparison is strict: a part with just MarkersLeftWhenClean markers left counts as
        // done and is not started again.
        if (game->Object()->IsActiveInHierarchy() && Camera::Current() == game->MainCamera() &&
            game->CleanerController()->ClearColliders().size() > Cleaner::MarkersLeftWhenClean) {
            return game;
        }
    }
    return {};
}

/// One stroke through everything that is still dirty, nearest first.
Task<> clean(Ref<DeepCleanGameController> level) {
    const Ref<DeepCleanGame> game = partInView(level);
    if (!game) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    const Ref<Cleaner> cleaner = game->CleanerController();
    const ObjectRef surface = game->Object()->Find(Cleaner::TouchSurfaceName);
    // This list is the task's own, so erasing stops from it leaves the cleaner's lists alone.
    std::vector<ObjectRef> stops = cleaner->ClearColliders();
    stops.insert(stops.end(), cleaner->DustObjects().begin(), cleaner->DustObjects().end());

    Vec3 from = cleaner->Object()->Position();
    co_await Finger::Press(fingerFor(cleaner, surface, from));
    while (!stops.empty() && game->Object()->IsActiveInHierarchy()) {
        const auto nearest = std::ranges::min_element(stops, {}, [from](const ObjectRef& stop) {
            // An empty reference counts as the farthest, so it comes up only after the real stops.
            return stop ? glm::distance(stop->Position(), from) : std::numeric_limits<float>::max();
        });
        if (*nearest && (*nearest)->IsActive()) {
            from = (*nearest)->Position();
            co_await Finger::MoveTo(fingerFor(cleaner, surface, from), WipingSpeed);
        }
        // The stop goes even when it was skipped as empty or inactive; otherwise the loop would
        // pick it again forever.
        stops.erase(nearest);
    }
    co_await Finger::Release();
}

} // namespace

void AddDeepCleanPlayer(PlayerTable& table) {
    table.Add(clean);
}

} // namespace Pellbrook::Playtest
