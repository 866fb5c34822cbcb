/*
 * Keeps saved values by key in `_cache` and on disk, each in a file with a copy beside it. Setting
 * a value changes its cache entry; `Apply` writes it on the calling thread, while after
 * `WriteInBackground` `SetDataOrPlayOn` posts the bytes to a queue. The queued writes never touch
 * `_cache`: their outcomes wait in `BackgroundWrites`, under its mutex, until `noteFinishedWrites`
 * takes them over. Code that changes the files directly therefore calls `WaitForWrites` first.
 * `loadOrRecover` falls back from the file to its copy, and then to the default.
 */
#include "core/save/data_serializer.h"

#include "core/game.h"
#include "core/save/crypto_util.h"
#include "engine/runtime/frame.h"

#include <mutex>

namespace Pellbrook {
namespace {

namespace fs = std::filesystem;

constexpr const char* SaveDirectory = "serialize_data";
constexpr const char* CopySuffix = ".bak";

/// How one of a key's two files was found.
struct FileReading {
    // `Damaged` means that the content was read but is of no use; `Unreadable` means that reading
    // itself failed. Both lead to recovery, but the file is set aside under a different name.
    enum class Result : std::uint8_t { Missing, Good, Damaged, Unreadable };

    Result Outcome = Result::Missing;
    std::optional<SaveValue> Value;
    std::string Reason;
};

FileReading readFile(const fs::path& file, const DataSerializerConfig& config,
                     const std::function<bool(const SaveValue&)>& accepts) {
    using enum FileReading::Result;
    try {
        std::optional<SaveValue> value = SaveFile::ReadFile(file, config);
        if (!value) {
            return {};
        }
        // The file is sound here but holds another type than the caller wants, so it is treated
        // like damage.
        if (!accepts(*value)) {
            return {.Outcome = Damaged, .Reason = "it holds a value of another type"};
        }
        return {.Outcome = Good, .Value = std::move(value)};
    } catch (const DamagedSaveError& damage) {
        return {.Outcome = Damaged, .Reason = damage.what()};
    } catch (const Engine::Error& failure) {
        return {.Outcome = Unreadable, .Reason = failure.what()};
    }
}

/// Moves a file out of the way for good, under a name that no later trouble takes; gives where it went.
std::optional<fs::path> setAside(const fs::path& file, std::string_view why) {
    fs::path aside = fmt::format("{}.{}", file.string(), why);
    std::error_code failure;
    // With "x.damaged" taken the next names are "x.damaged-2" and "x.damaged-3". `symlink_status`
    // does not follow links, so a link that leads nowhere also counts as taken and is not replaced
    // by the rename.
    for (int number = 2; fs::exists(fs::symlink_status(aside, failure)); ++number) {
        aside = fmt::format("{}.{}-{}", file.string(), why, number);
    }
    fs::rename(file, aside, failure);
    return failure ? std::nullopt : std::optional(aside);
}

/// A first save has no old record to keep, so its own becomes the copy until the next save. This is only a
/// safeguard: the record itself is saved, so a failure here is no failure of the save.
void keepAsFirstCopy(const std::string& key, const fs::path& copy, std::span<const std::uint8_t> bytes,
                     const Engine::FileCalls& calls) {
    std::error_code ignored;
    // A copy that exists holds an earlier record and must not be replaced by the one just saved.
    if (fs::exists(copy, ignored)) {
        return;
    }
    try {
        Engine::WriteFileAtomically(copy, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, calls);
    } catch (const Engine::Error& failure) {
        Log::Info("No first copy of {} is kept: {}", key, failure.what());
    }
}

bool isNullRecord(const SaveValue& data) {
    return std::visit(
        [](const auto& value) {
            // Picks out the alternatives that are smart pointers by their `get()`; plain values
            // cannot be null.
            if constexpr (requires { value.get(); }) {
                return !value;
            }
            return false;
        },
        data);
}

} // namespace

// Shared by the store and the writing thread. Each posted write holds its own `shared_ptr` to it,
// and `Mutex` guards both members.
struct DataSerializer::BackgroundWrites {
    std::mutex Mutex;
    std::vector<WriteOutcome> Finished;
    /// Whether each file that a background write has touched holds a good record: the store learns it only later.
    std::map<fs::path, bool> GoodOnDisk;
};

DataSerializer& DataSerializer::Instance() {
    return Service<DataSerializer>();
}

DataSerializer::DataSerializer() : DataSerializer(Application::Current().Settings().FilesDirectory / SaveDirectory) {}

DataSerializer::DataSerializer(fs::path folder) : _folder(std::move(folder)) {
    // Without the folder the game can still be played; each save then reports its own failure.
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
}

void DataSerializer::SetData(const std::string& key, SaveValue data, bool withApply) {
    if (isNullRecord(data)) {
        Raise("A null record cannot be stored. key={}", key);
    }
    CacheData& entry = _cache[key];
    // `FileIsGood` describes the file on disk and not the value, so it outlives the change. The
    // other members go back to their defaults, which also parts the entry from a write that is
    // still running for the old value.
    entry = {.Data = std::move(data), .FileIsGood = entry.FileIsGood};
    if (withApply) {
        Apply(key);
    }
}

void DataSerializer::SetDataOrPlayOn(const std::string& key, SaveValue data) {
    if (!_writer) {
        setDataAndPlayOn(key, std::move(data));
        return;
    }
    SetData(key, std::move(data));
    // Taking over the outcomes first gives `postWrite` the newest `FileIsGood`.
    noteFinishedWrites();
    postWrite(key, _cache.at(key));
}

void DataSerializer::WriteInBackground() {
    if (!_writer) {
        _background = std::make_shared<BackgroundWrites>();
        _writer = std::make_unique<Engine::BackgroundQueue>();
        // A phone may end a game in the background without a word: what it saved must be on the disk by then.
        _pauseWatch = std::make_unique<Engine::Owner>();
        Engine::Frame::OnPauseChanged().Subscribe(_pauseWatch.get(), [this](bool isPaused) {
            if (isPaused) {
                WaitForWrites();
            }
        });
    }
}

void DataSerializer::WaitForWrites() {
    // Loops because `noteFinishedWrites` can post new writes, which have to finish too. Without a
    // writer the set is empty and `_writer` is not touched.
    while (!_writesRunning.empty()) {
        _writer->WaitUntilIdle();
        // A write that succeeded may have posted those that were refused before.
        noteFinishedWrites();
    }
    if (_background) {
        const std::scoped_lock lock(_background->Mutex);
        // Every outcome has reached the cache by now. The map has to be emptied because the caller
        // may go on to change or remove files itself, which would leave its entries out of date.
        _background->GoodOnDisk.clear();
    }
}

void DataSerializer::UseFileCalls(std::shared_ptr<const Engine::FileCalls> calls) {
    // Writes already posted finish with the calls they were posted with before the new ones take
    // over.
    WaitForWrites();
    _calls = std::move(calls);
}

bool DataSerializer::IsRefusingWrites() {
    // The flag changes for background writes only when their outcomes are taken over, so that
    // comes first.
    noteFinishedWrites();
    return _isRefusingWrites;
}

void DataSerializer::postWrite(const std::string& key, CacheData& entry) {
    std::vector<std::uint8_t> bytes;
    try {
        // The value is turned into bytes on the calling thread, so the writing thread needs
        // neither the cache nor a record that the game may go on changing.
        bytes = SaveFile::DataToBytes(entry.Data, _config);
    } catch (const Engine::Error& failure) {
        Log::Error("{}", failure.what());
        Log::Warning("Playing on with {} unsaved", key);
        return;
    }
    // The number ties an outcome to the value it wrote. If a key is posted as write 4 and again as
    // write 5, the outcome of 4 no longer settles whether the entry is saved.
    entry.Write = ++_lastWrite;
    _writesRunning.insert(entry.Write);
    _writer->Post([key, bytes = std::move(bytes), write = entry.Write, wasGood = entry.FileIsGood,
                   file = GetFilePath(key), copy = GetCopyPath(key), calls = _calls, shared = _background] {
        bool isGood = wasGood;
        {
            const std::scoped_lock lock(shared->Mutex);
            // `wasGood` dates from the posting and may be out of date. Two quick saves of a new
            // key are both posted with false; the first then marks the file here, so the second
            // knows that it may turn that file into the copy.
            if (const auto known = shared->GoodOnDisk.find(file); known != shared->GoodOnDisk.end()) {
                isGood = known->second;
            }
        }
        bool succeeded = false;
        try {
            Engine::WriteFileAtomically(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, *calls,
                                        isGood ? copy : fs::path());
            succeeded = true;
            keepAsFirstCopy(key, copy, bytes, *calls);
        } catch (const std::exception& failure) {
            Log::Error("Filed to write file : filepath={}", file.string());
            Log::Error("{}", failure.what());
            Log::Warning("Playing on with {} unsaved", key);
        }
        const std::scoped_lock lock(shared->Mutex);
        // A failure leaves the mark as it was, since it does not show that the file on disk is
        // good.
        if (succeeded) {
            shared->GoodOnDisk[file] = true;
        }
        // Reported after a failure as well: `WaitForWrites` loops until each running write has
        // been accounted for.
        shared->Finished.push_back({.Key = key, .Write = write, .Succeeded = succeeded});
    });
}

void DataSerializer::noteFinishedWrites() {
    if (!_background) {
        return;
    }
    std::vector<WriteOutcome> finished;
    {
        const std::scoped_lock lock(_background->Mutex);
        // Swapping keeps the lock short and releases it before `postUnsaved` posts new writes,
        // which take the same mutex.
        finished.swap(_background->Finished);
    }
    bool tookOne = false;
    for (const WriteOutcome& outcome : finished) {
        _writesRunning.erase(outcome.Write);
        const auto found = _cache.find(outcome.Key);
        if (found == _cache.end()) {
            continue;
        }
        CacheData& entry = found->second;
        // Counts even for an outdated write: its value is old, but the file it left is good and
        // may become the copy.
        entry.FileIsGood = entry.FileIsGood || outcome.Succeeded;
        if (outcome.Write != entry.Write) {
            continue; // The value has changed since, or a later write holds it.
        }
        entry.Saved = outcome.Succeeded;
        _isRefusingWrites = !outcome.Succeeded;
        tookOne = tookOne || outcome.Succeeded;
    }
    // When the last outcome that counted was a refusal, nothing is posted again; that waits for a
    // later success.
    if (tookOne && !_isRefusingWrites) {
        // The storage takes writes again: what it refused before goes along now.
        postUnsaved();
    }
}

void DataSerializer::postUnsaved() {
    for (auto& [key, entry] : _cache) {
        // An entry whose write is still on its way is also unsaved, and posting it again would
        // only write the same value twice.
        const bool isRunning = entry.Write != 0 && _writesRunning.contains(entry.Write);
        if (!entry.Saved && !entry.Disabled && !isRunning) {
            postWrite(key, entry);
        }
    }
}

void DataSerializer::setDataAndPlayOn(const std::string& key, SaveValue data) {
    // Stands outside the `try`, so a null record still raises; only a failed save is played on
    // with.
    SetData(key, std::move(data));
    try {
        Apply(key);
    } catch (const Engine::Error&) {
        Log::Warning("Playing on with {} unsaved", key);
        return;
    }
    // The storage takes writes again: what it refused before goes along now.
    applyUnsaved();
}

void DataSerializer::applyUnsaved() {
    for (auto& [key, entry] : _cache) {
        if (!entry.Saved && !entry.Disabled) {
            try {
                // Calls `write` and not `Apply`, which can erase from `_cache` and would upset
                // this loop.
                write(key, entry);
            } catch (const Engine::Error&) {
                Log::Warning("Playing on with {} unsaved", key);
                // One refusal ends the round, and the entries left stay unsaved until a later save
                // succeeds.
                return;
            }
        }
    }
}

bool DataSerializer::ExistsData(const std::string& key) const {
    std::error_code ignored;
    // The copy counts as well, because `loadOrRecover` can bring the value back from it alone.
    return _cache.contains(key) || fs::exists(fs::symlink_status(GetFilePath(key), ignored)) ||
           fs::exists(GetCopyPath(key), ignored);
}

void DataSerializer::RemoveData(const std::string& key, bool withApply) {
    CacheData* entry = getCacheData(key);
    if (!entry) {
        return;
    }
    entry->Disabled = true;
    entry->Saved = false;
    if (withApply) {
        Apply(key);
    }
}

void DataSerializer::Apply(const std::string& key) {
    // If a background write has stored the value meanwhile, `Saved` turns true here and the value
    // is not written again.
    WaitForWrites();
    CacheData* entry = getCacheData(key);
    if (!entry || entry->Saved) {
        return;
    }
    if (entry->Disabled) {
        fs::remove(GetFilePath(key));
        // The copy has to go with the file, or `loadOrRecover` would bring the value back from it.
        fs::remove(GetCopyPath(key));
        _cache.erase(key);
        return;
    }
    write(key, *entry);
}

void DataSerializer::write(const std::string& key, CacheData& entry) {
    // Only a file known to be good may become the copy: a damaged one would push out the last good record.
    const fs::path keepOldAs = entry.FileIsGood ? GetCopyPath(key) : fs::path();
    try {
        SaveFile::WriteFile(entry.Data, GetFilePath(key), _config, *_calls, keepOldAs);
    } catch (const Engine::Error&) {
        // `Saved` is left alone on failure, so the entry is still due and `applyUnsaved` can try
        // it again.
        _isRefusingWrites = true;
        throw;
    }
    entry.Saved = true;
    entry.FileIsGood = true;
    _isRefusingWrites = false;
    keepFirstCopy(key, entry.Data);
}

void DataSerializer::keepFirstCopy(const std::string& key, const SaveValue& data) const {
    std::error_code ignored;
    // Checked before the value is turned into bytes, which spares that work on every save after
    // the first.
    if (fs::exists(GetCopyPath(key), ignored)) {
        return;
    }
    try {
        keepAsFirstCopy(key, GetCopyPath(key), SaveFile::DataToBytes(data, _config), *_calls);
    } catch (const Engine::Error& failure) {
        Log::Info("No first copy of {} is kept: {}", key, failure.what());
    }
}

void DataSerializer::Apply() {
    // The keys are gathered first because `Apply` may erase an entry, which would break a loop
    // over `_cache` itself.
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _cache) {
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        Apply(key);
    }
}

void DataSerializer::PreLoad(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // A key without a file leaves no entry. Unlike `loadOrRecover`, this path catches nothing
        // that reading raises and does not try the copy.
        getCacheData(key);
    }
}

void DataSerializer::ClearAllData() {
    // A write still in the queue would otherwise put its file back after the folder has been
    // emptied.
    WaitForWrites();
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        if (!entry.is_directory()) {
            fs::remove(entry.path());
        }
    }
    _cache.clear();
}

void DataSerializer::EnableEncryption(std::string key, std::optional<std::string> iv) {
    // Takes effect from the next read or write; files already on disk are not rewritten.
    _config.CryptKey = std::move(key);
    _config.CryptIv = std::move(iv);
}

fs::path DataSerializer::GetFilePath(std::string_view key) const {
    // The digest gives a name of fixed length that is valid for any key, whatever characters it
    // holds. Another algorithm would give other names, and existing files would no longer be
    // found.
    return _folder / CryptoUtil::Hash(key, CryptoUtil::HashAlgorithm::SHA256);
}

fs::path DataSerializer::GetCopyPath(std::string_view key) const {
    return GetFilePath(key).string() + CopySuffix;
}

DataSerializer::CacheData* DataSerializer::getCacheData(const std::string& key) {
    if (const auto cached = _cache.find(key); cached != _cache.end()) {
        return &cached->second;
    }
    auto data = SaveFile::ReadFile(GetFilePath(key), _config);
    if (!data) {
        return nullptr;
    }
    return &(_cache[key] = {.Data = std::move(*data), .Saved = true, .FileIsGood = true});
}

DataSerializer::CacheData* DataSerializer::loadOrRecover(const std::string& key,
                                                         const std::function<bool(const SaveValue&)>& accepts,
                                                         SaveValue defaultValue) {
    using enum FileReading::Result;
    const fs::path file = GetFilePath(key);
    const fs::path copyPath = GetCopyPath(key);
    FileReading reading = readFile(file, _config, accepts);
    if (reading.Outcome == Good) {
        // The copy is only read when the file fails, but one that is no file (a folder has taken its name) would
        // refuse every later save's rotation, so it goes aside now.
        std::error_code failure;
        const fs::file_type copyType = fs::symlink_status(copyPath, failure).type();
        if (copyType != fs::file_type::not_found && copyType != fs::file_type::regular) {
            const std::optional<fs::path> aside = setAside(copyPath, "unreadable");
            Log::Warning("The copy of the save file of {} is no file and {}", key,
                         aside ? "is moved to " + aside->string() : "cannot be moved aside");
        }
        // The value equals what is on disk, so nothing is due, and the next save may turn this
        // file into the copy.
        return &(_cache[key] = {.Data = std::move(*reading.Value), .Saved = true, .FileIsGood = true});
    }
    FileReading copy = readFile(copyPath, _config, accepts);
    if (reading.Outcome == Missing && copy.Outcome == Missing) {
        // Nothing was ever saved under this key, so no entry is made and `defaultValue` goes
        // unused.
        return nullptr;
    }
    std::string trouble = "is missing";
    if (reading.Outcome != Missing) {
        const std::optional<fs::path> aside = setAside(file, reading.Outcome == Damaged ? "damaged" : "unreadable");
        trouble = fmt::format("{} ({}) and {}", reading.Outcome == Damaged ? "is damaged" : "cannot be read",
                              reading.Reason, aside ? "is moved to " + aside->string() : "cannot be moved aside");
    }
    // Nothing is written here: the next save writes the record, and until then its copy stays as it is.
    if (copy.Outcome == Good) {
        Log::Write(reading.Outcome == Missing ? Log::Level::Info : Log::Level::Warning,
                   fmt::format("The save file of {} {}; its copy from the save before takes its place", key, trouble));
        // `FileIsGood` is left unset because the file is gone or bad. The next save then writes a
        // new file and leaves this copy alone; only the save after that replaces it.
        return &(_cache[key] = {.Data = std::move(*copy.Value), .Saved = true});
    }
    std::string copyTrouble = "it has no copy";
    if (copy.Outcome != Missing) {
        // The copy's bytes are kept as the file's are, and its name is freed for the next save's copy.
        const std::optional<fs::path> aside = setAside(copyPath, copy.Outcome == Damaged ? "damaged" : "unreadable");
        copyTrouble = fmt::format("its copy {} ({}) and {}", copy.Outcome == Damaged ? "is damaged" : "cannot be read",
                                  copy.Reason, aside ? "is moved to " + aside->string() : "cannot be moved aside");
    }
    Log::Error("The save file of {} {}, and {}; it starts anew", key, trouble, copyTrouble);
    // `Saved` is true although nothing is on disk, so the default is not written by itself; the
    // file appears once a value is set and saved.
    return &(_cache[key] = {.Data = std::move(defaultValue), .Saved = true});
}

} // namespace Pellbrook
