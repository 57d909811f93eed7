/*
 * Keeps the list of asset types and turns references in JSON into assets and back. ResolveAsset
 * reads an object as an asset written in place; a text is a name, looked up among the loaded
 * assets before a file is opened. New assets are entered under their name before their contents
 * are read, prepared right after, and checked at the end of loading.
 */
#include "engine/content/asset.h"

#include "engine/base/log.h"
#include "engine/content/content.h"

namespace rebloom {
namespace {

// A local static exists from its first use, so types can register while globals are still being
// set up. Assets keep pointers to their entries, which a deque does not move when it grows at the
// end.
std::deque<AssetType>& Registry() {
    static std::deque<AssetType> types;
    return types;
}

const AssetType* FindType(auto matches) {
    const auto type = std::ranges::find_if(Registry(), matches);
    return type == Registry().end() ? nullptr : &*type;
}

const AssetType* FindTypeNamed(std::string_view name) {
    return FindType([name](const AssetType& type) { return type.name == name; });
}

/// The type that `json` names, else the one that its file names, else the expected one.
const AssetType* ChooseType(const Json& json, const Json& file, const std::type_info& expected,
                            Problems& problems) {
    const Json& named = json.Find("type") ? json["type"] : file["type"];
    // An expected type that is not registered itself finds nothing here and is reported, so the
    // JSON then has to name a type.
    const AssetType* type = named.IsNull()
                                ? FindType([&](const AssetType& t) { return *t.id == expected; })
                                : FindTypeNamed(named.AsText());
    problems.Require(type, "type", fmt::format("unknown asset type {}", named.Text()));
    return type;
}

}  // namespace

REGISTER_FILE_ASSET(TextAsset, ".csv");

void RegisterAssetType(const AssetType& type) {
    // JSON picks these types by name, while file assets are picked by their ending.
    if (type.fileEnding.empty() && FindTypeNamed(type.name)) {
        Panic(fmt::format("two asset types are called {}", type.name));
    }
    Registry().push_back(type);
}

const AssetType* FindFileAssetType(std::string_view fileName) {
    return FindType([fileName](const AssetType& type) {
        // Any name ends with an empty ending, so types without one have to be ruled out first.
        return !type.fileEnding.empty() && fileName.ends_with(type.fileEnding);
    });
}

Asset* ReadAssetReference(const Json& json, Reader& reader, const std::type_info& expected) {
    return json.IsNull() ? nullptr : reader.content->ResolveAsset(json, reader, expected);
}

Json WriteAssetReference(const Asset* asset, const Writer& writer) {
    if (!asset) {
        return {};
    }
    return asset->Name().empty() ? WriteAsset(*asset, writer) : Json(asset->Name());
}

Json WriteAsset(const Asset& asset, const Writer& writer) {
    // This cast yields the address of the whole object, which is what the field list of its
    // registered type works on.
    Json json = asset.Type().fields().Write(dynamic_cast<const void*>(&asset), writer);
    json.Members().emplace(json.Members().begin(), "type", asset.Type().name);
    return json;
}

Asset* Content::ResolveAsset(const Json& json, Reader& reader, const std::type_info& expected) {
    if (json.IsObject()) {
        const AssetType* type = ChooseType(json, {}, expected, reader);
        return type ? &ReadAsset({}, *type, json, reader) : nullptr;
    }
    if (!reader.Expect(!json.AsText().empty(), "the name of an asset")) {
        return nullptr;
    }
    std::string name = json.AsText();
    // "#level1" in data/levels.json becomes "data/levels#level1".
    if (name.starts_with('#')) {
        name.insert(0, std::filesystem::path(reader.File()).replace_extension().string());
    }
    if (const auto loaded = assetsByName.find(name); loaded != assetsByName.end()) {
        // This asset may still be half read, when assets name each other. Its type is not compared
        // here; Codec<T*> does that.
        return loaded->second;
    }
    const AssetType* fileType = FindFileAssetType(name);
    return fileType ? LoadFileAsset(name, *fileType, reader)
                    : LoadJsonAsset(name, expected, reader);
}

Asset* Content::LoadFileAsset(const std::string& name, const AssetType& type, Problems& problems) {
    std::optional<std::string> text = ReadText(name, problems);
    if (!text) {
        return nullptr;
    }
    Asset& asset = CreateAsset(name, type);
    // A file that can't be read is reported where it was named, but problems in its contents under
    // its own name.
    Problems own = ProblemsIn(name);
    asset.ReadText(std::move(*text), own);
    FinishAsset(asset, own);
    return &asset;
}

Asset* Content::LoadJsonAsset(const std::string& name, const std::type_info& expected,
                              Problems& problems) {
    // "data/levels#level1" gives the file "data/levels.json" and the key "level1". Without a # the
    // key is empty and the whole file is the asset.
    const size_t hash = name.find('#');
    const std::string fileName = name.substr(0, hash) + ".json";
    const std::string key = hash == name.npos ? "" : name.substr(hash + 1);
    const Json* file = ReadJson(fileName, problems);
    if (!file) {
        return nullptr;
    }
    const Json* json = key.empty() ? file : (*file)["assets"].Find(key);
    // Refuses an unknown key, a template file, and a file of several assets named without a key.
    if (!json || !HoldsAssets(*file) || json->Find("assets")) {
        problems.Report(fmt::format("\"{}\" is not an asset", name));
        return nullptr;
    }
    Reader reader = ReaderOf(fileName, key);
    // The "type" of the file serves those of its assets that name none.
    const AssetType* type = ChooseType(*json, *file, expected, reader);
    return type ? &ReadAsset(name, *type, *json, reader) : nullptr;
}

Asset& Content::ReadAsset(const std::string& name, const AssetType& type, const Json& json,
                          Reader& reader) {
    Asset& asset = CreateAsset(name, type);  // known before it is read: assets may name each other
    type.fields().Read(dynamic_cast<void*>(&asset), json, reader, "type");
    FinishAsset(asset, reader);
    return asset;
}

Asset& Content::CreateAsset(const std::string& name, const AssetType& type) {
    // The vector holds pointers, so assets stay in place as it grows and plain pointers to them
    // remain valid.
    Asset& asset = *assets.emplace_back(type.create());
    asset.name = name;
    asset.type = &type;
    if (!name.empty()) {
        assetsByName[name] = &asset;
    }
    return asset;
}

void Content::FinishAsset(Asset& asset, Problems& problems) {
    asset.Prepare(problems);
    CheckLater(problems, [&asset](Problems& place) { asset.Check(place); });
}

}  // namespace rebloom
