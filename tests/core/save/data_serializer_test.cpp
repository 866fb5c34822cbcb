/*
 * Checks that a save store keeps its records whole when the disk misbehaves, with writes made at
 * once or in the background. The tests swap in a FileCalls that fails or stalls at a chosen step,
 * save through Store(), and then read with a fresh DataSerializer, which knows only what reached
 * the files. Where a file is missing or hurt, GetDataOrRecover turns to the copy of the save
 * before. A FileCalls stays in use until another replaces it, so a test in which saving has to
 * work again installs a working one first.
 */
#include "support/save_harms.h"
#include "support/save_test.h"

#include "engine/runtime/application.h"

#include <future>
#include <thread>

namespace Pellbrook {
namespace {

namespace fs = std::filesystem;
using SaveStore = SaveTest;
using testing::ElementsAre;
using testing::HasSubstr;

/// A disk that takes a few bytes at a time, and fails at one step.
struct FaultyDisk : Engine::FileCalls {
    // Takes the name of the step to fail, spelled as in the overrides below. A name that none of
    // them uses, such as "none", gives a disk that works but still writes in small pieces.
    explicit FaultyDisk(std::string step) : FailingStep(std::move(step)) {}

    int Create(const fs::path& path) const override { return fails("create") ? -1 : FileCalls::Create(path); }
    int Flush(int file) const override { return fails("flush") ? -1 : FileCalls::Flush(file); }

    std::ptrdiff_t Write(int file, std::string_view bytes) const override {
        // The count goes up only when writing is the step to fail. The first call then succeeds
        // and the second returns -1, so a record of 20 bytes breaks off after 8. Any other disk
        // takes the same record as 8, 8 and 4 bytes, and the caller has to carry on from where
        // each call stopped.
        return fails("write") && ++Writes > 1 ? -1 : FileCalls::Write(file, bytes.substr(0, 8));
    }

    int Keep(const fs::path& file, const fs::path& copy) const override {
        return fails("keep") ? -1 : FileCalls::Keep(file, copy);
    }

    int Rename(const fs::path& from, const fs::path& to) const override {
        return fails("rename") ? -1 : FileCalls::Rename(from, to);
    }

    int SyncFolder(const fs::path& folder) const override { return fails("sync") ? -1 : FileCalls::SyncFolder(folder); }

    bool fails(std::string_view step) const {
        // Set before the real call or the -1, so that a made-up failure comes with a reason, as
        // one from the system would.
        errno = ENOSPC;
        return FailingStep == step;
    }

    std::string FailingStep;
    // Mutable because Write is a const override and still has to count.
    mutable int Writes = 0;
};

/// The words of each step in the failure that it raises.
const std::map<std::string, std::string> StepWords{
    {"create", "create"},       {"write", "write"},   {"flush", "flush"},
    {"keep", "keep a copy of"}, {"rename", "rename"}, {"sync", "sync the folder of"},
};

// Each step gets a key named after it, and so a file and a copy of its own. After two good saves
// the file holds "second" and the copy "first"; the step at which the third save breaks off
// decides whether either has moved on.
TEST_F(SaveStore, ASaveThatFailsAtAnyStepLeavesTheOldOrTheNewRecordAndAWholeCopy) {
    for (const auto& [step, words] : StepWords) {
        const fs::path file = Store().GetFilePath(step);
        Store().SetData(step, "first", true);
        Store().SetData(step, "second", true);
        Store().UseFileCalls(std::make_shared<FaultyDisk>(step));
        EXPECT_THROW(Store().SetData(step, "third", true), Engine::Error);
        EXPECT_THAT(Logged.TakeErrors(),
                    ElementsAre("Filed to write file : filepath=" + file.string(), HasSubstr("Cannot " + words)));
        EXPECT_TRUE(Store().IsRefusingWrites());

        // The disk now holds what a process killed at this step leaves, but for a temporary file that nobody reads.
        const std::string found = DataSerializer().GetDataOrRecover<std::string>(step, "");
        // A failed write leaves "second" here, while a folder sync that fails after the rename
        // finds "third" already in place. Both are whole records; a torn one, or the empty
        // default, is not accepted.
        EXPECT_THAT(found, testing::AnyOf("second", "third")) << step;
        // With the file gone, only the copy can answer the next read.
        fs::remove(file);
        const std::string kept = DataSerializer().GetDataOrRecover<std::string>(step, "");
        EXPECT_THAT(kept, testing::AnyOf("first", "second")) << step;

        // The same store has to accept writes again once the disk works, without being made anew.
        Store().UseFileCalls(std::make_shared<FaultyDisk>("none"));
        Store().SetData(step, "fourth", true);
        EXPECT_FALSE(Store().IsRefusingWrites());
        EXPECT_EQ(DataSerializer().GetDataOrRecover<std::string>(step, ""), "fourth");
    }
    Logged.TakeInfos();
}

TEST_F(SaveStore, AHurtCopyIsKeptAsideAndNeverStopsTheSavesThatFollow) {
    for (const auto& [harm, hurt] : SaveHarms) {
        const char* aside = harm == "unreadable" ? ".unreadable" : ".damaged";
        // Under "both hurt" neither the file nor the copy can be used; under "copy hurt" the file
        // stays good.
        for (const std::string key : {"both hurt", "copy hurt"}) {
            Store().SetData(key, "first", true);
            Store().SetData(key, "second", true);
            hurt(Store().GetCopyPath(key));
        }
        hurt(Store().GetFilePath("both hurt"));
        // Taken after the harm, so that the comparison below shows the hurt copy set aside just as
        // it was.
        const auto copyBytes = Engine::ReadFile(Store().GetCopyPath("both hurt"));

        DataSerializer store;
        EXPECT_EQ(store.GetDataOrRecover<std::string>("both hurt", "anew"), "anew") << harm;
        // A good file is enough, so the hurt copy beside it raises no error: the single one below
        // belongs to "both hurt".
        EXPECT_EQ(store.GetDataOrRecover<std::string>("copy hurt", "anew"), "second") << harm;
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("its copy"))) << harm;
        EXPECT_TRUE(fs::exists(Store().GetFilePath("both hurt").string() + aside)) << harm;
        EXPECT_EQ(Engine::ReadFile(Store().GetCopyPath("both hurt").string() + aside), copyBytes) << harm;

        for (const std::string key : {"both hurt", "copy hurt"}) {
            // Under "copy hurt" this save is the one that meets the hurt copy. After "fourth" the
            // copy has to hold "third", which shows once the file is removed.
            store.SetData(key, "third", true);
            store.SetData(key, "fourth", true);
            fs::remove(store.GetFilePath(key));
            EXPECT_EQ(DataSerializer().GetDataOrRecover<std::string>(key, "anew"), "third") << key << ", " << harm;
        }
        EXPECT_FALSE(store.IsRefusingWrites()) << harm;
        Logged.TakeWarnings();
        Logged.TakeInfos();
        // The next harm uses the same two keys, and files set aside in this round would satisfy
        // its checks.
        for (const fs::directory_entry& entry : fs::directory_iterator(Files.Path() / "serialize_data")) {
            fs::remove_all(entry.path());
        }
    }
}

TEST_F(SaveStore, APlayOnSaveTakesAlongWhatTheStorageRefusedBefore) {
    Store().UseFileCalls(std::make_shared<FaultyDisk>("create"));
    // Raises nothing although the disk refuses: the value stays in the store's memory, and the
    // next save that works, even of another key, writes it too.
    Store().SetDataOrPlayOn("refused", "kept in memory");
    EXPECT_THAT(Logged.TakeWarnings(), ElementsAre("Playing on with refused unsaved"));
    Logged.TakeErrors();
    Store().UseFileCalls(std::make_shared<FaultyDisk>("none"));
    Store().SetDataOrPlayOn("later", "saved");
    EXPECT_EQ(DataSerializer().GetData<std::string>("refused"), "kept in memory");
}

/// A disk whose flushes wait until it is let go, as a slow one keeps them waiting.
struct HeldDisk : Engine::FileCalls {
    // Waits before the real flush, so the write stays unfinished while a test looks at the file.
    int Flush(int file) const override {
        // Bounded, so that a store that waits for its writes fails the test instead of hanging it.
        Released.wait_for(std::chrono::seconds(5));
        return FileCalls::Flush(file);
    }

    // Has to be declared before Released, whose initializer takes its future from here. It can be
    // set only once; after that each flush passes without waiting.
    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future().share();
};

TEST_F(SaveStore, APlayOnSaveInTheBackgroundReturnsBeforeTheDiskAndLandsInOrder) {
    Store().WriteInBackground();
    // Applied at once on the ordinary disk, so that a fresh reader has an older value to find
    // while the next two writes are held.
    Store().SetData("key", "first", true);
    const auto disk = std::make_shared<HeldDisk>();
    Store().UseFileCalls(disk);
    Store().SetDataOrPlayOn("key", "second");
    Store().SetDataOrPlayOn("key", "third");
    // The store answers from memory, while the file still has the last write that was finished.
    EXPECT_EQ(Store().GetData<std::string>("key"), "third");
    EXPECT_EQ(DataSerializer().GetData<std::string>("key"), "first");

    // A write that is applied at once waits for those in the background, and so comes last.
    disk->Release.set_value();
    Store().SetData("key", "fourth", true);
    EXPECT_EQ(DataSerializer().GetData<std::string>("key"), "fourth");
    // The copy reveals the order: it holds "third" only if that write landed just before "fourth".
    fs::remove(Store().GetFilePath("key"));
    EXPECT_EQ(DataSerializer().GetDataOrRecover<std::string>("key", ""), "third");
    EXPECT_FALSE(Store().IsRefusingWrites());
    Logged.TakeErrors();
}

TEST_F(SaveStore, WhatWasSavedInTheBackgroundIsOnTheDiskOnceTheGameGoesToTheBackground) {
    Store().WriteInBackground();
    const auto disk = std::make_shared<HeldDisk>();
    Store().UseFileCalls(disk);
    Store().SetDataOrPlayOn("key", "saved");
    // Lets the disk go after 100 ms, when the main thread should be inside SetPaused. The pause
    // has to wait for the pending write, or the read that follows it would find no record.
    std::thread slowDisk([&disk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        disk->Release.set_value();
    });
    Engine::Application::Current().SetPaused(true);
    EXPECT_EQ(DataSerializer().GetData<std::string>("key"), "saved");
    // The thread uses disk by reference, so it has to end before the locals of the test do.
    slowDisk.join();
    Engine::Application::Current().SetPaused(false);
}

TEST_F(SaveStore, AWriteRefusedInTheBackgroundIsTakenAlongByTheNextThatLands) {
    Store().WriteInBackground();
    Store().UseFileCalls(std::make_shared<FaultyDisk>("create"));
    Store().SetDataOrPlayOn("refused", "kept in memory");
    // The refusal happens in the background, so the flag and the log are settled only after this
    // wait.
    Store().WaitForWrites();
    EXPECT_TRUE(Store().IsRefusingWrites());
    EXPECT_THAT(Logged.TakeWarnings(), ElementsAre("Playing on with refused unsaved"));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("Filed to write file"), HasSubstr("Cannot create")));

    Store().UseFileCalls(std::make_shared<FaultyDisk>("none"));
    Store().SetDataOrPlayOn("later", "saved");
    Store().WaitForWrites();
    EXPECT_FALSE(Store().IsRefusingWrites());
    EXPECT_EQ(DataSerializer().GetData<std::string>("refused"), "kept in memory");
    EXPECT_EQ(DataSerializer().GetData<std::string>("later"), "saved");
    EXPECT_EQ(FileCount(), 4); // both records and their first copies
}

TEST_F(SaveStore, AFolderThatRefusesWritesKeepsTheLastSave) {
    const fs::path file = Store().GetFilePath("key");
    Store().SetData("key", "saved", true);
    // Taking the write permission away stops everyone but the superuser, who writes whatever the permissions say; a
    // folder where the temporary file would go stops every user alike, so the folder refuses the write either way.
    fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    const bool blocked = fs::create_directory(fs::path(file) += ".tmp");
    Store().SetDataOrPlayOn("key", "refused");
    EXPECT_TRUE(Store().IsRefusingWrites());
    EXPECT_EQ(DataSerializer().GetData<std::string>("key"), "saved");
    // Comes before the removal, since taking an entry out of a folder needs write permission on
    // that folder.
    fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    if (blocked) {
        fs::remove(fs::path(file) += ".tmp");
    }
    Logged.TakeErrors();
    Logged.TakeWarnings();
}

TEST_F(SaveStore, ChangesAndRemovalsReachTheFilesOnlyWhenApplied) {
    // Asking for a missing key gives the default handed in and does not create a record.
    EXPECT_TRUE(Store().GetData("missing", true));
    EXPECT_FALSE(Store().ExistsData("missing"));

    Store().SetData("changed", "old", true);
    Store().SetData("removed", true, true);
    // Without the last argument the change stays in memory: this store reads "new", a fresh one
    // still reads "old" from the file.
    Store().SetData("changed", "new");
    Store().RemoveData("removed");
    EXPECT_EQ(Store().GetData<std::string>("changed"), "new");
    EXPECT_EQ(DataSerializer().GetData<std::string>("changed"), "old");
    EXPECT_TRUE(Store().ExistsData("removed"));
    EXPECT_FALSE(Store().GetData("removed", true));

    Store().Apply();
    EXPECT_EQ(DataSerializer().GetData<std::string>("changed"), "new");
    EXPECT_TRUE(Store().GetData("removed", true));
    // A copy left behind by the removed record would make this 3.
    EXPECT_EQ(FileCount(), 2); // the changed record and its copy
}

TEST_F(SaveStore, RaisesForDamageAWrongTypeAndANullRecord) {
    PutFile("damaged", {0, 1, 2});
    // Not applied, so the type check below is made on a value that is only in memory.
    Store().SetData("flag", true);
    EXPECT_THROW(Store().GetData<bool>("damaged"), DamagedSaveError);
    EXPECT_THROW(Store().GetData<std::string>("flag"), DamagedSaveError);
    EXPECT_THROW(Store().SetData("flag", std::shared_ptr<PlayerData>()), Engine::Error);
    // GetData only reports the damage and leaves the file where it is; setting it aside is left to
    // GetDataOrRecover.
    EXPECT_TRUE(fs::exists(Store().GetFilePath("damaged")));
}

TEST_F(SaveStore, ClearingDeletesLeftoversToo) {
    Store().SetData("key", true, true);
    // Stands for a save that broke off before its rename: a temporary file without a record, which
    // must not count as existing but has to go when everything is cleared.
    Engine::WriteFileAtomically(Store().GetFilePath("other").string() + ".tmp", "half");
    EXPECT_FALSE(Store().ExistsData("other"));
    Store().ClearAllData();
    EXPECT_EQ(FileCount(), 0);
    EXPECT_FALSE(Store().ExistsData("key"));
}

} // namespace
} // namespace Pellbrook
