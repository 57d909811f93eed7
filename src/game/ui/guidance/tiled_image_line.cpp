/*
 * Lays tiles from the start to the end each late update, once initialised, and switches off those
 * left over. The ends are refreshed from their handles first, so a handle overrides a position
 * that was set directly.
 */
#include "game/ui/guidance/tiled_image_line.h"

namespace rebloom {

REGISTER_COMPONENT(TiledImageLine);
REGISTER_COMPONENT(TiledImageLineItem);

namespace {

constexpr float minSpacing = 0.1f;

}  // namespace

void TiledImageLine::LateUpdate() {
    if (!isInitialized) {
        return;
    }
    // At zero or below, the loop in `LayTiles` would never advance to the line's end.
    spacing = std::max(spacing, minSpacing);
    // On wrapping, each tile takes over the place of the one ahead, so the motion looks
    // continuous.
    slide = Repeat(slide + GetTime().delta * slideSpeed, 1.0f);
    if (startPointHandle) {
        startPointPosition = startPointHandle->Position();
    }
    if (endPointHandle) {
        endPointPosition = endPointHandle->Position();
    }
    for (size_t spare = disable ? 0 : LayTiles(); spare < items.size(); ++spare) {
        items[spare]->Object().SetActive(false);
    }
}

size_t TiledImageLine::LayTiles() {
    const float length = Distance(startPointPosition, endPointPosition);
    const Quat heading = LookRotation(endPointPosition - startPointPosition);
    size_t count = 0;
    // With length 3, spacing 1 and slide 0.25, tiles lie at 0.25, 1.25 and 2.25. A length of zero
    // lays none, so `t` never divides by it.
    for (float distance = slide * spacing; distance < length; distance += spacing) {
        const float t = distance / length;
        SceneObject& tile = GetItem(count++);
        tile.SetActive(true);
        tile.SetPosition(Lerp(startPointPosition, endPointPosition, t));
        tile.SetRotation(heading);
        tile.SetLocalScale(itemScale * itemScaleOverDistance(t));
    }
    return count;
}

SceneObject& TiledImageLine::GetItem(size_t index) {
    if (index == items.size()) {
        items.push_back(GetScene().Instantiate(itemPrefab, &Object()));
    }
    return items[index]->Object();
}

void TiledImageLine::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(itemPrefab), "itemPrefab", "is needed");
}

}  // namespace rebloom
