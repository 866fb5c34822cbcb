// Any bytes at all may stand in a save file: a player's disk fails, a tool writes half a file, someone edits one by
// hand. The reader must refuse what it cannot use with `DamagedSaveError` and nothing else, and what it accepts must
// be a record that the game can write back and read again as the same record.

#include "core/save/save_errors.h"
#include "core/save/save_file.h"

#include <cstdio>
#include <cstdlib>

namespace {

using Pellbrook::DamagedSaveError;
using Pellbrook::DataSerializerConfig;
using namespace Pellbrook::SaveFile;

/// The game's own settings: files are neither compressed nor enciphered, though a flag may still ask for either.
const DataSerializerConfig GameConfig{};

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "save reader: %s\n", why);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Pellbrook::SaveValue value;
    try {
        value = BytesToData({data, size}, GameConfig);
    } catch (const DamagedSaveError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = DataToBytes(value, GameConfig);
    try {
        if (DataToBytes(BytesToData(written, GameConfig), GameConfig) != written) {
            fail("an accepted record, written back, reads as another record");
        }
    } catch (const DamagedSaveError& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        fail("an accepted record, written back, is refused");
    }
    return 0;
}
