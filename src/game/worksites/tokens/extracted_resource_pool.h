#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class CollectableResource;
class ExtractedResource;
class Game;

/// The tokens of one kind of resource, made ahead of need.
class ExtractedResourcePool : public Component {
public:
    struct AnimationParameters {
        Curve animationCurve;  // height over the bounce
        float distanceMin = 2.0f;
        float distanceMax = 2.0f;
        float height = 2.0f;
        float bounceDuration = 1.0f;
        float stayDuration = 1.0f;
        float flyDuration = 0.4f;

        FIELDS(animationCurve, distanceMin, distanceMax, height, bounceDuration, stayDuration,
               flyDuration)
    };

    Template<ExtractedResource> prefab;
    CollectableResource* collectableResource = nullptr;
    AnimationParameters animationParameters;
    int prewarmOnInit = 0;
    int maxPrewarmCount = 500;

    FIELDS(prefab, collectableResource, animationParameters, prewarmOnInit, maxPrewarmCount)

    std::vector<Ref<ExtractedResource>> pool;

    void Init(Game& owner);
    Game& GetGame() const { return *game; }

    /// Makes so many more tokens, up to `maxPrewarmCount`.
    void Prewarm(int count);
    /// A free token; the pool grows if it has none.
    ExtractedResource& Get();
    /// Destroys every token, also those in the air.
    void Clear();

private:
    ExtractedResource& CreateToken();

    Ref<Game> game;
};

}  // namespace rebloom
