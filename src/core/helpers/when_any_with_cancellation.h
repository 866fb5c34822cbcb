#pragma once

#include "core/game.h"

#include <tuple>

namespace Pellbrook {
namespace TaskRace {

template <class... T>
concept AllSame = (std::same_as<std::tuple_element_t<0, std::tuple<T...>>, T> && ...);

template <class T>
std::pair<bool, T> Outcome(int winner, const Task<T>& left, const Task<>& /*right*/) {
    return {winner == 0, winner == 0 ? left.Result() : T{}};
}

template <class... T>
    requires AllSame<T...>
auto Outcome(int winner, const Task<T>&... tasks) {
    return std::pair(winner, std::array{tasks...}.at(winner).Result());
}

template <class... T>
    requires(!AllSame<T...> && (!std::is_void_v<T> && ...))
std::tuple<int, T...> Outcome(int winner, const Task<T>&... tasks) {
    int position = 0;
    return {winner, (position++ == winner ? tasks.Result() : T{})...};
}

template <class... Factories>
using OutcomeOf = decltype(Outcome(0, std::declval<Factories&>()(CancellationToken())...));

template <class... Factories>
Task<OutcomeOf<Factories...>> Run(CancellationToken ct, Factories... factories) {
    const CancellationSource competitors = CancellationSource::LinkedTo({ct});
    try {
        // Braces, so that the factories are called in order.
        const std::tuple tasks{factories(competitors.Token())...};
        const int winner = co_await std::apply([](const auto&... task) { return WhenAny(task...); }, tasks);
        const auto outcome = std::apply([winner](const auto&... task) { return Outcome(winner, task...); }, tasks);
        competitors.Cancel();
        co_return outcome;
    } catch (const Cancelled&) {
        if (!competitors.IsCancelled()) {
            throw;
        }
    }
    co_return {};
}

} // namespace TaskRace

/// Starts competitors, waits for the first to end, and cancels the others. The arguments are two or more functions
/// from a cancellation token to a task, and then the caller's token. The result depends on the tasks:
///
/// - a `Task<T>` against a `Task<>`: whether the first has won, and its result;
/// - all of one type: the winner's position and its result;
/// - of mixed types: the winner's position and a slot for each, of which only the winner's is filled.
///
/// A race that the caller's token ends gives the default result. When the first to end fails, so does the race, and
/// the others run on.
template <class... Arguments>
    requires(sizeof...(Arguments) > 2)
auto WhenAnyWithCancellation(Arguments... factoriesThenToken) {
    constexpr std::size_t Count = sizeof...(Arguments) - 1;
    std::tuple arguments{std::move(factoriesThenToken)...};
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return TaskRace::Run(std::get<Count>(arguments), std::move(std::get<Index>(arguments))...);
    }(std::make_index_sequence<Count>());
}

} // namespace Pellbrook
