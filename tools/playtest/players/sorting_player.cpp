#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "playtest/players/sorting_solver.h"
#include "shop/sorting/sorting_game_controller.h"
#include "shop/sorting/sorting_item.h"
#include "shop/sorting/sorting_main.h"
#include "shop/sorting/sorting_position.h"

namespace Pellbrook::Playtest {
namespace {

using Sorting::SortingMain;
using Sorting::SortingPosition;

constexpr float LookingSeconds = 0.35f;
/// Long enough for a press to count as a tap, and short of the hold that picks up for a drag.
constexpr float TapSeconds = 0.05f;
constexpr float DragSpeed = 1400;
/// The middle of a position's pick area, above its floor, in metres.
constexpr float PickHeight = 0.2f;
/// A dragged item rides above the finger: this far under a position's floor, it covers that position.
constexpr float DropBelow = 0.12f;

SortingSolver::Board boardOf(const std::vector<Ref<SortingPosition>>& positions) {
    SortingSolver::Board board{};
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Ref<Sorting::SortingItem> item = positions[i]->Item();
        board[i] = item ? static_cast<char>('A' + static_cast<int>(item->Type())) : SortingSolver::Empty;
    }
    return board;
}

Vec2 pointOf(const Ref<SortingPosition>& position) {
    return ScreenPointOf(position->Object()->Position() + Vec3(0, PickHeight, 0));
}

Task<> tapMove(Vec2 from, Vec2 to) {
    co_await Finger::Press(from);
    co_await Delay(TapSeconds);
    co_await Finger::Release();
    co_await Delay(LookingSeconds);
    co_await Finger::Tap(to);
}

Task<> dragMove(Vec2 from, Vec2 to) {
    co_await Finger::Press(from);
    co_await Finger::MoveTo(to, DragSpeed);
    co_await Delay(LookingSeconds / 2);
    co_await Finger::Release();
}

Task<> sortShelf(Ref<Sorting::SortingGameController> level) {
    const Ref<SortingMain> board = level->CurrentBoard();
    const Ref<CameraBrain> brain = level->_mainCamera->Object()->Get<CameraBrain>();
    if (!board || board->IsAllSorted() || board->IsHolding() || (brain && brain->IsBlending())) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    const std::vector<Ref<SortingPosition>> positions = board->BoardPositions();
    const std::optional<std::vector<SortingSolver::Move>> moves = SortingSolver::Solve(boardOf(positions));
    if (!moves || moves->empty() || board->IsHolding()) {
        co_return;
    }
    const SortingSolver::Move move = moves->front();
    const Vec2 from = pointOf(positions[static_cast<std::size_t>(move.From)]);
    const Ref<SortingPosition> target = positions[static_cast<std::size_t>(move.To)];
    const Vec2 to = pointOf(target);
    const Vec2 dropAt = ScreenPointOf(target->Object()->Position() - Vec3(0, DropBelow, 0));
    // Both ways of moving are played, one move after the other.
    if ((move.From + move.To) % 2 == 0) {
        co_await tapMove(from, to);
    } else {
        co_await dragMove(from, dropAt);
    }
    co_await Delay(LookingSeconds);
}

} // namespace

void AddSortingPlayer(PlayerTable& table) {
    table.Add(sortShelf);
}

} // namespace Pellbrook::Playtest
