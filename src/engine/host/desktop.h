#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Desktop {

/// Where a program of that name keeps the user's files, under the XDG data directory. Raises when there is no home.
std::filesystem::path DataDirectory(std::string_view programName);

/// The user's first language, as in "de" or "zh_TW"; "en" when the system names none.
std::string Locale();

/// A random name for this installation, kept in `directory`. It tells nothing about the machine.
std::string InstallationId(const std::filesystem::path& directory);

} // namespace Engine::Desktop
