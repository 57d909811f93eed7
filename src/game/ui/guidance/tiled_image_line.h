#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// Marks the root of a line's tile.
class TiledImageLineItem : public Component {};

/// Evenly spaced tiles that slide from one point to another. Tiles are reused, never destroyed.
class TiledImageLine : public Component {
public:
    Template<TiledImageLineItem> itemPrefab;
    // An end follows its handle, if it has one.
    Ref<Transform> startPointHandle;
    Vec3 startPointPosition{0.0f};
    Ref<Transform> endPointHandle;
    Vec3 endPointPosition{0.0f};
    float itemScale = 1.0f;
    float spacing = 1.0f;     // metres, at least 0.1
    float slideSpeed = 1.0f;  // spacings per second
    /// For a line that no manager initialises.
    bool selfInit = false;
    /// A tile's scale over its place, 0..1, along the line.
    Curve itemScaleOverDistance = Curve::Constant(1.0f);
    bool disable = false;

    FIELDS(itemPrefab, startPointHandle, startPointPosition, endPointHandle, endPointPosition,
           itemScale, spacing, slideSpeed, selfInit, itemScaleOverDistance, disable)

    void Init() { isInitialized = true; }

    void Check(Problems& problems) const override;

private:
    void Awake() override { isInitialized |= selfInit; }
    void LateUpdate() override;

    /// Returns how many it took.
    size_t LayTiles();
    SceneObject& GetItem(size_t index);

    std::vector<Ref<TiledImageLineItem>> items;
    float slide = 0.0f;  // of the first tile from the start, in spacings
    bool isInitialized = false;
};

}  // namespace rebloom
