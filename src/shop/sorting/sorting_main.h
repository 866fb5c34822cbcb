#pragma once

#include "shop/sorting/sorting_item.h"
#include "shop/sorting/sorting_master.h"

namespace Engine {
class Camera;
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::Sorting {

class SortingPosition;
class SortingRow;

struct SortingMainFields {
    Ref<Engine::VirtualCamera> _virtualCamera;
    /// Row 0 first.
    std::vector<Ref<SortingRow>> _rows;
    Ref<ParticleSystem> _completeParticle;
};

/// One shelf board: the player moves one item at a time to an empty place, by tap or by drag, until every row is
/// empty or full of one kind.
class SortingMain : public Authored<SortingMainFields> {
public:
    enum class ControlType { Tap, Drag };

    /// A press held this long picks its item up for dragging.
    static constexpr float HoldSeconds = 0.2f;
    static constexpr float SlideSeconds = 0.1f;
    static constexpr float EndSeconds = 0.9f;
    static constexpr Vec3 DragOffset{0, 0.2f, 0};

    Ref<Engine::VirtualCamera> VirtualCamera() const { return _virtualCamera; }
    const std::vector<Ref<SortingRow>>& Rows() const { return _rows; }
    Ref<Engine::Camera> BoardCamera() const { return _camera; }
    /// Every position, rows in order, then positions in order.
    std::vector<Ref<SortingPosition>> BoardPositions() const;
    bool IsAllSorted() const;
    /// An item is held.
    bool IsHolding() const { return static_cast<bool>(_held); }

    void Initialize(Ref<Engine::Camera> camera, const SortingGameMasterVO& master);
    /// Moves until every row is sorted, then plays the end.
    Task<> Run(CancellationToken ct);
    /// The item at position 2 of the first of rows 1, 2, 3 and 0 whose position 0 holds an item.
    Ref<SortingItem> PickCenterItem() const;

private:
    struct Pick {
        ControlType Type = ControlType::Tap;
        Ref<SortingItem> Item;
    };

    Task<> waitForPick(CancellationToken ct);
    Task<> moveByTap(Ref<SortingItem> item, CancellationToken ct);
    Task<> moveByDrag(Ref<SortingItem> item, CancellationToken ct);
    void hideAllSkeletons();
    Ref<SortingPosition> positionOf(const Ref<SortingItem>& item) const;
    Ref<SortingPosition> hovered(const Ref<SortingItem>& item);
    Vec3 pointerAtDepth(float distance) const;
    Task<> playEnd(CancellationToken ct);

    Ref<Engine::Camera> _camera;
    std::optional<Pick> _pick;
    Ref<SortingItem> _held;
    bool _moved = false;
};

} // namespace Pellbrook::Sorting
