/*
 * Turns a Graph into a byte stream of the format. WriteStream puts the header and the one library
 * first, then works through a queue that starts with the root. Writing an object's values adds
 * each newly met object to the queue, while a text is written on the spot, so an object reached
 * from the root is written once and one that is not reached is left out.
 */
#include <deque>
#include <set>

#include "platform/storage/Bytes.h"
#include "platform/storage/ObjectGraph.h"

namespace sf::nrbf {
namespace {

constexpr Id kNoHeaderObject = -1;
constexpr std::uint8_t kSingleDimension = 0;

// Writes the root, then every other object after the first reference to it. Texts stand where they are first used.
class Writer {
public:
    // The map is ordered by id, so the id after its last key is free for the library: objects up
    // to 7 give 8. The graph must hold at least one object.
    explicit Writer(const Graph& graph) : graph_(graph), libraryId_(graph.objects.rbegin()->first + 1) {}

    std::string WriteStream() {
        Put(RecordType::StreamHeader, graph_.root, kNoHeaderObject, std::int32_t{1}, std::int32_t{0});
        Put(RecordType::Library, libraryId_, graph_.library);
        // Without this, a reference back to the root would write it a second time.
        met_.insert(graph_.root);
        for (waiting_.push_back(graph_.root); !waiting_.empty(); waiting_.pop_front()) WriteObject(waiting_.front());
        Put(RecordType::End);
        return std::move(out_);
    }

private:
    // The fold over the comma runs from left to right, so fields land in the stream in the order
    // of the arguments.
    template <class... Fields>
    void Put(const Fields&... fields) {
        (PutField(fields), ...);
    }

    template <class T>
    void PutField(T field) {
        if constexpr (std::is_enum_v<T>) {
            bytes::Append(out_, static_cast<std::uint8_t>(field));
        } else {
            bytes::Append(out_, field);
        }
    }

    // The length comes first, seven bits to a byte.
    void PutField(const std::string& text) {
        std::size_t length = text.size();
        // 300 becomes AC 02: the cast keeps the low byte, whose top bit is set while more follows.
        for (; length >= 0x80; length >>= 7) out_ += static_cast<char>(length | 0x80);
        out_ += static_cast<char>(length);
        out_ += text;
    }

    void PutTypeDetails(const Type& type) {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Put(type.primitive);
        if (type.kind == TypeKind::SystemClass) Put(type.className);
        if (type.kind == TypeKind::Class) Put(type.className, libraryId_);
    }

    void WriteValue(const Type& declared, const Value& value) {
        const bool bare = declared.kind == TypeKind::Primitive;
        if (const bool* flag = std::get_if<bool>(&value)) {
            if (!bare) Put(RecordType::TypedPrimitive, Primitive::Boolean);
            Put(*flag);
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            if (!bare) Put(RecordType::TypedPrimitive, Primitive::Int32);
            Put(*number);
        } else if (const auto* reference = std::get_if<Reference>(&value)) {
            const bool first = met_.insert(reference->id).second;
            if (first && graph_.Follow<std::string>(value)) return WriteObject(reference->id);
            // Queued rather than written here, so even a long chain of objects nests no deeper
            // than a text inside its holder, well within the reader's limit.
            if (first) waiting_.push_back(reference->id);
            Put(RecordType::Reference, reference->id);
        } else {
            Put(RecordType::Null);
        }
    }

    void WriteClassInfo(Id id, const ClassInfo& info) {
        Put(info.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Put(id, info.name, static_cast<std::int32_t>(info.members.size()));
        for (const Member& member : info.members) Put(member.name);
        // Names, kinds and details each need a pass of their own, because TakeClassInfo reads them
        // in three blocks.
        for (const Member& member : info.members) Put(member.type.kind);
        for (const Member& member : info.members) PutTypeDetails(member.type);
        if (!info.isSystem) Put(libraryId_);
    }

    void WriteBody(Id id, const std::string& text) { Put(RecordType::String, id, text); }

    void WriteBody(Id id, const Instance& instance) {
        const ClassInfo& info = *instance.info;
        // Classes are told apart by name alone, so instances that share a name must share members.
        // After object 3 has described a class, object 5 writes its own id and then 3.
        const auto [described, first] = firstOfClass_.emplace(info.name, id);
        if (first) {
            WriteClassInfo(id, info);
        } else {
            Put(RecordType::ClassWithId, id, described->second);
        }
        for (std::size_t i = 0; i < info.members.size(); ++i) WriteValue(info.members[i].type, instance.values[i]);
    }

    void WriteBody(Id id, const Array& array) {
        const auto length = static_cast<std::int32_t>(array.values.size());
        if (array.itemType.kind == TypeKind::Primitive) {
            Put(RecordType::PrimitiveArray, id, length, array.itemType.primitive);
        } else if (array.itemType.kind == TypeKind::String) {
            Put(RecordType::StringArray, id, length);
        } else {
            Put(RecordType::Array, id, kSingleDimension, std::int32_t{1}, length, array.itemType.kind);
            PutTypeDetails(array.itemType);
        }
        for (const Value& value : array.values) WriteValue(array.itemType, value);
    }

    void WriteObject(Id id) {
        // Throws std::out_of_range when a reference leads to no object.
        std::visit([&](const auto& object) { WriteBody(id, object); }, graph_.objects.at(id));
    }

    const Graph& graph_;
    Id libraryId_;
    std::string out_;
    std::set<Id> met_;
    std::deque<Id> waiting_;
    std::map<std::string, Id> firstOfClass_;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteStream();
}

}  // namespace sf::nrbf
