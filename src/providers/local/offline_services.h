#pragma once

#include "providers/attribution.h"
#include "providers/mobile_runtime.h"
#include "providers/social.h"

/// The services that have nobody to talk to on a lone machine.
namespace rebloom {

/// Answers with the campaign from its setting.
class FixedAttribution : public Attribution {
public:
    std::string campaign;

    FIELDS(campaign)

    void Initialize(std::string_view id) override { userId = id; }
    void RequestCampaign(std::function<void(const std::string&)> onAnswer) override {
        onAnswer(campaign);
    }

    const std::string& UserId() const { return userId; }

private:
    std::string userId;
};

/// Counts its activations.
class LocalSocial : public Social {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> onEnded) override;
    void ActivateApp() override;

    int Activations() const { return activations; }

private:
    bool isInitialized = false;
    int activations = 0;
};

/// Records that it was started.
class LocalMobileRuntime : public MobileRuntime {
public:
    void Initialize() override;

    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};

}  // namespace rebloom
