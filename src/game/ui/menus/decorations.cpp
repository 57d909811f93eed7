// Small components that only content refers to.

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/render/picture.h"
#include "game/core/game.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"

namespace rebloom {
namespace {

/// Shows the portrait of the skin that the player wears.
class SkinImage : public Component {
public:
    Ref<RawImage> skinImage;
    Ref<AspectRatioFitter> aspectRatioFitter;

    FIELDS(skinImage, aspectRatioFitter)

private:
    void Update() override {
        if (!Game::Instance) {
            return;
        }
        const Skins& skins = *Game::Instance->skins;
        const assets::ShopSkin* worn =
            skins.selectedSkin ? skins.selectedSkin : skins.defaultPlayerSkin;
        if (std::exchange(shownSkin, worn) != worn) {
            skinImage->texture = worn->sprite;
            aspectRatioFitter->SetAspectRatio(worn->aspectRatio);
        }
    }

    const assets::ShopSkin* shownSkin = nullptr;
};

/// Lets a picture drift through its box.
class Fog : public Component {
public:
    Ref<RawImage> rawImage;
    Vec2 animationSpeed{0.0f};  // repeats per second

    FIELDS(rawImage, animationSpeed)

private:
    void Update() override {
        rawImage->uvOffset = glm::fract(rawImage->uvOffset + animationSpeed * GetTime().delta);
    }
};

/// Holds its object at one rotation, however its parents turn.
class FreezeRotation : public Component {
public:
    Vec3 freezeRotation{0.0f};
    bool local = false;

    FIELDS(freezeRotation, local)

private:
    void LateUpdate() override {
        local ? Object().SetLocalEulerAngles(freezeRotation)
              : Object().SetEulerAngles(freezeRotation);
    }
};

}  // namespace

REGISTER_COMPONENT(SkinImage);
REGISTER_COMPONENT(Fog);
REGISTER_COMPONENT(FreezeRotation);

}  // namespace rebloom
