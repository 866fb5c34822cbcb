/*
 * Plays one sorting board: waits until an item is picked, moves it by tap or drag, and repeats
 * until all rows are sorted, then plays the ending. Initialize must precede Run, as it hands over
 * the camera and fills the positions. The steps talk through members: waitForPick fills _pick, Run
 * takes it out, and the chosen move sets _moved when the item has changed its place. Where items
 * stand is kept by the positions, and whether a row is sorted is asked of the rows.
 */
#include "shop/sorting/sorting_main.h"

#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "services/device/haptics.h"
#include "shop/sorting/sorting_position.h"
#include "shop/sorting/sorting_row.h"

namespace Pellbrook::Sorting {
namespace {

/// Ends its subscriptions when it goes, also when the flow that holds it is cancelled.
struct Listening {
    Listening() = default;
    // A copy would dispose the same subscriptions when it went, while the other was still
    // listening.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() {
        for (const Subscription& link : Links) {
            link.Dispose();
        }
    }

    std::vector<Subscription> Links;
};

} // namespace

// Lists the positions row by row. The order matters to callers: the tap takes the first position
// hit, and hovered() lets the later one win a tie.
std::vector<Ref<SortingPosition>> SortingMain::BoardPositions() const {
    std::vector<Ref<SortingPosition>> positions;
    for (const Ref<SortingRow>& row : _rows) {
        positions.insert(positions.end(), row->Positions().begin(), row->Positions().end());
    }
    return positions;
}

bool SortingMain::IsAllSorted() const {
    return std::ranges::all_of(_rows, [](const Ref<SortingRow>& row) { return row->IsSorted(); });
}

void SortingMain::Initialize(Ref<Engine::Camera> camera, const SortingGameMasterVO& master) {
    _camera = camera;
    const SortingGameMasterVO::Layout& placement = master.Placement();
    // Board and record may differ in size, and the smaller one sets the limit: with 4 rows and a
    // placement of 3, the last row is left uninitialized here.
    for (std::size_t r = 0; r < _rows.size() && r < placement.size(); ++r) {
        const std::vector<Ref<SortingPosition>>& positions = _rows[r]->Positions();
        for (std::size_t i = 0; i < positions.size() && i < placement[r].size(); ++i) {
            positions[i]->Initialize(placement[r][i]);
        }
    }
}

Task<> SortingMain::Run(CancellationToken ct) {
    while (!ct.IsCancelled()) {
        hideAllSkeletons();
        co_await waitForPick(ct);
        // Emptied as it is read. A pick left behind would end the next wait at once, with the old
        // item.
        const Pick pick = *std::exchange(_pick, std::nullopt);
        Haptics::Play(HapticPattern::MediumImpact);
        for (const Ref<SortingPosition>& position : BoardPositions()) {
            position->ShowSkeletonIfEmpty();
        }
        _moved = false;
        _held = pick.Item;
        if (pick.Type == ControlType::Tap) {
            co_await moveByTap(pick.Item, ct);
        } else {
            co_await moveByDrag(pick.Item, ct);
        }
        _held = {};
        // Nothing changed places, so there is no row to check and no effect to play.
        if (!_moved) {
            continue;
        }
        if (IsAllSorted()) {
            break;
        }
        for (const Ref<SortingRow>& row : _rows) {
            if (row->IsSorted()) {
                // Asked of all rows sorted by now, not just the one completed by this move. It is
                // not awaited, so the next item can be picked meanwhile.
                row->PlaySortedEffectTask(ct).Forget();
            }
        }
    }
    co_await playEnd(ct);
}

Task<> SortingMain::waitForPick(CancellationToken ct) {
    // Only items of rows that are not sorted yet can be picked up.
    Listening listening;
    std::optional<double> pressedAt;
    Ref<SortingItem> pressed;
    const auto pickBy = [this](ControlType type) {
        return [this, type](const Ref<SortingPosition>& position) {
            // The first pick wins; later clicks and drags are ignored until Run has taken it out.
            if (!_pick && position->IsFilled()) {
                _pick = Pick{type, position->Item()};
            }
        };
    };
    for (const Ref<SortingRow>& row : _rows) {
        if (row->IsSorted()) {
            continue;
        }
        for (const Ref<SortingPosition>& position : row->Positions()) {
            listening.Links.push_back(position->OnPointerClickAsObservable().Subscribe(this, pickBy(ControlType::Tap)));
            listening.Links.push_back(position->OnBeginDragAsObservable().Subscribe(this, pickBy(ControlType::Drag)));
            listening.Links.push_back(position->OnPointerDownAsObservable().Subscribe(
                this, [&pressedAt, &pressed](const Ref<SortingPosition>& down) {
                    // Keeps the first press on a filled position, so further presses do not
                    // restart the hold time.
                    if (!pressedAt && down->IsFilled()) {
                        pressedAt = Time::Now();
                        pressed = down->Item();
                    }
                }));
        }
    }
    co_await WaitUntil(
        [&] {
            // Holding still is the third way to pick, beside a click and a begun drag. Releasing
            // does not clear the press, so one that led to neither also becomes a drag after
            // HoldSeconds; moveByDrag then finds the finger up and puts the item back.
            if (!_pick && pressedAt && Time::Now() - *pressedAt >= HoldSeconds && pressed) {
                _pick = Pick{ControlType::Drag, pressed};
            }
            return _pick.has_value();
        },
        ct);
}

Task<> SortingMain::moveByTap(Ref<SortingItem> item, CancellationToken ct) {
    item->StartGrab();
    // The release that completed the tap is not the one that places the item.
    co_await NextFrame(ct);
    co_await WaitUntil([] { return Pointer::WentUp(); }, ct);
    const Ray ray = _camera->ScreenPointToRay(Pointer::Position());
    Ref<SortingPosition> target;
    for (const Ref<SortingPosition>& position : BoardPositions()) {
        if (position->Raycast(ray)) {
            target = position;
            break;
        }
    }
    hideAllSkeletons();
    co_await NextFrame(ct);
    // The item's own position still counts as filled, so a tap there, like one beside the board,
    // puts the item down where it was.
    if (!target || target->IsFilled()) {
        item->EndGrab();
        Haptics::Play(HapticPattern::LightImpact);
        co_return;
    }
    Haptics::Play(HapticPattern::MediumImpact);
    // The old position is emptied before the target is filled. Afterwards positionOf could find
    // the target instead, and the item would stand in two places.
    positionOf(item)->SetItem({});
    co_await target->SetItemTween(item, SlideSeconds).AsTask(ct, IfCancelled::Complete);
    _moved = true;
}

Task<> SortingMain::moveByDrag(Ref<SortingItem> item, CancellationToken ct) {
    // Measured once, before the item is lifted, so that the pointer is projected at the same
    // distance throughout the drag.
    const float distance = glm::distance(_camera->Object()->Position(), item->Object()->Position());
    const auto follow = [this, item, distance] { item->Drag(pointerAtDepth(distance) + DragOffset); };
    // Lifts the item and changes its look at once, even if the finger does not move.
    follow();

    Ref<SortingPosition> target;
    std::optional<Listening> listening(std::in_place);
    for (const Ref<SortingPosition>& position : BoardPositions()) {
        listening->Links.push_back(
            position->OnDragAsObservable().Subscribe(this, [&, follow](const Ref<SortingPosition>&) {
                follow();
                const Ref<SortingPosition> now = hovered(item);
                // Drag events come in quick succession; without this check the haptic and the
                // outline's emphasis would start again at each one.
                if (now == target) {
                    return;
                }
                if (target) {
                    target->DeselectSkeleton();
                }
                if (now && !now->IsFilled()) {
                    Haptics::Play(HapticPattern::LightImpact);
                    now->SelectSkeleton();
                }
                // A filled position is remembered too, though without haptic or emphasis. Letting
                // go over it thus returns the item, and does not drop it on the free position
                // hovered before.
                target = now;
            }));
    }
    // The drag ends as soon as the finger is no longer held, also when it was lifted before the pick.
    co_await WaitUntil([] { return !Pointer::IsHeld(); }, ct);
    // Ended before the outlines are hidden, so that no late drag event can change the target or
    // emphasize an outline again.
    listening.reset();
    hideAllSkeletons();
    if (target && !target->IsFilled()) {
        Haptics::Play(HapticPattern::MediumImpact);
        positionOf(item)->SetItem({});
        target->SetItem(item);
        // Comes after SetItem because it restores a local position, which counts from the parent
        // the item has by then.
        item->EndDrag();
        _moved = true;
    } else {
        item->EndDrag();
        Haptics::Play(HapticPattern::LightImpact);
    }
}

// Sends a sphere of the item's size from the camera through the item, so what counts is what it
// covers on the screen. Of the positions hit, the one closest to the item is returned, or none if
// all are missed.
Ref<SortingPosition> SortingMain::hovered(const Ref<SortingItem>& item) {
    const Vec3 eye = _camera->Object()->Position();
    const Ray ray{eye, item->CollisionCenter() - eye};
    Ref<SortingPosition> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<SortingPosition>& position : BoardPositions()) {
        if (!position->Spherecast(ray, item->CollisionRadius())) {
            continue;
        }
        const Vec3 apart = position->Object()->Position() - item->Object()->Position();
        // Squares keep the order of distances and save the root: 0.3 against 0.5 becomes 0.09
        // against 0.25.
        const float squared = glm::dot(apart, apart);
        // On equal distance the later position wins.
        if (squared <= best) {
            best = squared;
            nearest = position;
        }
    }
    return nearest;
}

Vec3 SortingMain::pointerAtDepth(float distance) const {
    return _camera->ScreenToWorld(Vec3(Pointer::Position(), distance));
}

Ref<SortingPosition> SortingMain::positionOf(const Ref<SortingItem>& item) const {
    for (const Ref<SortingPosition>& position : BoardPositions()) {
        if (position->Item() == item) {
            return position;
        }
    }
    // Raising here lets callers use the result without testing it.
    Raise("The item stands on no position of the board");
}

void SortingMain::hideAllSkeletons() {
    for (const Ref<SortingPosition>& position : BoardPositions()) {
        position->HideSkeleton();
    }
}

Task<> SortingMain::playEnd(CancellationToken ct) {
    for (const Ref<SortingRow>& row : _rows) {
        // Awaited one by one, so the rows celebrate in turn and the particles start after the
        // last.
        co_await row->PlaySortedEffectTask(ct);
    }
    _completeParticle->Play();
    co_await Delay(EndSeconds, ct);
}

Ref<SortingItem> SortingMain::PickCenterItem() const {
    // Rows are tried in this order, and those the board lacks are skipped: with two rows, 1 and
    // then 0.
    constexpr std::array<std::size_t, 4> Order{1, 2, 3, 0};
    constexpr std::size_t Center = 2;
    for (const std::size_t r : Order) {
        if (r >= _rows.size()) {
            continue;
        }
        const std::vector<Ref<SortingPosition>>& positions = _rows[r]->Positions();
        // A row is chosen by its first position being filled and its having a third. The third
        // itself is not tested for an item, so the result can be empty here as well as when no row
        // fits, and the caller has to check it.
        if (!positions.empty() && positions[0]->IsFilled() && Center < positions.size()) {
            return positions[Center]->Item();
        }
    }
    return {};
}

} // namespace Pellbrook::Sorting
