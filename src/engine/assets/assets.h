#pragma once

#include "engine/tasks/waits.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace Engine {

/// Keeps an asset loaded. It is released with its last handle.
template <class T>
using AssetHandle = std::shared_ptr<const T>;

/// The catalogue: what can be loaded, by type and key; and the files of the content directory.
class Assets {
public:
    /// `load` runs whenever the asset is asked for and not loaded. A key that is taken raises.
    template <class T>
    static void Register(const std::string& key, std::function<AssetHandle<T>()> load) {
        add(typeid(T), key, std::move(load));
    }

    /// Null for a key that the catalogue does not have.
    template <class T>
    static AssetHandle<T> Load(const std::string& key) {
        return std::static_pointer_cast<const T>(load(typeid(T), key));
    }

    /// Ends in the next frame; fails for a key that the catalogue does not have.
    template <class T>
    static Task<AssetHandle<T>> LoadAsync(std::string key, CancellationToken ct = {}) {
        co_await NextFrame(ct);
        if (!Has<T>(key)) {
            Raise("No asset has the key \"{}\"", key);
        }
        co_return Load<T>(key);
    }

    template <class T>
    static bool Has(const std::string& key) {
        return has(typeid(T), key);
    }

    static std::filesystem::path PathOf(std::string_view relativePath);

    /// A file of the content directory; nothing when it is missing.
    static std::optional<std::string> ReadText(std::string_view relativePath);

private:
    using Loader = std::function<std::shared_ptr<const void>()>;

    struct Entry {
        Loader Load;
        std::weak_ptr<const void> Loaded;
    };

    static void add(std::type_index type, const std::string& key, Loader loader);
    static bool has(std::type_index type, const std::string& key);
    static std::shared_ptr<const void> load(std::type_index type, const std::string& key);

    std::map<std::pair<std::type_index, std::string>, Entry> _entries;
};

} // namespace Engine
