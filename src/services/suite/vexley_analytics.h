#pragma once

#include "sdk/parameters.h"

#include <optional>

/// The publisher's own analytics. An event is captured at once and sent in the next frame; what is absent is left out.
namespace Pellbrook::VexleyAnalytics {

struct Reward {
    std::string Name;
    int Amount = 0;
};

struct LevelEvent {
    int Level = 0;
    std::optional<int> AttemptNum;
    std::optional<int> Score;
    std::optional<VexleyAnalytics::Reward> Reward;
    std::optional<std::string> LevelCollection1;
    std::optional<std::string> LevelCollection2;
    std::optional<std::string> MissionType;
    std::optional<std::string> MissionName;
    Sdk::Parameters AdditionalData;
    std::optional<bool> IsTutorial;
};

void GameStart();
void LevelStart(const LevelEvent& event);
void LevelComplete(const LevelEvent& event);
void LevelFail(const LevelEvent& event);
void RewardVideoCollect(const std::string& placement, const std::optional<Reward>& reward = {},
                        std::optional<int> level = {}, const Sdk::Parameters& additionalData = {});

} // namespace Pellbrook::VexleyAnalytics
