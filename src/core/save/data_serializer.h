#pragma once

#include "core/save/save_errors.h"
#include "core/save/save_file.h"
#include "engine/scene/owner.h"
#include "engine/tasks/background_queue.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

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

    /// Caches and writes the value, and then whatever else is still unsaved. A failed write is only logged, and
    /// the entry stays unsaved for the next write to take along. Once `WriteInBackground`, the value is made into
    /// bytes at once and written on a thread of the store's own, and how that went is taken note of later.
    void SetDataOrPlayOn(const std::string& key, SaveValue data);

    /// From now on the writes of `SetDataOrPlayOn` reach the disk on a thread of their own, in the order they were
    /// asked for: a flush to the disk may take a frame's time or more. Every other call that touches the files waits
    /// for those writes first, and so do the game's going to the background and the store's end.
    void WriteInBackground();

    /// Returns once every write asked for so far has reached the disk or failed, each taken note of.
    void WaitForWrites();

    /// `defaultValue` for a key with neither cache entry nor file, an empty `T` for one whose removal is pending.
    /// Raises when the file cannot be read, `DamagedSaveError` when it does not hold a `T`.
    template <class T>
    T GetData(const std::string& key, T defaultValue = {}) {
        const CacheData* entry = getCacheData(key);
        if (!entry) {
            return defaultValue;
        }
        return valueOf<T>(key, *entry);
    }

    /// As `GetData`, but never raises for what is on disk: a file that is damaged or cannot be read is moved aside,
    /// and the record comes from the copy that the last save kept, or failing that from `defaultValue`. Either way
    /// it is logged once and cached, so that the key is read once in a run.
    template <class T>
    T GetDataOrRecover(const std::string& key, T defaultValue) {
        if (const auto cached = _cache.find(key); cached != _cache.end()) {
            return valueOf<T>(key, cached->second);
        }
        const auto holdsT = [](const SaveValue& value) { return std::holds_alternative<T>(value); };
        const CacheData* entry = loadOrRecover(key, holdsT, defaultValue);
        return entry ? valueOf<T>(key, *entry) : defaultValue;
    }

    /// True from a write that the storage refused until the next one that it takes. Takes note of the writes made
    /// in the background since it was last asked, without waiting for those still running.
    bool IsRefusingWrites();

    /// The system calls behind every write from now on; a test passes calls that fail. The writes still running
    /// in the background end first, with the calls they began with.
    void UseFileCalls(std::shared_ptr<const Engine::FileCalls> calls);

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
    /// The key's file as it was before its last write: the last good record, should the file itself be lost.
    std::filesystem::path GetCopyPath(std::string_view key) const;

private:
    struct CacheData {
        SaveValue Data;
        bool Saved = false;      ///< The file holds the value as it was last set.
        bool Disabled = false;   ///< Removed; the file is still to be deleted.
        bool FileIsGood = false; ///< The file holds a good record, which the next write keeps as the copy.
        std::uint64_t Write = 0; ///< The background write of the value as it is now, or 0.
    };

    /// What the background writes share with the thread that asked for them.
    struct BackgroundWrites;
    struct WriteOutcome {
        std::string Key;
        std::uint64_t Write = 0;
        bool Succeeded = false;
    };

    template <class T>
    T valueOf(const std::string& key, const CacheData& entry) const {
        if (entry.Disabled) {
            return T{};
        }
        if (!std::holds_alternative<T>(entry.Data)) {
            RaiseDamaged("The value stored under {} is of another type", key);
        }
        return std::get<T>(entry.Data);
    }

    CacheData* getCacheData(const std::string& key);
    CacheData* loadOrRecover(const std::string& key, const std::function<bool(const SaveValue&)>& accepts,
                             SaveValue defaultValue);
    void write(const std::string& key, CacheData& entry);
    void keepFirstCopy(const std::string& key, const SaveValue& data) const;
    void applyUnsaved();
    void setDataAndPlayOn(const std::string& key, SaveValue data);
    void postWrite(const std::string& key, CacheData& entry);
    void noteFinishedWrites();
    void postUnsaved();

    std::filesystem::path _folder;
    DataSerializerConfig _config;
    std::map<std::string, CacheData> _cache;
    std::shared_ptr<const Engine::FileCalls> _calls = std::make_shared<Engine::FileCalls>();
    bool _isRefusingWrites = false;
    std::shared_ptr<BackgroundWrites> _background;
    std::set<std::uint64_t> _writesRunning;
    std::uint64_t _lastWrite = 0;
    /// Last, so that the store's end waits for its writes before anything they touch goes.
    std::unique_ptr<Engine::BackgroundQueue> _writer;
    /// Waits for the writes as the game goes to the background. It ends before the writer.
    std::unique_ptr<Engine::Owner> _pauseWatch;
};

} // namespace Pellbrook
