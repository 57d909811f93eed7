/*
 * Keeps two switches in the preferences as 1 or 0. Init loads and applies both; a switch method
 * flips its field, applies it, then saves and flushes it.
 */
#include "game/core/saves/settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/store/preferences.h"
#include "game/core/game.h"

namespace rebloom {
namespace {

constexpr std::string_view vibrationKey = "vibration";
constexpr std::string_view soundKey = "sound";

}  // namespace

REGISTER_COMPONENT(Settings);

void Settings::Init(Game& game) {
    LogInfo("Settings.Init()");
    // Writes a missing key as on, because the read below passes no default. Sound falls back to 1
    // without writing.
    if (!game.Store().HasKey(vibrationKey)) {
        Save(vibrationKey, true);
    }
    vibro = game.Store().GetInt(vibrationKey) == 1;
    UpdateVibration();
    sound = game.Store().GetInt(soundKey, 1) == 1;
    UpdateSound();
}

void Settings::VibrationSwitch() {
    vibro = !vibro;
    UpdateVibration();
    Save(vibrationKey, vibro);
}

void Settings::SoundSwitch() {
    sound = !sound;
    UpdateSound();
    Save(soundKey, sound);
}

void Settings::UpdateSound() {
    // Zero is the volume with sound on; muting needs the mixer's silence value.
    GetScene().Get<AudioMixer>().SetVolume(sound ? 0.0f : AudioMixer::silence);
    onChanged.Invoke();
}

void Settings::Save(std::string_view key, bool isOn) {
    Preferences& store = GetScene().Get<Preferences>();
    store.SetInt(key, isOn ? 1 : 0);
    store.Flush();
}

}  // namespace rebloom
