#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Ads;
class Analytics;
class Attribution;
class Haptics;
class MobileRuntime;
class RemoteValues;
class Social;

/// The outside services, offered to the scene from the moment this wakes:
/// `GetScene().Get<Providers>().haptics->Play(...)`. Each is a component behind an interface, so
/// content chooses the provider and holds its settings (see docs/providers.md).
class Providers : public Component {
public:
    Ref<Ads> ads;
    Ref<Analytics> analytics;
    Ref<Attribution> attribution;
    Ref<Haptics> haptics;
    Ref<MobileRuntime> mobileRuntime;
    Ref<RemoteValues> remoteValues;
    Ref<Social> social;

    FIELDS(ads, analytics, attribution, haptics, mobileRuntime, remoteValues, social)

    void Check(Problems& problems) const override;

private:
    void Awake() override { GetScene().Provide(*this); }
};

}  // namespace rebloom
