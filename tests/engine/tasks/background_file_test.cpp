/*
 * Checks that after many quick writes the newest content is on disk, both after an explicit wait
 * and once the writer is destroyed.
 */
#include "engine/base/files.h"
#include "engine/base/temporary_directory.h"
#include "engine/tasks/background_file.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BackgroundFile, HoldsTheLatestContentOnceWrittenAndWhenLetGo) {
    const TemporaryDirectory folder;
    const std::filesystem::path path = folder.Path() / "schedule.json";
    {
        BackgroundFile file(path);
        for (int change = 1; change <= 50; ++change) {
            file.Write(std::to_string(change));
        }
        file.WaitUntilWritten();
        EXPECT_EQ(ReadFile(path), "50");
        // No wait follows this write; leaving the block destroys the file, which must finish it
        // first.
        file.Write("last");
    }
    EXPECT_EQ(ReadFile(path), "last");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

} // namespace
} // namespace Engine
