#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/data/value_type.h"

/// Lists a type's authored fields, in its public part. Loading, saving, copying and checking all
/// come from this list. `Keyed("key", member)` gives a member another key than its name.
///
/// A plain record may also have `void Prepare(Problems&)`, which runs each time it has been read.
#define FIELDS(...)                                          \
    template <class Lister>                                  \
    void ListFields(Lister& lister) {                        \
        lister.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The same for a type whose base has fields too.
#define FIELDS_AFTER(Base, ...)                              \
    template <class Lister>                                  \
    void ListFields(Lister& lister) {                        \
        Base::ListFields(lister);                            \
        lister.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// Lets content name an enumeration's values. Stands in the enumeration's namespace.
#define ENUM_NAMES(Type, ...)                                               \
    inline ::rebloom::EnumNames NamesOf(Type) {                             \
        using enum Type;                                                    \
        return ::rebloom::MakeEnumNames<Type>(#__VA_ARGS__, {__VA_ARGS__}); \
    }

namespace rebloom {

/// Specialise to give a type a JSON form of its own, with `static void Read(T&, const Json&,
/// Reader&)` and `static Json Write(const T&, const Writer&)`; and with `static void Relink(T&,
/// const Copies&)` if it can refer into a template.
template <class T>
struct Codec;

/// Declares a codec whose two functions are defined in a source file.
#define DECLARE_CODEC(Type)                                              \
    template <>                                                          \
    struct Codec<Type> {                                                 \
        static void Read(Type& value, const Json& json, Reader& reader); \
        static Json Write(const Type& value, const Writer& writer);      \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Color);
DECLARE_CODEC(Curve);
DECLARE_CODEC(Gradient);
DECLARE_CODEC(Json);

template <class T>
concept Relinkable = requires(T& value, const Copies& copies) {
    Codec<T>::Relink(value, copies);
};

template <class T>
inline constexpr ValueType valueType{
    [](void* value, const Json& json, Reader& reader) {
        Codec<T>::Read(*static_cast<T*>(value), json, reader);
    },
    [](const void* value, const Writer& writer) {
        return Codec<T>::Write(*static_cast<const T*>(value), writer);
    },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    []() -> void (*)(void*, const Copies&) {
        if constexpr (Relinkable<T>) {
            return [](void* value, const Copies& copies) {
                Codec<T>::Relink(*static_cast<T*>(value), copies);
            };
        }
        return nullptr;
    }(),
};

template <class T>
struct Keyed {
    Keyed(std::string_view key, T& member) : key(key), member(member) {}
    std::string_view key;
    T& member;
};

/// Turns a FIELDS line into a `FieldList`, by looking at where the members lie in one instance.
class FieldLister {
public:
    explicit FieldLister(const void* instance) : instance(static_cast<const char*>(instance)) {}

    template <class... Members>
    void Add(std::string_view nameText, Members&&... members) {
        const std::vector<std::string_view> names = SplitArguments(nameText);
        [[maybe_unused]] size_t next = 0;
        (AddOne(names[next++], members), ...);
    }

    FieldList list;

private:
    template <class T>
    void AddOne(std::string_view name, T& member) {
        Append(name, &member, valueType<T>);
    }
    template <class T>
    void AddOne(std::string_view, Keyed<T>& keyed) {
        Append(keyed.key, &keyed.member, valueType<T>);
    }
    void Append(std::string_view name, const void* member, const ValueType& type);

    const char* instance;
};

template <class T>
concept HasFields = requires(T& value, FieldLister& lister) {
    value.ListFields(lister);
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        T instance{};
        FieldLister lister(&instance);
        if constexpr (HasFields<T>) {
            instance.ListFields(lister);
        }
        return lister.list;
    }();
    return list;
}

template <class T>
EnumNames MakeEnumNames(std::string_view nameText, std::initializer_list<T> values) {
    EnumNames result{SplitArguments(nameText), {}};
    for (T value : values) {
        result.values.push_back(static_cast<int>(value));
    }
    return result;
}

ENUM_NAMES(WrapMode, clamp, loop, pingPong)

}  // namespace rebloom

#include "engine/data/composite_codecs.h"  // IWYU pragma: export
