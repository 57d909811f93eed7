#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class Image;
class RectTransform;
class Text;

/// A fill bar with a percentage that hangs on the screen over a place in the world.
class WorksiteBar : public Component {
public:
    Ref<RectTransform> rectTr;
    Ref<Text> healthTxt;
    Ref<Image> progressFillImg;
    Vec3 offset{0.0f};  // in the world, from the place to the bar

    FIELDS(rectTr, healthTxt, progressFillImg, offset)

    float health01 = 0.0f;

protected:
    void Bind(Game& owner);
    /// Nothing of nothing is shown as complete.
    void ShowShare(int part, int whole);
    void PlaceOver(Vec3 place);

private:
    Ref<Game> game;
    int64_t shownPercent = -1;
};

}  // namespace rebloom
