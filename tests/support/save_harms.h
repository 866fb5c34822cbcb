#pragma once

#include "engine/base/files.h"

#include <functional>
#include <map>

namespace Pellbrook {

/// The four ways in which a save file is found hurt: a flipped byte (in the stream's header, where the reader must
/// notice it), cut to half, emptied, and unreadable (a folder has taken its name).
inline const std::map<std::string, std::function<void(const std::filesystem::path&)>> SaveHarms{
    {"a flipped byte",
     [](const std::filesystem::path& file) {
         std::string bytes = Engine::ReadFile(file).value();
         bytes.at(1) = static_cast<char>(~bytes.at(1));
         Engine::WriteFileAtomically(file, bytes);
     }},
    {"cut to half",
     [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"emptied", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
    {"unreadable",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     }},
};

} // namespace Pellbrook
