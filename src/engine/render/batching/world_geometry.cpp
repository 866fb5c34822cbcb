/*
 * Matches the items of a frame to records kept from the one before, and notes which meshes
 * appeared, moved, changed their looks or went. An update unlinks the old items, cuts new shapes
 * into clusters, follows the items one by one, and then drops the records that no item claimed.
 * Meshes of the same shape share their clusters. Along the way, the boxes of changed shadow
 * casters are gathered, with a separate list for those that stand still.
 */
#include "engine/render/batching/world_geometry.h"

#include "engine/base/parallel.h"

namespace Engine {
namespace {

/// Updates for which a moving caster must keep still before it counts as standing still again.
constexpr int SettlingUpdates = 30;

/// A scene that shows for the first time brings hundreds of meshes to cut into clusters, a pass over every triangle:
/// they are cut side by side, a thread for each so many triangles.
constexpr std::size_t MostThreads = 8;
constexpr std::size_t TrianglesAThread = 20000;

bool castsShadow(const DrawItem& item) {
    const MaterialSettings& settings = *item.Settings;
    return item.CastsShadow && settings.Blend == BlendMode::Opaque && settings.Masking == MaskRole::None &&
           settings.DepthTest && !settings.Decal && settings.AlphaCutoff == 0;
}

} // namespace

void WorldGeometry::Update(std::span<const DrawItem> items) {
    ++_updates;
    // Must run before the list is cleared: a record whose item is still null after the loop below
    // is one that has gone.
    for (PlacedMesh* placed : _meshes) {
        placed->Item = nullptr;
    }
    _meshes.clear();
    _shadowChanges.clear();
    _stillShadowChanges.clear();

    clusterNewShapes(items);
    std::size_t vertices = 0;
    std::size_t newVertices = 0;
    for (const DrawItem& item : items) {
        PlacedMesh& placed = _placed[{item.Source, item.SubMesh}];
        follow(placed, item);
        // The address stays good while later items add records, as an unordered_map does not move
        // its elements when it grows.
        _meshes.push_back(&placed);
        vertices += placed.Clusters->Vertices().size();
        newVertices += placed.AppearedAt == _updates ? placed.Clusters->Vertices().size() : 0;
    }
    _newShare = vertices > 0 ? static_cast<float>(newVertices) / static_cast<float>(vertices) : 0;

    // The record still has the bounds of its last update, so the place it leaves is noted before
    // it is erased.
    std::erase_if(_placed, [this](const auto& entry) {
        const bool isGone = entry.second.Item == nullptr;
        if (isGone) {
            noteShadowChange(entry.second);
        }
        return isGone;
    });
    // A count of 1 means that the cache alone holds the clusters. This has to follow the erasing
    // of records, which gives up their shares.
    std::erase_if(_clustered, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void WorldGeometry::follow(PlacedMesh& placed, const DrawItem& item) {
    placed.Item = &item;
    // Tested before the clusters are set below, since their absence is what marks a new record.
    if (!placed.Clusters) {
        placed.AppearedAt = _updates;
    }
    const bool hasNewShape = !placed.Clusters || placed.Clusters->Shape() != item.Shape;
    bool hasChanged = false;
    if (hasNewShape || placed.LocalToWorld != item.LocalToWorld || placed.CastsShadow != castsShadow(item)) {
        // Noted twice, at the old place and at the new one. This first call still sees the old
        // IsMoving, so a caster that stood still is also listed as leaving the still ones.
        noteShadowChange(placed);
        // What appears for the first time stands still until it moves.
        placed.IsMoving = placed.Clusters != nullptr;
        placed.StillUpdates = 0;
        if (hasNewShape) {
            placed.Clusters = clustersOf(item);
        }
        placed.MoveTo(item.LocalToWorld);
        placed.CastsShadow = castsShadow(item);
        placed.Stored.IsCurrent = false;
        noteShadowChange(placed);
        // Set for a new record too, so that ChangedAt equals AppearedAt until a later change;
        // StillLayer tells by this whether a mesh has changed since it appeared.
        hasChanged = true;
    } else if (placed.IsMoving && ++placed.StillUpdates >= SettlingUpdates) {
        // Cleared before the note, so that the box also enters the still list. A caster that last
        // moved in update 100 gets here in update 130.
        placed.IsMoving = false;
        noteShadowChange(placed);
    }
    if (placed.Tint != item.Tint || placed.IsLit != item.Settings->Lit) {
        placed.Tint = item.Tint;
        placed.IsLit = item.Settings->Lit;
        placed.Stored.IsCurrent = false;
        hasChanged = true;
    }
    if (const PlacedMesh::Appearance appearance{item.Brightness, item.Emission, item.Settings->Fogged};
        placed.Looks != appearance) {
        placed.Looks = appearance;
        hasChanged = true;
    }
    if (hasChanged) {
        placed.ChangedAt = _updates;
    }
}

void WorldGeometry::noteShadowChange(const PlacedMesh& placed) {
    if (placed.CastsShadow && !placed.WorldBounds.IsEmpty()) {
        _shadowChanges.push_back(placed.WorldBounds);
        if (!placed.IsMoving) {
            _stillShadowChanges.push_back(placed.WorldBounds);
        }
    }
}

void WorldGeometry::clusterNewShapes(std::span<const DrawItem> items) {
    std::vector<const DrawItem*> fresh;
    std::size_t triangles = 0;
    for (const DrawItem& item : items) {
        // The empty entry made here keeps a second item of the same shape from having it cut
        // again.
        if (_clustered.try_emplace({item.Shape.get(), item.SubMesh}).second) {
            fresh.push_back(&item);
            triangles += item.Shape->SubMesh(item.SubMesh).size() / 3;
        }
    }
    std::vector<std::shared_ptr<const ClusteredMesh>> made(fresh.size());
    // Up to 19999 triangles take one thread, 50000 take three, and 140000 or more take all eight.
    // Threads write to separate slots of the vector, and the map is filled after they are done, as
    // it cannot take inserts from several at once.
    ForEachIndexInParallel(
        fresh.size(), std::min(MostThreads, 1 + triangles / TrianglesAThread), [&](std::size_t index) {
            made[index] = std::make_shared<const ClusteredMesh>(fresh[index]->Shape, fresh[index]->SubMesh);
        });
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        _clustered[{fresh[index]->Shape.get(), fresh[index]->SubMesh}] = std::move(made[index]);
    }
}

std::shared_ptr<const ClusteredMesh> WorldGeometry::clustersOf(const DrawItem& item) {
    auto& clusters = _clustered[{item.Shape.get(), item.SubMesh}];
    if (!clusters) {
        clusters = std::make_shared<const ClusteredMesh>(item.Shape, item.SubMesh);
    }
    return clusters;
}

} // namespace Engine
