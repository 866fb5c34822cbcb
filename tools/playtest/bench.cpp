/*
 * Times frames of a running game, with the logic step and the drawing measured apart. Bench
 * advances the run one frame at a time and collects both times in lists that summarise turns into
 * percentiles at the end. The same loop keeps the highest draw call and triangle counts and a
 * rounded time for each frame, so the result shows the course of the run as well as its summary.
 */
#include "playtest/bench.h"

#include "playtest/game_run.h"

#include <nlohmann/json.hpp>

namespace Pellbrook::Playtest {
namespace {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. The list must not be empty, or size() - 1 wraps around. Of 200 times,
// percent 99 picks index 198, and percent 100 gives 200, which is held to the last index, 199.
nlohmann::ordered_json summarise(std::vector<double> times) {
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t percent) {
        const double time = times[std::min(times.size() * percent / 100, times.size() - 1)];
        return std::round(time * 1000) / 1000;
    };
    return {{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

/// To a hundredth of a millisecond, which is finer than one run repeats.
double rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

} // namespace

nlohmann::ordered_json Bench(GameRun& run, int frames, Hands hands) {
    std::vector<double> logic;
    std::vector<double> render;
    nlohmann::ordered_json frameTimes = nlohmann::ordered_json::array();
    nlohmann::ordered_json logicTimes = nlohmann::ordered_json::array();
    RenderStats most;
    for (int frame = 0; frame < frames; ++frame) {
        if (hands == Hands::Playing) {
            run.TickAutoplayer();
        } else {
            // Runs no frame, but stops the autoplayer and so lifts its finger.
            run.Wait(0);
        }
        logic.push_back(millisecondsOf([&] { run.Step(); }));
        RenderStats drawn;
        render.push_back(millisecondsOf([&] { drawn = run.Machine().Draw(); }));
        frameTimes.push_back(rounded(logic.back() + render.back()));
        logicTimes.push_back(rounded(logic.back()));
        most = {std::max(most.DrawCalls, drawn.DrawCalls), std::max(most.Triangles, drawn.Triangles)};
    }
    return {{"logicMs", summarise(logic)}, {"renderMs", summarise(render)},    {"drawCalls", most.DrawCalls},
            {"triangles", most.Triangles}, {"frameMs", std::move(frameTimes)}, {"frameLogicMs", std::move(logicTimes)}};
}

} // namespace Pellbrook::Playtest
