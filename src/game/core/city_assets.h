#pragma once

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace rebloom {

class City;

namespace assets {

class City : public Asset {
public:
    int id = 0;
    Template<rebloom::City> cityPrefab;

    FIELDS(id, cityPrefab)

private:
    void Prepare(Problems& problems) override;
    void Check(Problems& problems) const override;
};

/// The cities in the order of play. After the last comes the first again.
class Cities : public Asset {
public:
    std::vector<City*> list;

    FIELDS(list)

private:
    void Prepare(Problems& problems) override;
};

}  // namespace assets
}  // namespace rebloom
