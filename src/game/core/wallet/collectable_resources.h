#pragma once

#include "engine/scene/component.h"
#include "game/core/wallet/collectable_resource.h"

namespace rebloom {

class UICollectableResourceCounter;

/// The wallet.
class CollectableResources : public Component {
public:
    std::vector<CollectableResource*> collectableResources;
    // Each of these is also in the list.
    CollectableResource* money = nullptr;
    CollectableResource* ruins = nullptr;
    CollectableResource* gems = nullptr;
    CollectableResource* skipits = nullptr;

    FIELDS(collectableResources, money, ruins, gems, skipits)

    /// Once set, the shop has something to offer.
    bool isMoneyGemsSkipitsWasEarned = false;

    void Init(Game& game);

    bool HasMoneyGemsSkipits() const;
    CollectableResource* GetCollectableResourceById(int id) const;
    void SetValueToAllResources(int amount, SaveType saveType);
    void SetValueToPerLevelResources(int amount);
    void LoadGlobalResources();

    /// Every kind, global ones included.
    WalletSaveData GetSaveData() const;
    /// Skips the entries of unknown kinds and of kinds that are saved otherwise.
    void SetSaveData(const WalletSaveData& record, SaveType saveType);

    void Check(Problems& problems) const override;

private:
    void OnCurrencyAdded(const CollectableResource& currency,
                         UICollectableResourceCounter& counter);
    void OnSkipitsRemoved();
    void RaiseFlag(std::string_view key);

    Ref<Game> game;
};

}  // namespace rebloom
