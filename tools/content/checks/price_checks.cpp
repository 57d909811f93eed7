/*
 * Checks that sites can be paid for: each ruins in a location needs pieces and a workable price,
 * and each building speed upgrade a positive payment per tick. Amounts go through the campaign's
 * settings before they are judged, so a row in the table counts over the number in the content.
 */
#include "game/core/upgrades/upgrade_assets.h"
#include "game/worksites/construction/resource_compensation.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "tools/content/checks/campaign.h"

namespace rebloom {
namespace {

void CheckPrice(const Campaign& campaign, const Ruins& ruins, Findings& findings) {
    Problems problems = findings.In(ruins);
    // A copy, because its lines take their amounts from the settings below while the loaded ruins
    // stay untouched.
    CollectableResourcesPrice price = ruins.buildingPrice;
    for (CollectableResourcesPrice::Price& line : price.prices) {
        if (!line.collectableResource) {
            // Gives up the whole price, since a sum without this line would mean nothing.
            return;  // the loader has said so
        }
        line.price = campaign.settings.GetInt(line.priceKey, line.price);
        problems.Require(line.price >= 0, "buildingPrice", "has a negative line");
    }
    // Single lines of 0 are allowed: 0 and 20 pass, but a lone 0 is reported.
    problems.Require(price.GetSum() != 0, "buildingPrice", "sums to 0");

    const auto* rule = campaign.Manager<systems::ExhaustedRuinsResourceCompensation>();
    if (rule && rule->ruinsCollectableResource && rule->compensateCollectableResource) {
        problems.Require(
            rule->CanCompensate(price), "buildingPrice",
            fmt::format("needs a line of {}, if only of 0, which pays once {} has run out",
                        rule->compensateCollectableResource->Name(),
                        rule->ruinsCollectableResource->Name()));
    }
}

void CheckPaymentTicks(const Campaign& campaign, const assets::Upgrade& upgrade,
                       Findings& findings) {
    for (int index = 0; const UpgradeLevel* level : upgrade.levels.list) {
        if (const auto* speed = dynamic_cast<const BuildingSpeedUpgrade*>(level)) {
            // The default of 0 makes a missing row fail like a row of 0.
            findings.In(upgrade).Require(
                campaign.settings.GetInt(speed->resourcesPerTickKey, 0) > 0,
                fmt::format("levels.list[{}].resourcesPerTickKey", index),
                "must come to 1 or more, or no building is ever paid");
        }
        // Counts levels of other kinds too, so a speed upgrade in third place is reported as
        // levels.list[2].
        ++index;
    }
}

}  // namespace

void CheckSites(const Campaign& campaign, Findings& findings) {
    for (const SceneObject* location : campaign.Locations()) {
        for (const Ruins* ruins : location->FindAll<Ruins>()) {
            if (!ruins->Object().FindFirst<RuinsPiece>()) {
                findings.In(*ruins).Report("has no pieces");
            }
            CheckPrice(campaign, *ruins, findings);
        }
    }
    for (const assets::Upgrade* upgrade : campaign.Assets<assets::Upgrade>()) {
        CheckPaymentTicks(campaign, *upgrade, findings);
    }
}

}  // namespace rebloom
