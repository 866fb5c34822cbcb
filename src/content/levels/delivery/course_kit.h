#pragma once

#include "content/models/props/plants.h"
#include "content/station/layout.h"
#include "core/game.h"
#include "forecourt/gasdelivery/stage_type.h"

namespace Pellbrook::GasDelivery {
class StageProps;
}

namespace Pellbrook::Content {

/// A course of the fuel delivery, in its own metres: x across, z along the way. The tanker starts facing +Z and parks
/// facing +Z, so that the goal's yaw is the start's.
struct CourseLayout {
    enum class Wall { Hedge, Fence, Brick, Containers };
    enum class Obstacle { Island, Crates, Barrels, Roadworks };

    struct Boundary {
        Rect Area; ///< (x, z)
        Wall Look = Wall::Hedge;
    };
    struct Block {
        Rect Area;
        Obstacle Look = Obstacle::Island;
    };
    struct Building {
        Vec2 Place;
        float Yaw = 0;
        int Number = 0; ///< Picks the house's style.
    };
    struct ArrowRow {
        Vec2 Place;
        float Yaw = 0; ///< The way that they point.
    };
    struct Planting {
        Vec2 Place;
        Props::TreeKind Kind = Props::TreeKind::Round;
    };

    std::string Name;
    Vec3 Origin; ///< In the world, far from the station and from the other courses.
    Vec2 Start;
    Vec2 Goal;
    bool IsStaffOnLeft = false; ///< The staff member stands on the tanker's -X side.
    Color Ground;
    std::vector<Rect> Roads; ///< Asphalt, with kerbs along its long sides.
    std::vector<Rect> Yards; ///< Paved lots, without kerbs.
    std::vector<Boundary> Boundaries;
    std::vector<Block> Blocks;
    std::vector<Building> Buildings;
    std::vector<Planting> Trees;
    std::vector<Vec2> Lamps; ///< Street lamps, standing in the walls' line.
    std::vector<Vec2> Cones;
    std::vector<ArrowRow> Arrows;
};

/// Where the staff member stands beside the parked tanker, from the goal, for the tanker's right side.
inline const Vec3 StaffFromGoal{2.3f, 0, -0.3f};

// The close view at the end of a delivery looks at the tanker's filler from the side where the staff member stands.
// Both are measured from the parked tanker for its right side, and mirrored in x for its left.
inline const Vec3 FillingPoint{1.6f, 1.15f, 0};
inline const Layout::View FillingView{FillingPoint, 12, -127, 8.2f, 46};

/// Builds the course as an inactive child of `parent`. Its hint shows how to hold and turn `wheel`.
Ref<GasDelivery::StageProps> BuildCourse(Builder parent, GasDelivery::StageType course, ObjectRef wheel);

/// The three courses, by `StageType`.
const CourseLayout& CourseOf(GasDelivery::StageType stage);

} // namespace Pellbrook::Content
