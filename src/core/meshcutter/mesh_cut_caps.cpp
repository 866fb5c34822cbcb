/*
 * Closes the openings that a cut leaves in both pieces. Capping chains the crossings in
 * NewVertices into outlines, with followEdges adding one edge after another, and FillCap lays a
 * fan over each outline on both sides. NewVertices must be complete by then and hold the crossings
 * in pairs, one pair for each cut triangle. CapVertTracker lasts through all the outlines, while
 * CapVertpolygon starts afresh for each.
 */
#include "core/meshcutter/mesh_cut.h"

namespace Pellbrook::MeshCutter {
namespace {

bool isClose(const Corner& a, const Corner& b) {
    // This is a squared distance, so corners count as one when they are less than about 0.00001
    // apart.
    constexpr float GreatestSquaredDistance = 9.99999944e-11f;
    const Vec3 gap = a.Point.Position - b.Point.Position;
    return glm::dot(gap, gap) < GreatestSquaredDistance;
}

// Compares positions exactly, where isClose allows a small gap.
bool isTracked(const Corner& corner, const MeshCutData& data) {
    return std::ranges::find(data.CapVertTracker, corner.Point.Position) != data.CapVertTracker.end();
}

void extendOutline(const Corner& corner, MeshCutData& data) {
    data.CapVertpolygon.push_back(corner);
    data.CapVertTracker.push_back(corner.Point.Position);
}

/// One pass over the cut edges, following those that go on from the outline's end. False when none does.
bool followEdges(MeshCutData& data) {
    // The end is read anew for each edge, so one pass may follow several. With edges AB, BC and CA
    // and the outline A, B, the first pass adds C; A is already tracked, so the second adds
    // nothing and the outline stays A, B, C.
    const std::size_t lengthBefore = data.CapVertpolygon.size();
    for (std::size_t edge = 0; edge < data.NewVertices.size(); edge += 2) {
        const Corner& a = data.NewVertices.at(edge);
        const Corner& b = data.NewVertices.at(edge + 1);
        if (isClose(a, data.CapVertpolygon.back()) && !isTracked(b, data)) {
            extendOutline(b, data);
        } else if (isClose(b, data.CapVertpolygon.back()) && !isTracked(a, data)) {
            extendOutline(a, data);
        }
    }
    return data.CapVertpolygon.size() > lengthBefore;
}

/// The outline's four heaviest bones, with weights that add up to 1. Of equal ones, the first met comes first.
BoneWeights heaviestBones(const std::vector<Corner>& outline) {
    using Sum = std::pair<int, float>;
    std::vector<Sum> sums;
    for (const Corner& corner : outline) {
        for (std::size_t slot = 0; slot < corner.Bones.Bones.size(); ++slot) {
            const int bone = corner.Bones.Bones[slot];
            const auto found = std::ranges::find(sums, bone, &Sum::first);
            (found != sums.end() ? *found : sums.emplace_back(bone, 0)).second += corner.Bones.Weights[slot];
        }
    }
    BoneWeights heaviest{.Weights = {}};
    float total = 0;
    // Takes the largest sum and removes it, up to four times. If bone 3 has summed to 1.5 and bone
    // 5 to 0.5, the total is 2 and the weights become 0.75 and 0.25.
    for (std::size_t slot = 0; slot < heaviest.Bones.size() && !sums.empty(); ++slot) {
        const auto next = std::ranges::max_element(sums, {}, &Sum::second);
        std::tie(heaviest.Bones[slot], heaviest.Weights[slot]) = *next;
        total += next->second;
        sums.erase(next);
    }
    for (float& weight : heaviest.Weights) {
        // Without bones the total is 0, and the weights stay 0 instead of being divided by it.
        weight = total > 0 ? weight / total : 0;
    }
    return heaviest;
}

Corner middleOf(const std::vector<Corner>& outline) {
    Vec3 sum;
    for (const Corner& corner : outline) {
        sum += corner.Point.Position;
    }
    // Capping puts two corners into an outline before filling it, so the size is not zero here.
    return {{.Position = sum / static_cast<float>(outline.size())}, heaviestBones(outline)};
}

} // namespace

void MeshCut::Capping(MeshCutData& data) {
    data.CapVertTracker.clear();
    for (std::size_t start = 0; start < data.NewVertices.size(); ++start) {
        if (isTracked(data.NewVertices[start], data)) {
            continue;
        }
        data.CapVertpolygon.clear();
        extendOutline(data.NewVertices.at(start), data);
        extendOutline(data.NewVertices.at(start + 1), data);
        // Each pass that returns true has tracked at least one new position, so the loop ends when
        // the crossings run out.
        while (followEdges(data)) {
        }
        FillCap(data);
    }
}

void MeshCut::FillCap(MeshCutData& data) {
    const std::vector<Corner>& outline = data.CapVertpolygon;
    const Corner middle = middleOf(outline);
    const Vec3 normal = data.Blade.Normal();
    const Vec3 up{normal.y, -normal.x, normal.z};
    const Vec3 across = glm::cross(normal, up);

    // The cap takes its look from its own material, and none of the surface's colours.
    const auto onCap = [&](const Corner& corner, Vec3 facing) {
        const Vec3 offset = corner.Point.Position - middle.Point.Position;
        // The offset of the middle is zero, so adding a half puts it at (0.5, 0.5) in the texture.
        const Vec2 uv = Vec2(glm::dot(offset, across), glm::dot(offset, up)) + 0.5f;
        return Corner{{.Position = corner.Point.Position, .Normal = facing, .Uv = uv}, corner.Bones};
    };
    for (std::size_t index = 0; index < outline.size(); ++index) {
        // The remainder closes the ring: with four corners, the last triangle joins corner 3 to
        // corner 0.
        const Corner& next = outline[(index + 1) % outline.size()];
        // The blade's normal points into the left piece, so that piece's cap must face the other
        // way to look outwards. AddTriangle winds each copy to suit its facing.
        for (const auto& [side, facing] : {std::pair{&data.LeftSide, -normal}, {&data.RightSide, normal}}) {
            side->AddTriangle({onCap(outline[index], facing), onCap(next, facing), onCap(middle, facing)}, facing,
                              data.CapSubMesh);
        }
    }
}

} // namespace Pellbrook::MeshCutter
