#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The records of the published object-graph format MS-NRBF, as plain data. Reading a stream makes nothing but these,
/// whatever classes it names.
namespace sf::nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The numbers of these enumerations are the format's own.
enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class TypeKind : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member or of an array's items.
struct Type {
    TypeKind kind = TypeKind::Object;
    /// For the kinds Primitive and PrimitiveArray.
    Primitive primitive = Primitive::Int32;
    /// For the kinds SystemClass and Class.
    std::string className = {};

    bool operator==(const Type&) const = default;
};

struct Member {
    std::string name;
    Type type;

    bool operator==(const Member&) const = default;
};

struct ClassInfo {
    std::string name;
    /// A system class belongs to no library of the stream.
    bool isSystem = false;
    std::vector<Member> members = {};

    bool operator==(const ClassInfo&) const = default;
};

using Id = std::int32_t;

struct Reference {
    Id id = 0;
};

/// Null, a flag, a 32-bit integer or another object. Primitives of other types are passed over and read as null.
using Value = std::variant<std::monostate, bool, std::int32_t, Reference>;

struct Instance {
    std::shared_ptr<const ClassInfo> info;
    /// One for each member of the class.
    std::vector<Value> values;

    /// Null when the class has no such member.
    Value Find(std::string_view memberName) const;
};

struct Array {
    Type itemType;
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
    Id root = 0;
    /// The library of every class that is not a system class. Reading keeps the last one named.
    std::string library;
    std::map<Id, Object> objects;

    /// The object of that kind that a value refers to; null for anything else.
    template <class Kind>
    const Kind* Follow(const Value& value) const {
        const auto* reference = std::get_if<Reference>(&value);
        const auto entry = reference ? objects.find(reference->id) : objects.end();
        return entry == objects.end() ? nullptr : std::get_if<Kind>(&entry->second);
    }
};

/// Class records may leave out their members' types, which the reader must then know by name.
using TypeOfMember = std::function<Type(const std::string& memberName)>;

/// Reads up to the end record, in bounded time and memory. Throws FormatError.
Graph Read(std::string_view bytes, const TypeOfMember& typeOfMember);
std::string Write(const Graph& graph);

}  // namespace sf::nrbf
