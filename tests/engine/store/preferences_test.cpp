/*
 * Tests the preferences store against real files: what reaches the disk, when it does, and what
 * survives kills, damage and failed writes. Changes collect in memory, Flush asks for a save,
 * EndFrame hands the frame over and WaitForDisk reports whether the disk took it. Tests look at
 * the result by opening a second store after the first has closed, or by reading the database file
 * directly.
 */
#include "engine/store/preferences.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/store/database.h"
#include "tests/support/temporary_directory.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While one exists, no file of this process can be written.
class FullDisk {
public:
    // A write beyond the size limit raises SIGXFSZ, which by default ends the process; with the
    // signal ignored the write just fails.
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Only the soft limit drops to zero. A process without privileges could not raise the hard
        // limit again.
        const rlimit none{0, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write can meet the limit while the
        // signal is deadly.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

struct PreferencesTest : testing::Test {
    std::unique_ptr<Preferences> Open() const { return Preferences::Open(directory.Path()); }
    StoredValues OnDisk() const {
        return Database::Read(directory.Path() / "preferences.db").values;
    }

    // Runs the whole save sequence and returns whether the data reached the disk.
    static bool Commit(Preferences& store) {
        store.Flush();
        store.EndFrame();
        return store.WaitForDisk();
    }

    TemporaryDirectory directory;
    LogCapture log;
};

TEST_F(PreferencesTest, KeepsEvenUnflushedWritesOverACleanExit) {
    // The explicit length of 30 characters, a zero byte and a two-byte letter keeps the text from
    // ending at the zero.
    const std::string awkward("'); DROP TABLE preferences; --\0Ж", 33);
    {
        const auto store = Open();
        store->SetInt("gone", 1);
        // The key has to be on disk first, so that its deletion is a change that must be saved
        // too.
        Commit(*store);
        store->DeleteKey("gone");
        store->SetInt("coins", -7);
        store->SetFloat("interval", 60.0f);
        store->SetString("digits", "12");
        // Nothing is flushed after this; closing the store at the end of the block must write it
        // all.
        store->SetString(awkward, awkward);
    }
    const auto store = Open();
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("coins"), -7);
    EXPECT_EQ(store->GetFloat("interval"), 60.0f);
    EXPECT_EQ(store->GetString("digits"), "12");
    EXPECT_EQ(store->GetString(awkward), awkward);
    EXPECT_THAT(log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(PreferencesTest, ReadsAnotherTypeAsTheDefault) {
    Preferences store;
    store.SetString("digits", "12");
    store.SetInt("count", 3);
    // Text that looks like a number is not converted, nor is an int read as a float below.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetFloat("count", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
}

TEST_F(PreferencesTest, CommitsAWholeFrameAtItsEndAndOnlyWhenFlushed) {
    const auto store = Open();
    store->SetInt("earlier", 1);
    store->EndFrame();
    store->SetInt("skin", 1);
    store->Flush();
    // Set after the flush but in the same frame, so it has to be saved along with the rest.
    store->SetInt("gems", 0);
    store->WaitForDisk();
    EXPECT_THAT(OnDisk(), IsEmpty());

    store->EndFrame();
    store->WaitForDisk();
    // The flush also covers the key set in the earlier frame, which ended without one.
    EXPECT_EQ(OnDisk().size(), 3u);
}

TEST_F(PreferencesTest, AKillNeverSplitsAFrameNorLosesACommittedOne) {
    constexpr int keyCount = 40;
    int lastFrame = 0;
    for (int round = 0; round < 12; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        if (game == 0) {
            const auto store = Open();
            // The child never leaves this loop, so it cannot run on into the rest of the test;
            // only the kill ends it.
            for (int frame = lastFrame + 1;; ++frame) {
                for (int key = 0; key < keyCount; ++key) {
                    store->SetInt(std::to_string(key), frame);
                    // Flushing after every key must still not let part of a frame reach the disk.
                    store->Flush();
                }
                store->EndFrame();
                if (frame == lastFrame + 1) {
                    store->WaitForDisk();
                    // Closing the last write end gives the parent its end of file, the sign that
                    // one new frame is on disk.
                    close(started[1]);
                }
            }
        }
        // The parent's own copy must go first, or the read below would never see the end of the
        // pipe.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Delays from 0 to 18.7 ms let the kills fall at different points of the child's writing.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 1700));
        kill(game, SIGKILL);
        // Waits until the child is really gone, as a store still in use cannot be opened a second
        // time.
        waitpid(game, nullptr, 0);

        const auto store = Open();
        ASSERT_GT(store->GetInt("0"), lastFrame);
        lastFrame = store->GetInt("0");
        for (int key = 1; key < keyCount; ++key) {
            // Every key must hold the same frame number; a mixture would mean a frame was split.
            ASSERT_EQ(store->GetInt(std::to_string(key)), lastFrame);
        }
    }
    EXPECT_THAT(log.Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(PreferencesTest, SetsEachDamagedStoreAsideAndStartsFresh) {
    // The temporary store closes at the end of this statement and so writes the file read next.
    // The long text makes the file large enough to be damaged at offset 4096.
    Open()->SetString("level", std::string(20'000, 'x'));
    const std::string sound = directory.Read("preferences.db");
    const std::pair<std::string, std::string> cases[] = {
        {"this is no database", "preferences.db.damaged"},
        {sound.substr(0, sound.size() / 2), "preferences.db.damaged-2"},
        {std::string(sound).replace(4096, 64, 64, '\xff'), "preferences.db.damaged-3"},
    };
    for (const auto& [bytes, keptAs] : cases) {
        const LogCapture opening;
        directory.Write("preferences.db", bytes);
        {
            const auto store = Open();
            EXPECT_THAT(store->All(), IsEmpty());
            store->SetInt("launches", 1);
        }
        // Each damaged file gets the next free name, so the order of the cases decides the
        // numbers.
        EXPECT_THAT(opening.Lines(LogLevel::Warning), ElementsAre(HasSubstr(keptAs)));
        EXPECT_EQ(Open()->GetInt("launches"), 1);
    }
    for (const auto& [bytes, keptAs] : cases) {
        // Compared as a bool, so that a failure prints the name and not the binary content.
        EXPECT_TRUE(directory.Read(keptAs) == bytes) << keptAs;
    }
}

TEST_F(PreferencesTest, PlaysOnWithAFullDiskAndCatchesUpLater) {
    Open()->SetInt("coins", 10);
    std::optional<FullDisk> fullDisk(std::in_place);
    const auto store = Open();
    // Results are only collected while the limit holds and checked after it, since test output
    // sent to a file could not be written either.
    const int coinsRead = store->GetInt("coins");
    store->SetInt("coins", 20);
    store->SetInt("gems", 1);
    const bool tookFirst = Commit(*store);
    store->SetInt("coins", 30);
    const bool tookSecond = Commit(*store);
    fullDisk.reset();

    EXPECT_EQ(coinsRead, 10);
    EXPECT_FALSE(tookFirst || tookSecond);
    // No new flush is needed: waiting again retries what failed, with the latest values.
    EXPECT_TRUE(store->WaitForDisk());
    EXPECT_EQ(OnDisk(), (StoredValues{{"coins", 30}, {"gems", 1}}));
    // Two failed commits give a single warning.
    EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferencesTest, PlaysOnWhereNoDirectoryCanBeMade) {
    directory.Write("blocked", "a file");
    // A plain file stands where the parent directory should be, so the directory cannot be created
    // until the file is removed below.
    const auto store = Preferences::Open(directory.Path() / "blocked/data");
    store->SetInt("coins", 1);
    EXPECT_FALSE(Commit(*store));
    EXPECT_EQ(store->GetInt("coins"), 1);

    std::filesystem::remove(directory.Path() / "blocked");
    EXPECT_TRUE(store->WaitForDisk());
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(PreferencesTest, RefusesASecondGameUntilTheFirstEnds) {
    auto first = Open();
    EXPECT_EQ(Open(), nullptr);
    EXPECT_THAT(log.Lines(LogLevel::Error), ElementsAre(HasSubstr("already running")));
    first.reset();
    // The claim on the directory ends with the first store, so opening works again.
    EXPECT_NE(Open(), nullptr);
}

}  // namespace
}  // namespace rebloom
