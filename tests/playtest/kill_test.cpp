#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/database.h"
#include "game/core/game_config.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/location/locations.h"
#include "tests/playtest/soak.h"
#include "tools/playtest/drivers/screens.h"

namespace rebloom {
namespace {

constexpr int longestLife = 4000;  // frames
/// The game runs far faster than the clock here, so it waits for the disk this often. In real play
/// the disk is quicker than that.
constexpr int framesPerDiskWait = 10;
// Never flushed themselves, these ride along with each save and so date it.
constexpr std::string_view roundKey = "soak_round";
constexpr std::string_view frameKey = "soak_frame";

/// How far a player has come. Under the bot it only ever rises.
struct Standing {
    int city = 0;
    int level = 0;
    float progress = 0.0f;

    auto operator<=>(const Standing&) const = default;
    friend void PrintTo(const Standing& at, std::ostream* out) {
        *out << "city " << at.city << ", level " << at.level << " at " << at.progress;
    }
};

/// What a game notes of each of its frames, in memory that outlives it.
struct Journal {
    std::array<size_t, longestLife + 1> storeHashes;  // by frame
    std::array<Standing, longestLife + 1> standings;  // of the frames in which a level was in play
    std::atomic<int> frames;
    std::atomic<int> playedFrames;
    std::atomic<int> errors;
};

size_t HashOf(const StoredValues& values) {
    size_t hash = 0;
    for (const auto& [key, value] : values) {
        hash = hash * 31 + (std::hash<std::string>()(key) ^ std::hash<StoredValue>()(value));
    }
    return hash;
}

[[noreturn]] void PlayUntilKilled(Playground& play, Journal& journal, int round) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
    const int earlierErrors = LoggedErrorCount();
    play.Start();
    play.Store().SetInt(roundKey, round);
    Bot bot(play.GetGame(), round);
    for (int frame = 1; frame <= longestLife; ++frame) {
        play.Store().SetInt(frameKey, frame);
        bot.Act();
        play.RunFrames();

        journal.storeHashes[frame] = HashOf(play.Store().All());
        if (FrontScreen(play.GetGame()).IsPlay()) {
            journal.standings[journal.playedFrames] = {play->saves->cachedCity,
                                                       play->levels->current->id,
                                                       play.GetLocation().CalculateProgress()};
            ++journal.playedFrames;
        }
        journal.errors = LoggedErrorCount() - earlierErrors;
        journal.frames = frame;
        if (frame % framesPerDiskWait == 0) {
            play.Store().WaitForDisk();
        }
    }
    while (true) {
        pause();
    }
}

/// False if the game had ended by itself.
bool KillAfter(pid_t game, const Journal& journal, int frames, std::chrono::microseconds more) {
    int status = 0;
    while (journal.frames < frames) {
        if (waitpid(game, &status, WNOHANG) == game) {
            return false;
        }
        std::this_thread::sleep_for(100us);
    }
    std::this_thread::sleep_for(more);
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Reads a copy, so that the next game has the files just as the kill left them.
Database::Contents ReadStore(const std::filesystem::path& directory) {
    const TemporaryDirectory copy;
    std::filesystem::copy(directory, copy.Path());
    return Database::Read(copy.Path() / "preferences.db");
}

void ExpectOneWholeFrame(const StoredValues& found, const Journal& journal, int round) {
    const auto stamp = found.find(roundKey);
    if (stamp == found.end() || std::get<int64_t>(stamp->second) != round) {
        return;  // killed before it had saved anything of its own
    }
    const int64_t frame = std::get<int64_t>(found.find(frameKey)->second);
    ASSERT_LE(frame, journal.frames + 1);
    if (frame <= journal.frames) {
        EXPECT_EQ(HashOf(found), journal.storeHashes[frame]) << "saved in frame " << frame;
    }
}

TEST(Soak, EveryKillLeavesOneRecentFrameFromWhichTheGameCanBeWon) {
    const int kills = IsFullSoak() ? 125 : 8;  // the full soak runs eight of these
    SoakGround play;
    const int framesAtRisk =
        static_cast<int>(play->gameConfig->autoSaveInterval / Time::step) + framesPerDiskWait + 2;
    play.Quit();

    void* shared =
        mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Random random(GTEST_FLAG_GET(random_seed));
    Standing secured;
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        Journal& journal = *new (shared) Journal();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            PlayUntilKilled(play, journal, round);
        }
        const int frames = random.Range(0, longestLife * (IsFullSoak() ? 3 : 1) / 4);
        ASSERT_TRUE(KillAfter(game, journal, frames, 1us * random.Range(0, 2000)));
        EXPECT_EQ(journal.errors, 0);

        const Database::Contents store = ReadStore(play.DataDirectory());
        EXPECT_EQ(store.failure, "");
        ExpectOneWholeFrame(store.values, journal, round);
        if (journal.playedFrames > 0) {
            EXPECT_GE(journal.standings.front(), secured);
            secured = journal.standings[std::max(journal.playedFrames - 1 - framesAtRisk, 0)];
        }
    }
    munmap(shared, sizeof(Journal));

    EXPECT_GT(secured, (Standing{.level = 1}));
    fmt::print("{} kills; the bot got to {}\n", kills, testing::PrintToString(secured));
    play.Start();
    EXPECT_TRUE(Plays<Bot>(play, {.levels = 1}));
}

}  // namespace
}  // namespace rebloom
