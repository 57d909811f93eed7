/*
 * Damages the saved store in many ways and expects a game started on it to be playable and to log
 * no errors. The fixture first plays until there is a rich store and keeps its values in memory.
 * Each case then writes a damaged version to disk and lets ExpectPlayable start the game, play and
 * quit. One test damages values inside a valid database, the other the bytes of the file.
 */
#include <climits>
#include <regex>

#include "engine/base/files.h"
#include "engine/store/database.h"
#include "game/flow/location/locations.h"
#include "tests/playtest/soak.h"
#include "tools/playtest/drivers/screens.h"

namespace rebloom {
namespace {

// One kind of damage: a name for the failure message, and a function that makes the damaged value
// from the sound one, so that it can depend on its type.
struct Damage {
    const char* name;
    StoredValue (*apply)(const StoredValue& sound);
};

/// Puts the number in place of a number, or of each one in a text that is not a record's id.
StoredValue WithNumbers(const StoredValue& sound, int64_t number) {
    // The first alternative swallows an id together with its number, and the loop copies it
    // unchanged. With -7, {"id": 12, "value": 4} becomes {"id": 12, "value": -7}, so the record
    // still finds its owner and the bad value gets used.
    static const std::regex numbers(R"(("id": ?\d+)|\d+)");
    const std::string* text = std::get_if<std::string>(&sound);
    if (!text) {
        // A double stays a double, so that the number is put to the test and not the type.
        return std::holds_alternative<double>(sound) ? StoredValue(double(number)) : number;
    }
    std::string damaged;
    std::string rest = *text;
    for (std::smatch match; std::regex_search(rest, match, numbers); rest = match.suffix()) {
        damaged += match.prefix().str() + (match[1].matched ? match.str() : std::to_string(number));
    }
    return damaged + rest;
}

const Damage damages[] = {
    {"empty", [](auto&) -> StoredValue { return ""; }},
    {"rubbish", [](auto&) -> StoredValue { return "\xff{[%s\"--,,\x01"; }},
    {"wrong type",
     [](auto& sound) { return std::holds_alternative<double>(sound) ? StoredValue("1") : 0.5; }},
    {"negative", [](auto& sound) { return WithNumbers(sound, -7); }},
    {"huge", [](auto& sound) { return WithNumbers(sound, INT_MAX); }},
    {"beyond any integer", [](auto& sound) { return WithNumbers(sound, INT64_MAX); }},
    {"cut short",
     [](auto& sound) -> StoredValue {
         const std::string* text = std::get_if<std::string>(&sound);
         return text ? text->substr(0, text->size() / 2) : "1";
     }},
};

/// Starts with the store of a game that has been through every screen and is halfway into a level.
struct DamagedStore : testing::Test {
    DamagedStore() {
        EXPECT_TRUE(Plays<Monkey>(play, {.levels = IsFullSoak() ? 2 : 1}));
        play.Restart();
        EXPECT_TRUE(BotPlaysUntil([&] { return Progress() >= 0.5f; }));
        play.Run(5s);
        play.Quit();
        sound = Database::Read(file).values;
    }

    float Progress() const { return play.GetLocation().CalculateProgress(); }

    bool BotPlaysUntil(const std::function<bool()>& isDone) {
        Bot bot(play.GetGame(), 1);
        // The bot acts as part of the condition, so it makes a move whenever that is checked.
        // isDone is asked only with the play screen in front, as it looks at the level's progress.
        const auto act = [&] {
            bot.Act();
            return FrontScreen(play.GetGame()).IsPlay() && isDone();
        };
        return play.RunUntil(act, 600s);
    }

    /// Gives the store its sound values back, but for these.
    void Write(StoreChanges changes) {
        RemoveStore();
        // insert leaves keys that are already there alone, so the damaged values win and the sound
        // ones fill in the rest.
        changes.insert(sound.begin(), sound.end());
        ASSERT_EQ(Database(file).Write(changes), std::nullopt);
    }

    void RemoveStore() {
        // SQLite may keep these two files beside the database. Left behind, they would belong to
        // the previous store and not to the one written next.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
        }
    }

    void ExpectPlayable() {
        play.Start();
        std::optional<float> first;
        EXPECT_TRUE(BotPlaysUntil([&] {
            // Remembers the progress at the first look. Any change from it shows that the level
            // can still be played.
            first = first.value_or(Progress());
            return Progress() != *first;
        }));
        // Quitting comes before the count, so that errors logged while the game shuts down are
        // included.
        play.Quit();
        EXPECT_EQ(play.TakeErrors(), 0);
    }

    // Must stay above file, whose initial value is made from it.
    SoakGround play;
    const std::filesystem::path file = play.DataDirectory() / "preferences.db";
    StoredValues sound;
    LogCapture warnings;
};

TEST_F(DamagedStore, AnyKeyLeavesTheGamePlayable) {
    // The short form damages all keys at once, but for the one that would only replay the comic.
    std::vector<std::vector<std::string>> groups(1);
    for (const auto& [key, value] : sound) {
        if (key != "launches") {
            groups.front().push_back(key);
        }
        // The full soak also tries every key alone, "launches" included, since damage to one key
        // can hide what another would do.
        if (IsFullSoak()) {
            groups.push_back({key});
        }
    }
    for (const Damage& damage : damages) {
        for (const std::vector<std::string>& keys : groups) {
            SCOPED_TRACE(fmt::format("{}: {}", damage.name, testing::PrintToString(keys)));
            StoreChanges changes;
            for (const std::string& key : keys) {
                changes[key] = damage.apply(sound.at(key));
            }
            Write(std::move(changes));
            ExpectPlayable();
        }
    }
    fmt::print("{} keys, {} kinds of damage\n", sound.size(), std::size(damages));
}

TEST_F(DamagedStore, TheFileItselfLeavesTheGamePlayable) {
    // Restores the sound store first, so that the bytes read next are those of a whole database.
    Write({});
    const std::string whole = ReadFile(file).value();
    std::vector<std::string> ruined{"", "this is no database", whole.substr(0, whole.size() / 2)};
    // The fixed seed ruins the same bytes in every run, so a file number in a failure can be
    // reproduced.
    Random random(1);
    for (int copies = IsFullSoak() ? 60 : 1; copies > 0; --copies) {
        std::string& bytes = ruined.emplace_back(whole);
        for (int flips = 0; flips < 40; ++flips) {
            random.Pick(bytes) = static_cast<char>(random.Next());
        }
    }
    for (size_t i = 0; i < ruined.size(); ++i) {
        SCOPED_TRACE(fmt::format("file {}", i));
        RemoveStore();
        ASSERT_TRUE(WriteFileAtomically(file, ruined[i]));
        ExpectPlayable();
    }
}

}  // namespace
}  // namespace rebloom
