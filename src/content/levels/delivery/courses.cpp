#include "content/levels/delivery/course_kit.h"
#include "content/palette.h"

namespace Pellbrook::Content {
namespace {

using Wall = CourseLayout::Wall;
using Obstacle = CourseLayout::Obstacle;
using Props::TreeKind;

constexpr float Near = -10; // z behind the start
constexpr float Far = 90;   // z beyond the goal
constexpr float HouseStep = 8.5f;

/// A row of houses along z at `x`, facing the course.
void lineWithHouses(CourseLayout& layout, float x, int firstNumber) {
    const float yaw = x < 0 ? 90 : -90;
    int number = firstNumber;
    for (float z = Near; z <= Far + 6; z += HouseStep) {
        layout.Buildings.push_back({{x, z}, yaw, number++});
    }
}

/// Trees along z at `x`, every `step` metres, of kinds in turn.
void lineWithTrees(CourseLayout& layout, float x, float step, std::initializer_list<TreeKind> kinds) {
    std::size_t index = 0;
    for (float z = Near - 4; z <= Far + 8; z += step) {
        layout.Trees.push_back({{x, z}, *(kinds.begin() + index++ % kinds.size())});
    }
}

/// Street lamps on both sides, `x` from the middle.
void lineWithLamps(CourseLayout& layout, float x, float step) {
    for (float z = Near + step / 2; z < Far; z += step) {
        layout.Lamps.push_back({-x, z});
        layout.Lamps.push_back({x, z + step / 2});
    }
}

/// Closes the course behind the start and beyond the goal, with houses and trees to look at past them.
void closeEnds(CourseLayout& layout, float halfWidth, Wall look) {
    layout.Boundaries.push_back({{{-halfWidth, Near - 1}, {halfWidth, Near}}, look});
    layout.Boundaries.push_back({{{-halfWidth, Far}, {halfWidth, Far + 1}}, look});
    for (float x = -halfWidth + 3; x <= halfWidth - 3; x += 7) {
        layout.Buildings.push_back({{x, Far + 6}, 180, 40 + static_cast<int>(x + halfWidth)});
        layout.Trees.push_back({{x + 3.5f, Far + 3}, TreeKind::Round});
    }
}

// Main street: roadworks on either half of the road make the tanker weave.
CourseLayout mainStreet() {
    CourseLayout layout{
        .Name = "Stage1",
        .Origin = {500, 0, 500},
        .Start = {0, 2},
        .Goal = {0, 76},
        .Ground = Palette::Grass,
        .Roads = {{{-5, Near}, {5, Far}}},
        .Boundaries = {{{{-7.2f, Near}, {-6.2f, Far}}, Wall::Hedge}, {{{6.2f, Near}, {7.2f, Far}}, Wall::Hedge}},
        .Blocks = {{{{-5, 22}, {-0.6f, 24}}, Obstacle::Roadworks},
                   {{{0.6f, 46}, {5, 48}}, Obstacle::Roadworks},
                   {{{3.2f, 61}, {5, 64}}, Obstacle::Barrels}},
        .Cones = {{-0.2f, 20.6f},
                  {-1.4f, 21},
                  {-2.8f, 21.2f},
                  {0.3f, 25.2f},
                  {0.1f, 44.6f},
                  {1.6f, 45},
                  {3.1f, 45.2f},
                  {-0.2f, 49.2f},
                  {4.3f, 10},
                  {-4.3f, 33},
                  {-4.3f, 58},
                  {2.5f, 66}},
        .Arrows = {{{0, 10}, 10}, {{2.8f, 23}, 0}, {{0, 35}, -25}, {{-2.8f, 47}, 0}, {{0, 63}, 10}},
    };
    lineWithTrees(layout, -8.6f, 8.5f, {TreeKind::Round, TreeKind::Oak});
    lineWithTrees(layout, 8.6f, 8.5f, {TreeKind::Poplar, TreeKind::Round});
    lineWithHouses(layout, -13.5f, 1);
    lineWithHouses(layout, 13.5f, 20);
    closeEnds(layout, 7.2f, Wall::Brick);
    lineWithLamps(layout, 6.7f, 18);
    return layout;
}

// The depot yard: two rows of containers, first from the right and then from the left. The staff member waits on
// the tanker's left.
CourseLayout depotYard() {
    CourseLayout layout{
        .Name = "Stage2",
        .Origin = {800, 0, 500},
        .Start = {-7, 2},
        .Goal = {7, 76},
        .IsStaffOnLeft = true,
        .Ground = Palette::Grass,
        .Yards = {{{-12.6f, Near}, {12.6f, Far}}},
        .Boundaries = {{{{-15, Near}, {-12.6f, Far}}, Wall::Containers},
                       {{{12.6f, Near}, {15, Far}}, Wall::Containers},
                       {{{-3.5f, 22}, {12.6f, 24.4f}}, Wall::Containers},
                       {{{-12.6f, 46}, {3.5f, 48.4f}}, Wall::Containers}},
        .Blocks = {{{{-12.4f, 60}, {-9.2f, 66}}, Obstacle::Barrels},
                   {{{9.6f, 33}, {12.4f, 37}}, Obstacle::Crates},
                   {{{-12.4f, 4}, {-10.4f, 10}}, Obstacle::Crates}},
        .Cones = {{-7.4f, 13},
                  {-5.2f, 16},
                  {-8.2f, 19},
                  {-4.3f, 21.2f},
                  {-4.4f, 25.2f},
                  {4.3f, 45.2f},
                  {4.3f, 49.2f},
                  {6.2f, 56},
                  {8.6f, 60},
                  {0.5f, 34}},
        .Arrows = {{{-7.5f, 11}, 0}, {{-8, 23}, 0}, {{0, 35}, 34}, {{8, 47}, 0}, {{7, 62}, 0}},
    };
    lineWithTrees(layout, -17.5f, 7, {TreeKind::Pine, TreeKind::Poplar});
    lineWithTrees(layout, 17.5f, 7, {TreeKind::Pine, TreeKind::Autumn});
    lineWithHouses(layout, -23, 60);
    lineWithHouses(layout, 23, 80);
    closeEnds(layout, 15, Wall::Brick);
    return layout;
}

// The park lane: a slalom of cones, then round a planted island.
CourseLayout parkLane() {
    CourseLayout layout{
        .Name = "Stage3",
        .Origin = {500, 0, 800},
        .Start = {0, 2},
        .Goal = {0, 78},
        .Ground = Palette::Grass,
        .Roads = {{{-10, Near}, {10, Far}}},
        .Boundaries = {{{{-12, Near}, {-11, Far}}, Wall::Fence}, {{{11, Near}, {12, Far}}, Wall::Fence}},
        .Blocks = {{{{-3.5f, 30}, {3.5f, 46}}, Obstacle::Island},
                   {{{-10, 55}, {-7.2f, 58}}, Obstacle::Barrels},
                   {{{7.2f, 60}, {10, 63}}, Obstacle::Crates}},
        .Cones = {{-1.6f, 12},
                  {1.6f, 16},
                  {-1.6f, 20},
                  {1.6f, 24},
                  {-3.9f, 29},
                  {3.9f, 29},
                  {-3.9f, 47},
                  {3.9f, 47},
                  {-6.5f, 70},
                  {6.5f, 70}},
        .Arrows = {{{0, 9}, -15}, {{-6.8f, 30}, 0}, {{-6.8f, 46}, 0}, {{0, 62}, 20}},
    };
    lineWithTrees(layout, -13.4f, 6, {TreeKind::Blossom, TreeKind::Round, TreeKind::Apple});
    lineWithTrees(layout, 13.4f, 6, {TreeKind::Oak, TreeKind::Blossom, TreeKind::Round});
    lineWithHouses(layout, -19.5f, 100);
    lineWithHouses(layout, 19.5f, 120);
    closeEnds(layout, 12, Wall::Hedge);
    lineWithLamps(layout, 11.5f, 20);
    layout.Trees.push_back({{0, 34}, TreeKind::Blossom});
    layout.Trees.push_back({{0.8f, 42}, TreeKind::Round});
    return layout;
}

/// How far a lamp's head and a tree's crown reach from where they stand.
constexpr float LampReach = 0.6f;
constexpr float CrownReach = 2.6f;
/// The screen's width to its height that the closing view is framed for.
constexpr float ScreenWidthPerHeight = 9.0f / 16.0f;

/// Takes out the lamps and the trees that would stand in the closing view, between its camera and the filler.
CourseLayout clearClosingView(CourseLayout layout) {
    const float side = layout.IsStaffOnLeft ? -1.0f : 1.0f;
    const auto onGround = [&](Vec3 fromGoal) { return layout.Goal + Vec2(side * fromGoal.x, fromGoal.z); };
    const Vec2 camera = onGround(FillingView.Position());
    const Vec2 filler = onGround(FillingPoint);
    const float depth = glm::distance(camera, filler);
    const Vec2 ahead = (filler - camera) / depth;
    const float spread = std::tan(Radians(FillingView.FieldOfView / 2)) * ScreenWidthPerHeight;
    const auto isInView = [&](Vec2 place, float reach) {
        const Vec2 offset = place - camera;
        const float along = glm::dot(offset, ahead);
        const float across = std::abs(offset.x * ahead.y - offset.y * ahead.x);
        return along > -reach && along < depth + reach && across < along * spread + reach;
    };
    std::erase_if(layout.Lamps, [&](Vec2 lamp) { return isInView(lamp, LampReach); });
    std::erase_if(layout.Trees, [&](const CourseLayout::Planting& tree) { return isInView(tree.Place, CrownReach); });
    return layout;
}

} // namespace

const CourseLayout& CourseOf(GasDelivery::StageType stage) {
    static const std::array<CourseLayout, GasDelivery::StageCount> courses{
        clearClosingView(mainStreet()), clearClosingView(depotYard()), clearClosingView(parkLane())};
    return courses.at(static_cast<std::size_t>(stage));
}

} // namespace Pellbrook::Content
