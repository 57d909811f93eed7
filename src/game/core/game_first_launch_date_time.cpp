/*
 * Keeps the moment of the first launch in the preferences, as text that people can read. Init
 * takes the stored text when Parse accepts it; otherwise it stores the present moment in its
 * place. Format and Parse are counterparts and must change together.
 */
#include "game/core/game_first_launch_date_time.h"

#include <ctime>

#include "engine/base/log.h"
#include "engine/store/preferences.h"

namespace rebloom {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

/// Local time with its offset: 2026-03-01T09:30:00.1234567+02:00.
std::string Format(system_clock::time_point moment) {
    // Rounds down and not towards zero, so that the fraction stays positive for moments before
    // 1970 too.
    const auto wholeSeconds = floor<seconds>(moment);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    const long offset = std::abs(local.tm_gmtoff) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}",
                       local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, local.tm_sec, floor<Ticks>(moment - wholeSeconds).count(),
                       local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
}

/// The fraction and the offset may be missing; a time without an offset is local.
std::optional<system_clock::time_point> Parse(const std::string& text) {
    // With -1, mktime works out for itself whether summer time applied.
    std::tm fields{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (!rest) {
        return std::nullopt;
    }

    Ticks fraction{0};
    if (*rest == '.') {
        // The first digit counts 1,000,000 ticks and each further one a tenth of that, so ".25"
        // gives 2,500,000. From the eighth digit on the place is 0, which skips digits finer than
        // a tick.
        for (Ticks place = 100ms; *++rest >= '0' && *rest <= '9'; place /= 10) {
            fraction += place * (*rest - '0');
        }
    }

    std::tm zone{};
    const char* end = *rest ? strptime(rest, "%z", &zone) : rest;
    // With an offset the fields are read as UTC and the offset is taken off: 09:30+02:00 becomes
    // 07:30 UTC.
    const seconds time{*rest ? timegm(&fields) - zone.tm_gmtoff : std::mktime(&fields)};
    // Refuses text left over after the offset, and times that would overflow the clock's duration.
    if (!end || *end || abs(time) >= floor<seconds>(system_clock::duration::max())) {
        return std::nullopt;
    }
    return system_clock::time_point(time + fraction);
}

}  // namespace

void GameFirstLaunchDateTime::Init(Preferences& store) {
    LogInfo("GameFirstLaunchDateTime.Init()");
    if (store.HasKey(saveKey)) {
        const std::string text = store.GetString(saveKey);
        if (const auto stored = Parse(text)) {
            value = *stored;
            LogInfo("Game first launch date time loaded: {}", text);
            return;
        }
        LogWarning("Game first launch date time loaded: ERROR!!!");
    }
    SaveDateTimeNowAsFirstLaunch(store);
}

void GameFirstLaunchDateTime::SaveDateTimeNowAsFirstLaunch(Preferences& store) {
    // Cut to whole ticks, so that the value held now equals the one that Parse reads back at the
    // next start.
    value = floor<Ticks>(system_clock::now());
    const std::string text = Format(value);
    store.SetString(saveKey, text);
    store.Flush();
    LogInfo("Game first launch date time saved as: {}", text);
}

}  // namespace rebloom
