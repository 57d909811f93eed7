#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/data/fields.h"
#include "engine/data/registry.h"

/// Lets content hold assets of this type, named as written. Stands in the type's source file.
#define REGISTER_ASSET(Type) REBLOOM_REGISTER(::rebloom::RegisterAsset<Type>(#Type, {}))
/// The same for an asset that is a whole file of another format, told by its ending (".svg").
#define REGISTER_FILE_ASSET(Type, ending) \
    REBLOOM_REGISTER(::rebloom::RegisterAsset<Type>(#Type, ending))

namespace rebloom {

class Asset;

struct AssetType {
    std::string_view name;
    std::string_view fileEnding;
    const std::type_info* id;
    std::unique_ptr<Asset> (*create)();
    const FieldList& (*fields)();
};

/// Authored data that its users share. `Content` owns it and outlives the scene, so a field refers
/// to one by a plain pointer: in JSON its name, null, or the asset itself written in place.
class Asset : public Tracked {
public:
    /// "data/levels#level1", "pictures/coin.svg"; empty for an asset written in place.
    const std::string& Name() const { return name; }
    const AssetType& Type() const { return *type; }

protected:
    /// Hands a file asset its file.
    virtual void ReadText(std::string /*text*/, Problems&) {}
    /// Checks the fields and derives what it needs from them. The assets they name are prepared by
    /// now, but the templates they name are not yet loaded.
    virtual void Prepare(Problems&) {}
    /// Checks what needs the templates, once everything is loaded.
    virtual void Check(Problems&) const {}

private:
    friend class Content;

    std::string name;
    const AssetType* type = nullptr;
};

/// A text file, such as a table: "data/settings.csv".
class TextAsset : public Asset {
public:
    std::string text;

private:
    void ReadText(std::string fileText, Problems&) override { text = std::move(fileText); }
};

void RegisterAssetType(const AssetType& type);
const AssetType* FindFileAssetType(std::string_view fileName);

template <class T>
void RegisterAsset(std::string_view name, std::string_view fileEnding) {
    RegisterAssetType({name, fileEnding, &typeid(T),
                       []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); },
                       FieldsOf<T>});
}

/// `expected` stands in for the "type" of an asset that names none.
Asset* ReadAssetReference(const Json& json, Reader& reader, const std::type_info& expected);
Json WriteAssetReference(const Asset* asset, const Writer& writer);
/// Its type and all of its fields.
Json WriteAsset(const Asset& asset, const Writer& writer);

template <class T>
struct Codec<T*> {
    static void Read(T*& value, const Json& json, Reader& reader) {
        Asset* asset = ReadAssetReference(json, reader, typeid(T));
        value = dynamic_cast<T*>(asset);
        reader.Expect(value || !asset, "an asset of another type");
    }
    static Json Write(const T* value, const Writer& writer) {
        return WriteAssetReference(value, writer);
    }
};

}  // namespace rebloom
