#include "core/save/data_serializer.h"

#include "core/game.h"
#include "core/save/crypto_util.h"

namespace Pellbrook {
namespace {

namespace fs = std::filesystem;

constexpr const char* SaveDirectory = "serialize_data";

bool isNullRecord(const SaveValue& data) {
    return std::visit(
        [](const auto& value) {
            if constexpr (requires { value.get(); }) {
                return !value;
            }
            return false;
        },
        data);
}

} // namespace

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
    _cache[key] = {.Data = std::move(data)};
    if (withApply) {
        Apply(key);
    }
}

void DataSerializer::SetDataOrPlayOn(const std::string& key, SaveValue data) {
    SetData(key, std::move(data));
    try {
        Apply(key);
    } catch (const Engine::Error&) {
        Log::Warning("Playing on with {} unsaved", key);
    }
}

bool DataSerializer::ExistsData(const std::string& key) const {
    return _cache.contains(key) || fs::exists(GetFilePath(key));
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
    CacheData* entry = getCacheData(key);
    if (!entry || entry->Saved) {
        return;
    }
    if (entry->Disabled) {
        fs::remove(GetFilePath(key));
        _cache.erase(key);
        return;
    }
    SaveFile::WriteFile(entry->Data, GetFilePath(key), _config);
    entry->Saved = true;
}

void DataSerializer::Apply() {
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
        getCacheData(key);
    }
}

void DataSerializer::ClearAllData() {
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        if (!entry.is_directory()) {
            fs::remove(entry.path());
        }
    }
    _cache.clear();
}

void DataSerializer::EnableEncryption(std::string key, std::optional<std::string> iv) {
    _config.CryptKey = std::move(key);
    _config.CryptIv = std::move(iv);
}

fs::path DataSerializer::GetFilePath(std::string_view key) const {
    return _folder / CryptoUtil::Hash(key, CryptoUtil::HashAlgorithm::SHA256);
}

DataSerializer::CacheData* DataSerializer::getCacheData(const std::string& key) {
    if (const auto cached = _cache.find(key); cached != _cache.end()) {
        return &cached->second;
    }
    auto data = SaveFile::ReadFile(GetFilePath(key), _config);
    if (!data) {
        return nullptr;
    }
    return &(_cache[key] = {.Data = std::move(*data), .Saved = true});
}

void DataSerializer::setAside(const std::string& key, const DamagedSaveError& damage) {
    const fs::path file = GetFilePath(key);
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    Log::Error("The save file of {} is damaged and is moved to {}: {}", key, aside.string(), damage.what());
    fs::rename(file, aside);
    _cache.erase(key);
}

} // namespace Pellbrook
