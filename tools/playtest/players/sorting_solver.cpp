/*
 * Finds moves that sort a shelf by a best-first search over whole boards. Solve takes the cheapest
 * board from a queue, tries moving each item of an unsorted row to each empty place, and queues
 * the results with their paths. Cost joins the moves made so far with distance, the estimate of
 * the work left. A map of boards already reached keeps the search from going round in circles.
 */
#include "playtest/players/sorting_solver.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string>

namespace Pellbrook::Playtest::SortingSolver {
namespace {

/// Gives up on boards that would take longer than a player would think.
constexpr std::size_t MostStates = 200000;

/// How far a board is from sorted: the items that are not of their row's most common kind.
int distance(const Board& board) {
    // Summed over the rows. A row AAB. counts 2, one for the stray B and one for being part full;
    // AAAA and an empty row count 0.
    int strays = 0;
    for (int r = 0; r < Rows; ++r) {
        std::map<char, int> counts;
        int items = 0;
        for (int i = 0; i < Columns; ++i) {
            const char c = board[static_cast<std::size_t>(r * Columns + i)];
            if (c != Empty) {
                ++counts[c];
                ++items;
            }
        }
        int most = 0;
        for (const auto& [kind, count] : counts) {
            most = std::max(most, count);
        }
        // A row that is part full also needs moves, even when it is all of one kind.
        strays += items - most + (items > 0 && items < Columns ? 1 : 0);
    }
    return strays;
}

std::string key(const Board& board) {
    return {board.begin(), board.end()};
}

} // namespace

bool IsRowSorted(const Board& board, int row) {
    const auto first = board.begin() + row * Columns;
    const auto last = first + Columns;
    return std::all_of(first, last, [](char c) { return c == Empty; }) ||
           (*first != Empty && std::all_of(first, last, [&](char c) { return c == *first; }));
}

bool IsSorted(const Board& board) {
    for (int r = 0; r < Rows; ++r) {
        if (!IsRowSorted(board, r)) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<Move>> Solve(const Board& start) {
    struct Node {
        int Cost = 0;
        int Moves = 0;
        Board State{};
        std::vector<Move> Path;
        // Together with std::greater this puts the lowest cost on top of the queue, which would
        // otherwise give the highest.
        bool operator>(const Node& other) const { return Cost > other.Cost; }
    };
    std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
    std::map<std::string, int> seen;
    open.push({distance(start), 0, start, {}});
    seen[key(start)] = 0;
    while (!open.empty() && seen.size() < MostStates) {
        Node node = open.top();
        open.pop();
        // A board that is sorted from the start returns an empty path, which callers must tell
        // apart from no result.
        if (IsSorted(node.State)) {
            return node.Path;
        }
        for (int from = 0; from < Rows * Columns; ++from) {
            if (node.State[from] == Empty || IsRowSorted(node.State, from / Columns)) {
                continue;
            }
            for (int to = 0; to < Rows * Columns; ++to) {
                if (node.State[to] != Empty) {
                    continue;
                }
                Board next = node.State;
                std::swap(next[from], next[to]);
                // Keeps the fewest moves known for each board. A board met again is queued again
                // only when this way is shorter; the older, longer node stays in the queue.
                const auto [place, isNew] = seen.try_emplace(key(next), node.Moves + 1);
                if (!isNew && place->second <= node.Moves + 1) {
                    continue;
                }
                place->second = node.Moves + 1;
                std::vector<Move> path = node.Path;
                path.push_back({from, to});
                // Doubling the distance draws the search towards nearly sorted boards and saves
                // states, but the path found need not be the shortest possible. A first move that
                // leaves a distance of 3 costs 1 + 2 * 3 = 7.
                open.push({node.Moves + 1 + 2 * distance(next), node.Moves + 1, next, std::move(path)});
            }
        }
    }
    return std::nullopt;
}

} // namespace Pellbrook::Playtest::SortingSolver
