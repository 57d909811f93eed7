#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class CollectableResource;
class Image;
class Ruins;
class Text;

/// One line of a price counter; hidden once it is paid.
class BuildingResourcesCounterItem : public Component {
public:
    Ref<Image> iconImg;
    Ref<Text> valueTxt;

    FIELDS(iconImg, valueTxt)

    CollectableResource* collectableResource = nullptr;
    int targetValue = 0;  // still to pay

    void Init(CollectableResource& resource, int price);
    void Refresh();

private:
    int currentValue = -1;
};

/// The cloud over a plot that tells what its building still costs.
class BuildingResourcesCounter : public Component {
public:
    Ref<SceneObject> itemsContainer;
    Template<BuildingResourcesCounterItem> itemPrefab;

    FIELDS(itemsContainer, itemPrefab)

    /// One for each price line, in their order.
    std::vector<Ref<BuildingResourcesCounterItem>> items;

    /// Over a service building it steps aside, to leave room for that building's indicator.
    void Init(Ruins& owner);

private:
    void LateUpdate() override;

    Ref<Ruins> ruins;
};

}  // namespace rebloom
