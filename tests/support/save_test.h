/*
 * Lets save tests exchange raw bytes with the store's files and compare them with sample files.
 * Each test works in the files directory of its own application, while the samples are read from
 * beside the program.
 */
#pragma once

#include "core/save/analytics_data.h"
#include "core/save/data_manager.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "core/save/signboard_data.h"
#include "core/save/tutorial_data.h"
#include "support/engine_test.h"

namespace Pellbrook {

class SaveTest : public Engine::EngineTest {
protected:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::array Keys{"player_data",    "analytics_data",  "tutorial_data",
                                     "signboard_data", "install_version", "is_haptic_on"};

    static DataSerializer& Store() { return DataSerializer::Instance(); }

    /// Files that an independent serialiser wrote.
    static std::filesystem::path SampleFolder() {
        return Engine::ProgramDirectory() / "fixtures/sample-save/serialize_data";
    }

    // Takes just the file name from the store's path, so a sample is found under the same name
    // that the store gives the key.
    static Bytes SampleOf(const char* key) { return BytesOf(SampleFolder() / Store().GetFilePath(key).filename()); }

    static Bytes BytesOf(const std::filesystem::path& file) {
        // Throws when the file can't be read, which ends the test there.
        const std::string content = Engine::ReadFile(file).value();
        return {content.begin(), content.end()};
    }

    static void PutFile(const char* key, const Bytes& bytes) {
        Engine::WriteFileAtomically(Store().GetFilePath(key), std::string(bytes.begin(), bytes.end()));
    }

    // Counts folders as well as files, and throws if the save folder does not exist yet.
    std::ptrdiff_t FileCount() const {
        return std::ranges::distance(std::filesystem::directory_iterator(Files.Path() / "serialize_data"));
    }
};

} // namespace Pellbrook
