/*
 * Converts a Profile to and from the .NET binary object format by way of an nrbf::Graph. Encoder
 * gives each record, list and string an object of its own and links them by reference, while
 * numbers and flags sit inline in their owner. For reading, TypeOfMember tells nrbf::Read the type
 * behind a member name, and Decoder then walks the graph from the root and fills the profile by
 * name. A member that does not fit keeps its default; a root of the wrong class, or too much work,
 * throws.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/ObjectGraph.h"
#include "profile/forms/ProfileForms.h"
#include "profile/forms/ProfileSchema.h"

namespace sf {
namespace {

using nrbf::Type;
using nrbf::TypeKind;
using nrbf::Value;
using schema::Of;
using schema::Record;

// The names that the format's other readers expect, letter for letter.
constexpr std::string_view kGameLibrary = "Shatterfield, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Qualifies the item type inside a list's class name when that item is a number, flag or string;
// records are qualified with kGameLibrary instead.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// These are the private fields of .NET's List. Its array may be longer than the count in use, so
// decoding needs both the array and the size.
constexpr char kListItems[] = "_items";
constexpr char kListSize[] = "_size";
constexpr char kListVersion[] = "_version";

// C# keeps an auto-property in a hidden backing field: Streak becomes the word in angle brackets
// followed by k__BackingField.
std::string StoredName(std::string_view member) {
    return fmt::format("<{}>k__BackingField", member);
}

Type TypeOf(Of<int>) {
    return {TypeKind::Primitive, nrbf::Primitive::Int32};
}

Type TypeOf(Of<bool>) {
    return {TypeKind::Primitive, nrbf::Primitive::Boolean};
}

Type TypeOf(Of<std::string>) {
    return {TypeKind::String};
}

template <Record T>
Type TypeOf(Of<T>) {
    return {.kind = TypeKind::Class, .className = std::string(schema::kClassName<T>)};
}

// An optional has the type of its content; absence shows only in the value.
template <class T>
Type TypeOf(Of<std::optional<T>>) {
    return TypeOf(Of<T>{});
}

// Expects a record, string, int or bool, as the last line only tells Int32 from everything else.
std::string QualifiedName(const Type& type) {
    if (type.kind == TypeKind::Class) return fmt::format("{}, {}", type.className, kGameLibrary);
    if (type.kind == TypeKind::String) return fmt::format("System.String, {}", kSystemLibrary);
    return fmt::format("System.{}, {}", type.primitive == nrbf::Primitive::Int32 ? "Int32" : "Boolean", kSystemLibrary);
}

// The item's qualified name contains commas, so it stands in a second pair of brackets, which
// marks it as one type argument.
template <class T>
Type TypeOf(Of<std::vector<T>>) {
    return {.kind = TypeKind::SystemClass,
            .className = fmt::format("System.Collections.Generic.List`1[[{}]]", QualifiedName(TypeOf(Of<T>{})))};
}

// Gives the type of a list's backing array: BallSkin items yield the class BallSkin[], while
// strings and primitives have array kinds of their own.
Type ArrayOf(const Type& item) {
    if (item.kind == TypeKind::Class) return {.kind = TypeKind::Class, .className = item.className + "[]"};
    if (item.kind == TypeKind::String) return {TypeKind::StringArray};
    return {TypeKind::PrimitiveArray, item.primitive};
}

template <class T>
Type TypeOfValue(const T&) {
    return TypeOf(Of<T>{});
}

// Good for one profile, since EncodeRoot moves the finished graph out.
class Encoder {
public:
    nrbf::Graph EncodeRoot(const Profile& profile) {
        graph_.library = kGameLibrary;
        // A record always encodes to a reference, so the get cannot throw. Children are added
        // before their owner, which gives the root the highest id.
        graph_.root = std::get<nrbf::Reference>(Encode(profile)).id;
        return std::move(graph_);
    }

private:
    Value Add(nrbf::Object object) {
        // Objects are never removed, so size plus one is unused; the first id is 1.
        const auto id = static_cast<nrbf::Id>(graph_.objects.size() + 1);
        graph_.objects.emplace(id, std::move(object));
        return nrbf::Reference{id};
    }

    Value AddInstance(nrbf::ClassInfo info, std::vector<Value> values) {
        return Add(nrbf::Instance{std::make_shared<nrbf::ClassInfo>(std::move(info)), std::move(values)});
    }

    Value Encode(int number) { return number; }
    Value Encode(bool flag) { return flag; }
    Value Encode(const std::string& text) { return Add(text); }

    template <class T>
    Value Encode(const std::optional<T>& value) {
        return value ? Encode(*value) : Value{};
    }

    template <class T>
    Value Encode(const std::vector<T>& list) {
        nrbf::Array items{TypeOf(Of<T>{}), {}};
        for (const T& item : list) items.values.push_back(Encode(item));
        const Type number = TypeOf(Of<int>{});
        nrbf::ClassInfo info{TypeOfValue(list).className, true};
        // The members must stand in the same order as the values passed to AddInstance below.
        info.members = {{kListItems, ArrayOf(items.itemType)}, {kListSize, number}, {kListVersion, number}};
        const int size = static_cast<int>(list.size());
        // A list of three becomes an array of three values and an instance holding that array's
        // reference, 3 and 3. The version is written for the format's sake and is not consulted by
        // Decoder.
        return AddInstance(std::move(info), {Add(std::move(items)), size, size});
    }

    template <Record T>
    Value Encode(const T& record) {
        nrbf::ClassInfo info{std::string(schema::kClassName<T>)};
        std::vector<Value> values;
        // Types and values are pushed in one pass, so the same index in both vectors means the
        // same member.
        schema::ForEachMember(record, [&](const auto& field, const auto& value) {
            info.members.push_back({StoredName(field.name), TypeOfValue(value)});
            values.push_back(Encode(value));
        });
        return AddInstance(std::move(info), std::move(values));
    }

    nrbf::Graph graph_;
};

// Each Decode leaves its target alone, and answers false, when the stream holds something of another type.
class Decoder {
public:
    // Keeps a reference, so the graph must outlive the decoder.
    explicit Decoder(const nrbf::Graph& graph) : graph_(graph) {}

    template <std::integral T>
    bool Decode(const Value& value, T& target) {
        // The match is by exact type: a number stored where a flag belongs is refused, not
        // converted.
        const T* stored = std::get_if<T>(&value);
        if (stored) target = *stored;
        return stored != nullptr;
    }

    bool Decode(const Value& value, std::string& target) {
        const auto* text = graph_.Follow<std::string>(value);
        if (!text) return false;
        Spend(text->size());
        target = *text;
        return true;
    }

    template <class T>
    bool Decode(const Value& value, std::optional<T>& target) {
        // Decoding into a temporary keeps a failed attempt from turning an empty optional into one
        // that holds a default.
        T decoded{};
        if (Decode(value, decoded)) target = std::move(decoded);
        return target.has_value();
    }

    template <class T>
    bool Decode(const Value& value, std::vector<T>& target) {
        const nrbf::Instance* list = Follow(value);
        const nrbf::Array* items = list ? graph_.Follow<nrbf::Array>(list->Find(kListItems)) : nullptr;
        if (!items) return false;
        int size = 0;
        Decode(list->Find(kListSize), size);
        // Trusts neither count alone: size 3 with 4 stored items reads 3, size 9 with 4 reads 4,
        // and a negative or missing size reads none.
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(size, 0)), items->values.size());
        Spend(count);
        // A null item keeps its place, since the place is the level, skin or slot.
        for (std::size_t i = 0; i < count; ++i) {
            T item{};
            Decode(items->values[i], item);
            target.push_back(std::move(item));
        }
        return true;
    }

    template <Record T>
    bool Decode(const Value& value, T& target) {
        const nrbf::Instance* instance = Follow(value);
        // True means that the class matched. Results for single members are dropped below, so one
        // missing member does not cost the whole record.
        if (!instance || instance->info->name != schema::kClassName<T>) return false;
        schema::ForEachMember(
            target, [&](const auto& field, auto& member) { Decode(instance->Find(StoredName(field.name)), member); });
        return true;
    }

private:
    // Many references to one large object would otherwise multiply a small file into gigabytes.
    static constexpr std::size_t kMostWork = 200'000;

    // Counts characters, list items and instance members over the entire decoding. A text of 1,000
    // characters referenced 201 times comes to 201,000 and throws, though it is stored once.
    void Spend(std::size_t work) {
        work_ += work;
        if (work_ > kMostWork) throw nrbf::FormatError("the profile is too large");
    }

    const nrbf::Instance* Follow(const Value& value) {
        const auto* instance = graph_.Follow<nrbf::Instance>(value);
        if (instance) Spend(instance->values.size());
        return instance;
    }

    const nrbf::Graph& graph_;
    std::size_t work_ = 0;
};

using MemberTypes = std::map<std::string, Type>;

// A member's name tells its type, whichever record it is in.
template <class T>
void CollectMemberTypes(const T& value, MemberTypes& types) {
    if constexpr (Record<T>) {
        schema::ForEachMember(value, [&](const auto& field, const auto& member) {
            types[StoredName(field.name)] = TypeOfValue(member);
            CollectMemberTypes(member, types);
        });
    } else if constexpr (requires { typename T::value_type; }) {
        // Optionals and lists are empty in a default profile, so a fresh item is made to reach the
        // types inside. A string also comes here and ends at char.
        CollectMemberTypes(typename T::value_type{}, types);
    }
}

Type TypeOfMember(const std::string& name) {
    static const MemberTypes kTypes = [] {
        // The _items field is left out on purpose of this table, as its type differs from list to
        // list; looking it up gives an empty Type.
        MemberTypes types = {{kListSize, TypeOf(Of<int>{})}, {kListVersion, TypeOf(Of<int>{})}};
        CollectMemberTypes(Profile{}, types);
        return types;
    }();
    const auto known = kTypes.find(name);
    return known == kTypes.end() ? Type{} : known->second;
}

}  // namespace

std::string ProfileToStream(const Profile& profile) {
    return nrbf::Write(Encoder().EncodeRoot(profile));
}

Profile ProfileFromStream(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes, TypeOfMember);
    Profile profile;
    // Thrown only when the root is not a Profile instance; lesser mismatches have already been
    // absorbed as defaults.
    if (!Decoder(graph).Decode(nrbf::Reference{graph.root}, profile)) throw nrbf::FormatError("it holds no profile");
    return profile;
}

}  // namespace sf
