/*
 * Turns each event into a list of named parameters and queues it for the publisher's SDK. The
 * level events share one builder and differ only in name. All events pass through `schedule`,
 * which appends the caller's additional data and defers the sending to the next frame.
 */
#include "services/suite/vexley_analytics.h"

#include "engine/runtime/frame.h"
#include "sdk/analytics.h"
#include "sdk/providers.h"

namespace Pellbrook::VexleyAnalytics {
namespace {

// Presence is what counts, not the value: a score of 0 or a tutorial flag of false is still sent.
template <class T>
void addIfPresent(Sdk::Parameters& parameters, const char* name, const std::optional<T>& value) {
    if (value) {
        parameters.push_back({name, *value});
    }
}

// A reward adds its name and amount together, or neither.
void addIfPresent(Sdk::Parameters& parameters, const std::optional<Reward>& reward) {
    if (reward) {
        parameters.push_back({"rewardName", reward->Name});
        parameters.push_back({"rewardAmount", reward->Amount});
    }
}

void schedule(const char* name, Sdk::Parameters parameters, const Sdk::Parameters& additionalData) {
    // Appended without a check for duplicates: additional data named "level" stands in the list
    // beside the event's own "level".
    parameters.insert(parameters.end(), additionalData.begin(), additionalData.end());
    // The parameters are copied into the lambda, because the caller's event may be gone by the
    // next frame. The name is kept as a bare pointer, so it must be a string literal or live as
    // long.
    Engine::Frame::CallNext([name, parameters] { Sdk::Providers::Current().Publisher->Send(name, parameters); });
}

// Level 3 with a score of 0 and nothing else set gives just "level" 3 and "score" 0, in that
// order.
void scheduleLevelEvent(const char* name, const LevelEvent& event) {
    Sdk::Parameters parameters{{"level", event.Level}};
    addIfPresent(parameters, "attemptNum", event.AttemptNum);
    addIfPresent(parameters, "score", event.Score);
    addIfPresent(parameters, event.Reward);
    addIfPresent(parameters, "levelCollection1", event.LevelCollection1);
    addIfPresent(parameters, "levelCollection2", event.LevelCollection2);
    addIfPresent(parameters, "missionType", event.MissionType);
    addIfPresent(parameters, "missionName", event.MissionName);
    addIfPresent(parameters, "isTutorial", event.IsTutorial);
    schedule(name, std::move(parameters), event.AdditionalData);
}

} // namespace

void GameStart() {
    schedule("game_started", {}, {});
}

void LevelStart(const LevelEvent& event) {
    scheduleLevelEvent("level_started", event);
}

void LevelComplete(const LevelEvent& event) {
    scheduleLevelEvent("level_completed", event);
}

void LevelFail(const LevelEvent& event) {
    scheduleLevelEvent("level_lost", event);
}

// Unlike in a level event, the level may be absent here.
void RewardVideoCollect(const std::string& placement, const std::optional<Reward>& reward, std::optional<int> level,
                        const Sdk::Parameters& additionalData) {
    Sdk::Parameters parameters{{"placement", placement}};
    addIfPresent(parameters, reward);
    addIfPresent(parameters, "level", level);
    schedule("reward_video_collected", std::move(parameters), additionalData);
}

} // namespace Pellbrook::VexleyAnalytics
