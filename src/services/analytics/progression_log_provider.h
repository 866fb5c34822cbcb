#pragma once

#include "sdk/analytics.h"

#include <optional>

/// The game's words for the progression analytics SDK. Every call does nothing until that SDK is ready.
namespace Pellbrook::ProgressionLogProvider {

bool Initialized();

/// Of a whole day, or of one of its levels.
void Progression(Sdk::ProgressionStatus status, int day, std::optional<int> level = {});

void CoinsEarned(int coins, const std::string& itemId);
void CoinsSpentOnUpgrade(int coins, const std::string& itemId);

void ImpressionInterstitial();
void ImpressionReward(const std::string& placement);
void ReceiveReward(const std::string& placement);
void ClickBanner();

void SetCustomDimension(const std::string& value);

} // namespace Pellbrook::ProgressionLogProvider
