#pragma once

#include <array>
#include <optional>
#include <vector>

namespace Pellbrook::Playtest::SortingSolver {

inline constexpr int Rows = 4;
inline constexpr int Columns = 4;
inline constexpr char Empty = '.';

/// A board as letters, row by row; `Empty` where nothing stands.
using Board = std::array<char, Rows * Columns>;

struct Move {
    int From = 0; ///< Indices into the board.
    int To = 0;
};

/// Empty, or full of one kind.
bool IsRowSorted(const Board& board, int row);
bool IsSorted(const Board& board);

/// The moves that sort the board, shortest found first; nothing when it cannot be sorted. Items of sorted rows stay
/// where they are, as the board demands.
std::optional<std::vector<Move>> Solve(const Board& board);

} // namespace Pellbrook::Playtest::SortingSolver
