/*
 * Changes JSON values and protocol messages at random while keeping most of their structure, so
 * that inputs get past the parsers. Both walks start at the root, pick a child at random and go
 * down until one spot is changed. Numbers come from numberNear, which favours small values and the
 * edges of ranges. Strings, and texts that do not parse as JSON, go to mutateBytes.
 */
#include "fuzz/targets/Mutator.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

namespace belote::fuzz {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using nlohmann::json;

/// Where the ranges of bids, scores and integers end.
constexpr std::int64_t EDGES[] = {80,        162,       470,       1000,       1'000'000,
                                  INT32_MAX, INT32_MIN, INT64_MAX, UINT32_MAX, INT64_MIN};
/// Seats, suits, ranks and phases are all below this.
constexpr int SMALL = 13;
/// Writing JSON recurses, so deeper texts are left to the mutation of bytes.
constexpr int MAX_DEPTH = 16;

} // namespace

// Gives an edge one time in five. Otherwise one time in four it flips one of the lowest eight
// bits, as from 80 to 82, and else it ignores the input and gives -1 to 3 or -1 to 11.
std::int64_t Mutator::numberNear(std::int64_t number) {
    if (oneIn(5)) {
        return *pick(EDGES);
    }
    // Half of the small numbers are seats or none.
    return oneIn(4) ? number ^ (1 << _random.below(8)) : _random.below(oneIn(2) ? 5 : SMALL) - 1;
}

json Mutator::anyValue() {
    const json values{nullptr, true, "", numberNear(0), 0.5, -1e300, json::array(), json::object()};
    return *pick(values);
}

// Erases, swaps or copies, each about a third of the time. The container must not be empty, since
// pick needs an element; both picks may give the same one.
void Mutator::rearrange(json& container) {
    const auto first = pick(container);
    const auto second = pick(container);
    if (oneIn(3)) {
        container.erase(first);
    } else if (oneIn(2)) {
        first->swap(*second);
    } else if (container.is_array()) {
        // The copy is made before the insertion, which may move the elements that the iterators
        // point to.
        container.insert(first, json(*second));
    } else {
        // An object gets the copy under a key from "0" to "12", which replaces the value of a key
        // already there.
        container[std::to_string(_random.below(SMALL))] = json(*second);
    }
}

void Mutator::mutateJson(json& value) {
    // A container is replaced less often than a leaf, because the walk passes through every
    // container above its goal and would otherwise often throw away whole branches.
    if (oneIn(value.is_structured() ? 40 : 6)) {
        value = anyValue();
    } else if (value.is_structured() && !value.empty()) {
        oneIn(8) ? rearrange(value) : mutateJson(*pick(value));
    } else if (value.is_number_integer()) {
        value = numberNear(value.get<std::int64_t>());
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = mutateBytes(value.get<std::string>());
    } else if (value.is_array()) {
        // Only an empty array gets here; the others were handled above.
        value.push_back(numberNear(0));
    } else {
        value = anyValue();
    }
}

void Mutator::mutateMessage(Message& message) {
    const auto& type = *message.GetDescriptor();
    const auto& access = *message.GetReflection();
    // Without fields there is nothing to choose from, and the random choice below needs at least
    // one.
    if (type.field_count() == 0) {
        return;
    }
    std::vector<const FieldDescriptor*> present;
    access.ListFields(message, &present);
    // Mostly a field that is set is changed; one time in five it is any field of the type, which
    // lets absent ones appear.
    const auto* field = present.empty() || oneIn(5) ? type.field(_random.below(type.field_count()))
                                                    : *pick(present);
    const bool isNumber = field->cpp_type() == FieldDescriptor::CPPTYPE_INT32;
    const auto number = static_cast<std::int32_t>(numberNear(0));
    if (oneIn(10)) {
        access.ClearField(&message, field);
    } else if (field->message_type() != nullptr && field->is_repeated()) {
        const int size = access.FieldSize(message, field);
        // A new element starts out empty and is then mutated itself.
        mutateMessage(size == 0 || oneIn(3)
                          ? *access.AddMessage(&message, field)
                          : *access.MutableRepeatedMessage(&message, field, _random.below(size)));
    } else if (field->message_type() != nullptr) {
        mutateMessage(*access.MutableMessage(&message, field));
    } else if (isNumber && field->is_repeated()) {
        access.AddInt32(&message, field, number);
    } else if (isNumber) {
        access.SetInt32(&message, field, number);
    } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_BOOL && !field->is_repeated()) {
        access.SetBool(&message, field, oneIn(2));
    }
}

std::string Mutator::mutateJsonText(std::string_view text, Mutator& mutator) {
    const auto isShallow = [](int depth, json::parse_event_t, json&) { return depth < MAX_DEPTH; };
    json value = json::parse(text, isShallow, /*allow_exceptions=*/false);
    if (value.is_discarded() || mutator.oneIn(10)) {
        return mutator.mutateBytes(text);
    }
    // At least one change is made, and after each there is one chance in three of another.
    do {
        mutator.mutateJson(value);
    } while (mutator.oneIn(3));
    // Byte changes can leave a string that is not valid UTF-8, on which dump would throw by
    // default; here the bad bytes are replaced.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace belote::fuzz
