#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "game/core/saves/records.h"

namespace rebloom {

class Picture;

/// A per-level amount is saved with its level; a global one at each change.
enum class SaveType { PerLevel = 0, Global = 10 };
ENUM_NAMES(SaveType, PerLevel, Global)

/// A kind of resource, together with how much of it the player has: never below 0, and stopping at
/// the largest integer.
class CollectableResource : public Asset {
public:
    using SaveData = ResourceAmount;

    struct ExchangerButton {
        std::string title;
        std::string localizationKey;

        FIELDS(title, localizationKey)
    };

    int id = 0;
    std::string resourceName;
    std::string exchangerPlacement;
    Picture* resourceSprite = nullptr;
    SaveType saveType = SaveType::PerLevel;
    ExchangerButton exchangerButton;
    bool playSoundOnAdd = false;
    bool playSoundOnRemove = false;

    FIELDS(id, resourceName, exchangerPlacement, resourceSprite, saveType, exchangerButton,
           playSoundOnAdd, playSoundOnRemove)

    Event<> onAdd;
    Event<> onRemove;

    void Init(Game& game);

    int Value() const { return value; }
    /// Whether the player has ever earned any on this device.
    bool WasGreaterThanZero() const { return wasGreaterThanZero; }

    void Add(int amount);
    /// Never refuses: callers test what they can afford.
    void Remove(int amount);
    /// Without event or sound.
    void Set(int amount);

    void SaveAsGlobal() const;
    void LoadAsGlobal();
    SaveData GetSaveData() const { return {id, value}; }
    /// Ignores the record of another kind.
    void SetSaveData(const SaveData& record);

private:
    Ref<Game> game;
    int value = 0;
    bool wasGreaterThanZero = false;
};

}  // namespace rebloom
