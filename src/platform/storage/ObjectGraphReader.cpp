/*
 * Turns a byte stream of the format into a Graph in one forward pass. ReadStream takes the header,
 * then one record after another up to the end record. An object written inside another is read by
 * recursion through ReadObject, ReadBody and ReadValue, yet lands in the same flat map, and a
 * Reference stands in its place. The fields of a record have a fixed order, so the order of the
 * Take calls is part of the format. Budgets for values and nesting bound the work, and bad input
 * ends the whole reading with FormatError.
 */
#include <algorithm>
#include <bit>

#include "platform/storage/Bytes.h"
#include "platform/storage/ObjectGraph.h"

namespace sf::nrbf {
namespace {

// A few bytes can announce billions of nulls or nest without end, so the stream's length alone bounds nothing.
constexpr std::size_t kMostValues = 100'000;
constexpr int kDeepestNesting = 32;
constexpr int kMostDimensions = 32;
// Array shapes from this one on carry a lower bound for each dimension.
constexpr int kFirstShapeWithBounds = 3;
constexpr int kLastShape = 5;

// Good for one stream, since ReadStream moves the graph out and a failure leaves the position and
// depth_ as they were. The bytes and typeOfMember are borrowed and must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, const TypeOfMember& typeOfMember) : rest_(bytes), typeOfMember_(typeOfMember) {}

    Graph ReadStream() {
        ReadHeader();
        for (RecordType type = NextRecordType(); type != RecordType::End; type = NextRecordType()) ReadObject(type);
        // Checked last, because a reference may come before the object it names. The root is in
        // the list too, so a stream that lacks it is refused.
        for (const Id id : referenced_) {
            if (!graph_.objects.contains(id)) throw FormatError("a reference leads to no object");
        }
        return std::move(graph_);
    }

private:
    // All reading goes through here, so a text that claims to be longer than the rest of the
    // stream throws before a string of that size is made.
    std::string_view TakeBytes(std::size_t count) {
        if (count > rest_.size()) throw FormatError("the stream is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        std::string_view field = TakeBytes(sizeof(T));
        return *bytes::Take<T>(field);
    }

    std::size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        if (count < 0) throw FormatError("a count is negative");
        return static_cast<std::size_t>(count);
    }

    // The length comes first, seven bits to a byte, in at most five bytes.
    std::string TakeText() {
        // The bytes AC 02 give 0x2C + (2 << 7) = 300. A fifth byte with its top bit still set ends
        // the loop and throws.
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto part = Take<std::uint8_t>();
            length |= std::size_t{part & 0x7Fu} << shift;
            if (part < 0x80) return std::string(TakeBytes(length));
        }
        throw FormatError("a text has no valid length");
    }

    // Members, array items and objects draw on one budget. A count is paid for before its items
    // are read, since a short run of nulls can fill 255 items from two bytes.
    void Spend(std::size_t values) {
        if (values > valuesLeft_) throw FormatError("the stream holds too many values");
        valuesLeft_ -= values;
    }

    void ReadHeader() {
        if (RecordType{Take<std::uint8_t>()} != RecordType::StreamHeader) throw FormatError("there is no header");
        graph_.root = Take<Id>();
        referenced_.push_back(graph_.root);
        Take<Id>();  // Only remote calls have a header object.
        const auto major = Take<std::int32_t>();
        const auto minor = Take<std::int32_t>();
        if (major != 1 || minor != 0) throw FormatError("the version is not 1.0");
    }

    // A library record may stand before any other.
    RecordType NextRecordType() {
        while (true) {
            const RecordType type{Take<std::uint8_t>()};
            if (type != RecordType::Library) return type;
            Take<Id>();
            graph_.library = TakeText();
        }
    }

    Primitive TakePrimitiveType() { return Primitive{Take<std::uint8_t>()}; }

    Type TakeTypeDetails(std::uint8_t kind) {
        Type type{TypeKind{kind}};
        if (type.kind > TypeKind::PrimitiveArray) throw FormatError("a type is unknown");
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) {
            type.primitive = TakePrimitiveType();
        }
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) type.className = TakeText();
        if (type.kind == TypeKind::Class) Take<Id>();
        return type;
    }

    Value PassOver(std::size_t size) {
        TakeBytes(size);
        return std::monostate();
    }

    // Sizes must be exact even for types that Value cannot hold, or every later field would be
    // read from the wrong place.
    Value TakePrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
                return Take<std::uint8_t>() != 0;
            case Primitive::Int32:
                return Take<std::int32_t>();
            case Primitive::Byte:
            case Primitive::SByte:
                return PassOver(1);
            case Primitive::Int16:
            case Primitive::UInt16:
                return PassOver(2);
            case Primitive::UInt32:
            case Primitive::Single:
                return PassOver(4);
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::Double:
            case Primitive::TimeSpan:
            case Primitive::DateTime:
                return PassOver(8);
            case Primitive::Char:  // UTF-8, whose first byte gives the length.
                // 0x41 has no leading one bits, so nothing more is skipped; 0xE2 has three, so two
                // more bytes are.
                return PassOver(static_cast<std::size_t>(std::max(std::countl_one(Take<std::uint8_t>()), 1) - 1));
            case Primitive::Decimal:
                TakeText();
                return {};
        }
        throw FormatError("a primitive type is unknown");
    }

    // Appends one value, or a run of nulls.
    void ReadValue(const Type& declared, std::size_t room, std::vector<Value>& values) {
        // A declared primitive stands bare. For any other declared type a record comes first and
        // says what is there, and it is not compared with the declaration.
        if (declared.kind == TypeKind::Primitive) return values.push_back(TakePrimitive(declared.primitive));
        switch (const RecordType type = NextRecordType()) {
            case RecordType::Null:
                return values.push_back({});
            case RecordType::ShortNullRun:
            case RecordType::LongNullRun: {
                const std::size_t run = type == RecordType::ShortNullRun ? Take<std::uint8_t>() : TakeCount();
                // With 5 members of which 2 are read, a run of 3 fits and a run of 4 throws.
                // Otherwise values could outnumber members.
                if (run > room) throw FormatError("a run of nulls is too long");
                return values.resize(values.size() + run);
            }
            case RecordType::TypedPrimitive:
                return values.push_back(TakePrimitive(TakePrimitiveType()));
            case RecordType::Reference:
                referenced_.push_back(Take<Id>());
                return values.push_back(Reference{referenced_.back()});
            default:
                return values.push_back(Reference{ReadObject(type)});
        }
    }

    template <class TypeAt>
    std::vector<Value> ReadValues(std::size_t count, TypeAt typeAt) {
        Spend(count);
        std::vector<Value> values;
        while (values.size() < count) ReadValue(typeAt(values.size()), count - values.size(), values);
        return values;
    }

    std::shared_ptr<const ClassInfo> TakeClassInfo(RecordType type) {
        auto info = std::make_shared<ClassInfo>();
        info->name = TakeText();
        info->isSystem =
            type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        const std::size_t count = TakeCount();
        Spend(count);
        while (info->members.size() < count) info->members.push_back({TakeText(), {}});

        const bool typed = type >= RecordType::SystemClassWithMembersAndTypes;
        // The kind bytes stand together before the details, so they are taken as one block, which
        // is empty when the record gives no types.
        const std::string_view kinds = TakeBytes(typed ? count : 0);
        for (std::size_t i = 0; i < count; ++i) {
            Member& member = info->members[i];
            member.type = typed ? TakeTypeDetails(static_cast<std::uint8_t>(kinds[i])) : typeOfMember_(member.name);
        }
        if (!info->isSystem) Take<Id>();
        return info;
    }

    Instance ReadInstance(RecordType type, Id id) {
        // The map gives a null pointer for an id it has not met, which the next check refuses.
        const auto info = type == RecordType::ClassWithId ? classes_[Take<Id>()] : TakeClassInfo(type);
        if (!info) throw FormatError("an object borrows a class that was not described");
        // Noted before the values are read, because an object inside this one may borrow its
        // class.
        classes_[id] = info;
        return {info, ReadValues(
                          info->members.size(), [&](std::size_t i) -> auto& { return info->members[i].type; })};
    }

    Array ReadItems(std::size_t count, const Type& itemType) {
        return {itemType, ReadValues(
                              count, [&](std::size_t) -> auto& { return itemType; })};
    }

    // Arrays of several dimensions are read flat.
    Array ReadGeneralArray() {
        const int shape = Take<std::uint8_t>();
        const std::size_t dimensions = TakeCount();
        if (shape > kLastShape || dimensions > kMostDimensions) throw FormatError("an array has no valid shape");
        std::size_t count = 1;
        // Capped at 100,001, one more than the budget, so the product stays small enough to
        // multiply again: 1,000 by 1,000 items becomes 100,001, which Spend refuses. A later
        // dimension of zero still makes it zero.
        for (std::size_t i = 0; i < dimensions; ++i) count = std::min(count * TakeCount(), kMostValues + 1);
        if (shape >= kFirstShapeWithBounds) TakeBytes(dimensions * sizeof(std::int32_t));
        return ReadItems(count, TakeTypeDetails(Take<std::uint8_t>()));
    }

    Object ReadBody(RecordType type, Id id) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadInstance(type, id);
            case RecordType::String:
                return TakeText();
            case RecordType::Array:
                return ReadGeneralArray();
            case RecordType::PrimitiveArray: {
                // Read in a statement of its own, because C++ does not fix the order in which
                // function arguments are evaluated, and the count comes before the type.
                const std::size_t count = TakeCount();
                return ReadItems(count, {TypeKind::Primitive, TakePrimitiveType()});
            }
            case RecordType::ObjectArray:
                return ReadItems(TakeCount(), {TypeKind::Object});
            case RecordType::StringArray:
                return ReadItems(TakeCount(), {TypeKind::String});
            default:
                throw FormatError("a record is unknown or out of place");
        }
    }

    Id ReadObject(RecordType type) {
        // Each level takes several calls on the stack. An object at level 32 is read, one at level
        // 33 throws.
        if (++depth_ > kDeepestNesting) throw FormatError("objects are nested too deeply");
        Spend(1);
        const Id id = Take<Id>();
        if (!graph_.objects.emplace(id, ReadBody(type, id)).second) throw FormatError("two objects share an id");
        --depth_;
        return id;
    }

    std::string_view rest_;
    const TypeOfMember& typeOfMember_;
    Graph graph_;
    // Keyed by the id of each object that has a class, so a later object may also borrow from one
    // that borrowed itself.
    std::map<Id, std::shared_ptr<const ClassInfo>> classes_;
    std::vector<Id> referenced_;
    std::size_t valuesLeft_ = kMostValues;
    int depth_ = 0;
};

}  // namespace

// A member's place in the class is also the place of its value. When a name occurs twice, the
// first one counts.
Value Instance::Find(std::string_view memberName) const {
    const auto member = std::ranges::find(info->members, memberName, &Member::name);
    return member == info->members.end() ? Value{} : values[static_cast<std::size_t>(member - info->members.begin())];
}

Graph Read(std::string_view bytes, const TypeOfMember& typeOfMember) {
    return Reader(bytes, typeOfMember).ReadStream();
}

}  // namespace sf::nrbf
