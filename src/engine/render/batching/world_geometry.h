#pragma once

#include "engine/render/batching/placed_mesh.h"

#include <unordered_map>

namespace Engine {

/// Remembers the items of the last frame, so that what stands still costs no work in the next.
class WorldGeometry {
public:
    void Update(std::span<const DrawItem> items);

    /// In the order of the items.
    std::span<PlacedMesh* const> Meshes() const { return _meshes; }

    /// Counts the calls of `Update`, the first being 1.
    std::uint64_t Updates() const { return _updates; }

    /// The share of the last update's vertices that belong to meshes that it showed for the first time.
    float NewShare() const { return _newShare; }

    /// Where a shadow caster came, went or moved in the last update.
    std::span<const Bounds> ShadowChanges() const { return _shadowChanges; }

    /// Those of `ShadowChanges` where a caster that stands still came or went: one that first moves leaves the still
    /// ones, and one that stays put for a while joins them again.
    std::span<const Bounds> StillShadowChanges() const { return _stillShadowChanges; }

private:
    using Key = std::pair<const void*, std::size_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<const void*>()(key.first) + key.second; }
    };

    void follow(PlacedMesh& placed, const DrawItem& item);
    void noteShadowChange(const PlacedMesh& placed);
    /// Makes the clusters of the shapes that no item showed in the last update, before `follow` looks for them.
    void clusterNewShapes(std::span<const DrawItem> items);
    std::shared_ptr<const ClusteredMesh> clustersOf(const DrawItem& item);

    std::unordered_map<Key, PlacedMesh, KeyHash> _placed;
    std::unordered_map<Key, std::shared_ptr<const ClusteredMesh>, KeyHash> _clustered;
    std::vector<PlacedMesh*> _meshes;
    std::vector<Bounds> _shadowChanges;
    std::vector<Bounds> _stillShadowChanges;
    std::uint64_t _updates = 0;
    float _newShare = 0;
};

} // namespace Engine
