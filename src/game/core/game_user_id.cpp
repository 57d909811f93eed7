/*
 * Gives the installation an id that stays the same between starts: it is read from the
 * preferences, or drawn and stored when what is there is blank.
 */
#include "game/core/game_user_id.h"

#include <random>

#include "engine/base/text.h"
#include "engine/store/preferences.h"

namespace rebloom {
namespace {

constexpr std::string_view userIdKey = "userId";

/// Draws from the machine and not from the game's seed, which installations may share.
std::string NewGuid() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device entropy;
    // Each x becomes a hex digit. The fixed 4 marks a version 4 UUID, and v holds its variant,
    // which must be 8, 9, a or b.
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') {
            place = digits[entropy() % 16];
        } else if (place == 'v') {
            place = digits[8 + entropy() % 4];
        }
    }
    return guid;
}

}  // namespace

REGISTER_COMPONENT(GameUserId);

void GameUserId::GetOrCreateNewUserId() {
    Preferences& store = GetScene().Get<Preferences>();
    userId = store.GetString(userIdKey);
    if (Trim(userId).empty()) {
        userId = NewGuid();
        store.SetString(userIdKey, userId);
        store.Flush();
    }
}

}  // namespace rebloom
