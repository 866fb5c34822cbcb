#include "support/save_test.h"

namespace Pellbrook {
namespace {

namespace fs = std::filesystem;
using SaveStore = SaveTest;
using testing::ElementsAre;
using testing::HasSubstr;

/// A disk that takes a few bytes at a time, and fails at one step.
struct FaultyDisk : Engine::FileCalls {
    explicit FaultyDisk(std::string step) : FailingStep(std::move(step)) {}

    int Create(const fs::path& path) const override { return FailingStep == "create" ? -1 : FileCalls::Create(path); }
    int Flush(int file) const override { return FailingStep == "flush" ? -1 : FileCalls::Flush(file); }

    std::ptrdiff_t Write(int file, std::string_view bytes) const override {
        errno = ENOSPC;
        return FailingStep == "write" && ++Writes > 1 ? -1 : FileCalls::Write(file, bytes.substr(0, 8));
    }

    int Rename(const fs::path& from, const fs::path& to) const override {
        return FailingStep == "rename" ? -1 : FileCalls::Rename(from, to);
    }

    std::string FailingStep;
    mutable int Writes = 0;
};

TEST_F(SaveStore, ASaveThatFailsAtAnyStepLeavesTheWholeOldRecord) {
    const fs::path file = Store().GetFilePath("key");
    Store().SetData("key", "old", true);
    for (const char* step : {"create", "write", "flush", "rename"}) {
        EXPECT_THROW(SaveFile::WriteFile("new", file, {}, FaultyDisk(step)), Engine::Error);
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre("Filed to write file : filepath=" + file.string(),
                                                     HasSubstr(std::string("Cannot ") + step)));
        EXPECT_EQ(DataSerializer().GetData<std::string>("key"), "old") << step;
        EXPECT_EQ(FileCount(), 1) << step;
    }
    SaveFile::WriteFile("new", file, {}, FaultyDisk("none"));
    EXPECT_EQ(DataSerializer().GetData<std::string>("key"), "new");
}

TEST_F(SaveStore, ChangesAndRemovalsReachTheFilesOnlyWhenApplied) {
    EXPECT_TRUE(Store().GetData("missing", true));
    EXPECT_FALSE(Store().ExistsData("missing"));

    Store().SetData("changed", "old", true);
    Store().SetData("removed", true, true);
    Store().SetData("changed", "new");
    Store().RemoveData("removed");
    EXPECT_EQ(Store().GetData<std::string>("changed"), "new");
    EXPECT_EQ(DataSerializer().GetData<std::string>("changed"), "old");
    EXPECT_TRUE(Store().ExistsData("removed"));
    EXPECT_FALSE(Store().GetData("removed", true));

    Store().Apply();
    EXPECT_EQ(DataSerializer().GetData<std::string>("changed"), "new");
    EXPECT_TRUE(Store().GetData("removed", true));
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(SaveStore, RaisesForDamageAWrongTypeAndANullRecord) {
    PutFile("damaged", {0, 1, 2});
    Store().SetData("flag", true);
    EXPECT_THROW(Store().GetData<bool>("damaged"), DamagedSaveError);
    EXPECT_THROW(Store().GetData<std::string>("flag"), DamagedSaveError);
    EXPECT_THROW(Store().SetData("flag", std::shared_ptr<PlayerData>()), Engine::Error);
    EXPECT_TRUE(fs::exists(Store().GetFilePath("damaged")));
}

TEST_F(SaveStore, ClearingDeletesLeftoversToo) {
    Store().SetData("key", true, true);
    Engine::WriteFileAtomically(Store().GetFilePath("other").string() + ".tmp", "half");
    EXPECT_FALSE(Store().ExistsData("other"));
    Store().ClearAllData();
    EXPECT_EQ(FileCount(), 0);
    EXPECT_FALSE(Store().ExistsData("key"));
}

} // namespace
} // namespace Pellbrook
