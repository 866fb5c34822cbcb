#pragma once

/// What the debug options panel can do. Changes to the player's progress are saved at once.
namespace Pellbrook::DebugOptions {

inline constexpr float SlowestTimeScale = 1;
inline constexpr float FastestTimeScale = 3;

void VexleyDebugger();

float TimeScale();
void SetTimeScale(float scale);

/// Loads the present scene again.
void Reload();
/// Goes back to the start-up scene.
void Restart();
/// Deletes every save file, keeps the preferences, and restarts.
void ResetSaveData();
void GiveMoney();
void ResetInstallDay();
/// Moves the install time one day earlier.
void GiveBackInstallDay();

int Day();
/// A day below 1 counts as 1.
void SetDay(int day);

// Tuning values. A change lasts for the run, and is lost while the mediation SDK has not started.
int GameData();
void SetGameData(int number);
bool Roadmap();
void SetRoadmap(bool isOn);
bool TitleImage();
void SetTitleImage(bool isOn);

} // namespace Pellbrook::DebugOptions
