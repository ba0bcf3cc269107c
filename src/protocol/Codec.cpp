/*
 * Wraps protobuf's partial serializing and parsing, which do not insist on required fields, with
 * stricter and looser rules of its own. Encoding fills absent required numbers in a copy before
 * writing. Decoding first walks the raw bytes against the message's descriptor, then lets the
 * library parse them. The `take` functions share one convention: they shorten the view they are
 * given, so the next call starts where the last one stopped.
 */
#include "protocol/Codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>

#include <array>
#include <bitset>
#include <memory>

namespace com::tarvik::game::belote::protocol {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

enum WireType { VARINT = 0, FIXED_64 = 1, LENGTH_DELIMITED = 2, FIXED_32 = 5 };

// A field's key is its number shifted left by these bits, plus the wire type: 26 is 3 * 8 + 2,
// field 3, length-delimited.
constexpr int WIRE_TYPE_BITS = 3;
constexpr int MAX_VARINT_BYTES = 10;
/// More than any message of the schema declares.
constexpr std::size_t MAX_FIELDS = 64;

[[noreturn]] void failFormat(const std::string& reason) {
    throw CodecError("Bad data format: " + reason);
}

std::string nameOf(const FieldDescriptor& field) {
    return field.containing_type()->name() + "." + field.name();
}

/// Takes a varint off the front of the bytes.
std::uint64_t takeVarint(std::string_view& bytes) {
    // The window is at most ten bytes, the longest a 64-bit varint can be, so the size fits an int
    // however long the input is. Empty input fails as a varint that does not end.
    CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           static_cast<int>(std::min<std::size_t>(bytes.size(), MAX_VARINT_BYTES)));
    std::uint64_t value = 0;
    if (!input.ReadVarint64(&value)) {
        failFormat("a varint does not end.");
    }
    // The position is the number of bytes read: for AC 02, the value 300, two bytes are dropped.
    bytes.remove_prefix(input.CurrentPosition());
    return value;
}

std::string_view takeBytes(std::string_view& bytes, std::uint64_t count) {
    // Must come before `remove_prefix`, whose behaviour is undefined for a count beyond the size.
    if (count > bytes.size()) {
        failFormat("a value runs past the end of its message.");
    }
    const auto taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// Takes a field's value off the front of the bytes; gives its content if it is length-delimited.
std::string_view takeValue(std::string_view& bytes, std::uint64_t key) {
    switch (key % (1 << WIRE_TYPE_BITS)) {
    case VARINT: takeVarint(bytes); return {};
    case FIXED_64: takeBytes(bytes, sizeof(std::uint64_t)); return {};
    case FIXED_32: takeBytes(bytes, sizeof(std::uint32_t)); return {};
    // The inner call runs first and shortens the same view, so the outer one starts at the
    // content, just past the length.
    case LENGTH_DELIMITED: return takeBytes(bytes, takeVarint(bytes));
    default: failFormat("unsupported wire type.");
    }
}

/// Refuses what the library would let through: groups, and a singular field met twice.
void checkFields(std::string_view bytes, const Descriptor& type) {
    std::bitset<MAX_FIELDS> seen;
    while (!bytes.empty()) {
        const auto key = takeVarint(bytes);
        const auto content = takeValue(bytes, key);
        const auto* field = type.FindFieldByNumber(static_cast<int>(key >> WIRE_TYPE_BITS));
        // A field unknown to the schema is passed over, but its value has already been taken, so
        // it must still be well formed.
        if (field == nullptr) {
            continue;
        }
        // `seen` is indexed by the field's place in its message, not by its number, so large field
        // numbers need no room. A message with more than `MAX_FIELDS` fields would make the bitset
        // throw `std::out_of_range`.
        if (!field->is_repeated() && seen.test(field->index())) {
            failFormat(nameOf(*field) + " cannot be set twice.");
        }
        seen.set(field->index());
        // Each embedded message gets its own `seen`, so items of a repeated field may set the same
        // fields. If the value was not length-delimited, the content is empty and the call returns
        // at once.
        if (const auto* embedded = field->message_type()) {
            checkFields(content, *embedded);
        }
    }
}

// Fills only 32-bit integers and booleans. Other types, enumerations and embedded messages among
// them, end in the error.
void setToZero(Message& message, const FieldDescriptor& field) {
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        message.GetReflection()->SetInt32(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        message.GetReflection()->SetBool(&message, &field, false);
        break;
    default: throw CodecError("The required field " + nameOf(field) + " is absent.");
    }
}

void completeRequiredFields(Message& message) {
    const auto& type = *message.GetDescriptor();
    const auto& access = *message.GetReflection();
    for (int index = 0; index < type.field_count(); ++index) {
        const auto* field = type.field(index);
        // An absent required message ends in the error here, so the descent below meets only
        // messages that are present.
        if (field->is_required() && !access.HasField(message, field)) {
            setToZero(message, *field);
        }
        if (field->message_type() == nullptr) {
            continue;
        }
        if (field->is_repeated()) {
            for (int item = 0; item < access.FieldSize(message, field); ++item) {
                completeRequiredFields(*access.MutableRepeatedMessage(&message, field, item));
            }
        } else if (access.HasField(message, field)) {
            // `MutableMessage` would create an absent message, hence the `HasField` test: an
            // optional message that was never set must stay unset.
            completeRequiredFields(*access.MutableMessage(&message, field));
        }
    }
}

} // namespace

std::string encode(const Message& message) {
    if (message.IsInitialized()) {
        return message.SerializePartialAsString();
    }
    // The zeros go into a copy of the same dynamic type, as the caller's message is const;
    // complete messages skip that cost.
    const std::unique_ptr<Message> completed(message.New());
    completed->CopyFrom(message);
    completeRequiredFields(*completed);
    return completed->SerializePartialAsString();
}

std::string encodeDelimited(const Message& message) {
    std::string bytes = encode(message);
    std::array<std::uint8_t, MAX_VARINT_BYTES> length{};
    auto* lengthEnd = CodedOutputStream::WriteVarint64ToArray(bytes.size(), length.data());
    bytes.insert(bytes.begin(), length.data(), lengthEnd);
    return bytes;
}

void decode(std::string_view bytes, Message& message) {
    // Runs before the parse, so a message refused here keeps its old content. The library's parse
    // clears it first, so a failure there does not.
    checkFields(bytes, *message.GetDescriptor());
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        failFormat("the bytes are no " + message.GetDescriptor()->name() + ".");
    }
}

void decodeDelimited(std::string_view bytes, Message& message) {
    // The view is a copy, so the caller's own view does not advance past the message.
    decode(takeBytes(bytes, takeVarint(bytes)), message);
}

} // namespace com::tarvik::game::belote::protocol
