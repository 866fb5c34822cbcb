/*
 * Keeps, for each pair of type and key, a loader and a weak reference to what it last loaded.
 * Handles share one instance while any of them lives; after that, the next load runs the loader
 * again.
 */
#include "engine/assets/assets.h"

#include "engine/base/files.h"
#include "engine/runtime/application.h"

namespace Engine {

std::filesystem::path Assets::PathOf(std::string_view relativePath) {
    return Application::Current().Settings().ContentDirectory / relativePath;
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath) {
    return ReadFile(PathOf(relativePath));
}

void Assets::add(std::type_index type, const std::string& key, Loader loader) {
    // The type is part of the key, so assets of two types may share a name.
    if (!Service<Assets>()._entries.try_emplace({type, key}, Entry{std::move(loader), {}}).second) {
        Raise("Two assets have the key \"{}\"", key);
    }
}

bool Assets::has(std::type_index type, const std::string& key) {
    return Service<Assets>()._entries.contains({type, key});
}

std::shared_ptr<const void> Assets::load(std::type_index type, const std::string& key) {
    auto& entries = Service<Assets>()._entries;
    const auto found = entries.find({type, key});
    if (found == entries.end()) {
        return nullptr;
    }
    // Elements of a std::map stay in place, so this reference holds even if the loader registers
    // more assets.
    Entry& entry = found->second;
    std::shared_ptr<const void> asset = entry.Loaded.lock();
    if (!asset) {
        asset = entry.Load();
        entry.Loaded = asset;
    }
    return asset;
}

} // namespace Engine
