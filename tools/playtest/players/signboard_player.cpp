/*
 * Paints a simple face on the signboard, arc by arc, and taps the finish button once it can be
 * reached. Painting and finishing fall in separate runs of the script: a run that finds no
 * reachable button paints the whole face again.
 */
#include "engine/ui/ui_queries.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/signboard/signboard_game_controller.h"
#include "shop/signboard/signboard_ui.h"
#include "shop/signboard/touch_drawer.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float StepDegrees = 15;

/// An arc round a point, in shares of the board's height from its middle.
Task<> paintArc(Ref<RectTransform> board, Vec2 center, float radius, float fromDegrees, float toDegrees) {
    // Both axes are scaled by the board's height, so circles stay round on a board that is not
    // square. With a height of 500, a radius of 0.4 is 200 units.
    const auto pointAt = [&](float degrees) {
        const Vec2 offset = center + radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
        return ScreenPointOf(board->Object()->ToWorld(Vec3(board->Area().Center() + offset * board->Size().y, 0)));
    };
    co_await Finger::Press(pointAt(fromDegrees));
    // The span should be a multiple of StepDegrees, or the arc stops short of its end: 210 to 330
    // is eight steps of 15.
    for (float degrees = fromDegrees; degrees <= toDegrees; degrees += StepDegrees) {
        co_await Finger::MoveTo(pointAt(degrees));
    }
    co_await Finger::Release();
}

Task<> paintFace(Ref<Signboard::SignboardGameController> level) {
    if (const std::optional<Vec2> finish = TapPoint(*level->_ui->_finishButton)) {
        co_await Finger::Tap(*finish);
    } else if (level->_touchDrawer->IsLive()) {
        const Ref<RectTransform> board = level->_touchDrawer->_image->Rectangle();
        co_await paintArc(board, {0, 0}, 0.4f, 0, 360);
        co_await paintArc(board, {-0.15f, 0.08f}, 0.06f, 0, 180);
        co_await paintArc(board, {0.15f, 0.08f}, 0.06f, 0, 180);
        co_await paintArc(board, {0, 0}, 0.24f, 210, 330);
    }
}

} // namespace

void AddSignboardPlayer(PlayerTable& table) {
    table.Add(paintFace);
}

} // namespace Pellbrook::Playtest
