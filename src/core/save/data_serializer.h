#pragma once

#include "core/save/save_errors.h"
#include "core/save/save_file.h"

#include <map>

namespace Pellbrook {

/// The key-value store beneath every save record: one file for each key, and a cache of what has been read or set.
class DataSerializer {
public:
    /// The store of this run.
    static DataSerializer& Instance();

    /// A store with a cache of its own over the save folder of this run, or over another folder.
    DataSerializer();
    explicit DataSerializer(std::filesystem::path folder);

    /// Caches the value itself; `withApply` also writes it, and raises when that fails.
    void SetData(const std::string& key, SaveValue data, bool withApply = false);

    /// Caches and writes the value. A failed write is only logged; the entry stays unsaved.
    void SetDataOrPlayOn(const std::string& key, SaveValue data);

    /// `defaultValue` for a key with neither cache entry nor file, an empty `T` for one whose removal is pending.
    /// Raises when the file cannot be read, `DamagedSaveError` when it does not hold a `T`.
    template <class T>
    T GetData(const std::string& key, T defaultValue = {}) {
        const CacheData* entry = getCacheData(key);
        if (!entry) {
            return defaultValue;
        }
        if (entry->Disabled) {
            return T{};
        }
        if (!std::holds_alternative<T>(entry->Data)) {
            RaiseDamaged("The value stored under {} is of another type", key);
        }
        return std::get<T>(entry->Data);
    }

    /// As `GetData`, but a damaged file is logged and moved aside, and the default answers. A file that merely
    /// cannot be read still raises, so that nothing is ever saved over it.
    template <class T>
    T GetDataOrRecover(const std::string& key, T defaultValue) {
        try {
            return GetData<T>(key, defaultValue);
        } catch (const DamagedSaveError& damage) {
            setAside(key, damage);
            return defaultValue;
        }
    }

    bool ExistsData(const std::string& key) const;
    void RemoveData(const std::string& key, bool withApply = false);

    /// Brings the file of one key, or of every key, up to date with the cache.
    void Apply(const std::string& key);
    void Apply();

    void PreLoad(const std::vector<std::string>& keys);

    /// Deletes every file of the folder and empties the cache.
    void ClearAllData();

    void EnableEncryption(std::string key, std::optional<std::string> iv = std::nullopt);
    void EnableCompression(bool enable = true) { _config.EnableCompression = enable; }

    std::filesystem::path GetFilePath(std::string_view key) const;

private:
    struct CacheData {
        SaveValue Data;
        bool Saved = false;    ///< The file holds the value as it was last set.
        bool Disabled = false; ///< Removed; the file is still to be deleted.
    };

    CacheData* getCacheData(const std::string& key);
    void setAside(const std::string& key, const DamagedSaveError& damage);

    std::filesystem::path _folder;
    DataSerializerConfig _config;
    std::map<std::string, CacheData> _cache;
};

} // namespace Pellbrook
