#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// A way in which ground hurts. Types are compared by `id`.
class DamageType : public Asset {
public:
    int id = 0;
    std::string damageTypeName;

    FIELDS(id, damageTypeName)
};

class DamageTypesList : public Asset {
public:
    std::vector<DamageType*> list;
    // The two that a skin can resist.
    DamageType* freezeDamage = nullptr;
    DamageType* infectionDamage = nullptr;

    FIELDS(list, freezeDamage, infectionDamage)
};

class GameDamage : public Component {
public:
    DamageTypesList* damageTypes = nullptr;

    FIELDS(damageTypes)

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
