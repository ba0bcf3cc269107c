/*
 * Turns JSON values into tagged MessagePack records and back, on top of a local store. Writing
 * goes through `packed`, where a callback fills a JSON value whose bytes are then appended to the
 * tag. Reading goes through `unpacked`, which checks the tag, decodes the rest and hands the value
 * to a callback. Plain and typed records differ only in the tag and the callback.
 */
#include "model/SharedObjectStore.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace belote {
namespace {

using nlohmann::json;

constexpr std::string_view PLAIN_TYPE;

/// A record is this line, then its value as MessagePack, which unlike JSON text holds any bytes.
std::string tagOf(std::string_view typeName) {
    return std::string(typeName) + '\n';
}

/// The library reads nested MessagePack by recursion: a damaged record must not fill the stack.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // NOLINTBEGIN(readability-identifier-naming): the library calls these by name.
    bool start_object(std::size_t size) {
        // Returning false stops the parse: the 33rd container inside one another is refused before
        // the base class builds it.
        return ++_depth <= MAX_DEPTH && json_sax_dom_parser::start_object(size);
    }

    bool start_array(std::size_t size) {
        return ++_depth <= MAX_DEPTH && json_sax_dom_parser::start_array(size);
    }

    bool end_object() {
        --_depth;
        return json_sax_dom_parser::end_object();
    }

    bool end_array() {
        --_depth;
        return json_sax_dom_parser::end_array();
    }
    // NOLINTEND(readability-identifier-naming)

private:
    static constexpr int MAX_DEPTH = 32;

    int _depth = 0;
};

json unpackValue(std::string_view bytes) {
    json value;
    ShallowBuilder builder(value);
    // Malformed bytes make the base builder throw by itself, so false here can only come from the
    // depth limit.
    if (!json::sax_parse(bytes, &builder, json::input_format_t::msgpack)) {
        throw std::runtime_error("it is nested too deeply");
    }
    return value;
}

} // namespace

int toInt(const json& field) {
    // As an int, 3000000000 would wrap to -1294967296, which differs from its double, so it
    // throws. 2.0 is refused as well, being stored as a floating-point number.
    if (!field.is_number_integer() || field.get<double>() != field.get<int>()) {
        throw std::range_error("a field is not a whole number in range");
    }
    return field.get<int>();
}

json SharedObjectStore::readObject(std::string_view name) const {
    json result;
    if (const auto record = _store.get(name)) {
        unpacked(*record, name, PLAIN_TYPE, [&result](json& value) { result = std::move(value); });
    }
    return result;
}

void SharedObjectStore::writeObject(std::string_view name, const json& value) {
    _store.set(name, packed(PLAIN_TYPE, [&value](json& stored) { stored = value; }));
}

void SharedObjectStore::removeObject(std::string_view name) {
    _store.set(name, std::nullopt);
    _store.flush();
}

void SharedObjectStore::unpacked(std::string_view record, std::string_view name,
                                 std::string_view typeName, const Access& take) {
    const auto tag = tagOf(typeName);
    // The tag ends in a newline, so a class name that merely begins another one does not match.
    if (!record.starts_with(tag)) {
        return;
    }
    try {
        auto value = unpackValue(record.substr(tag.size()));
        // The callback runs inside the `try`, so a conversion that throws, in `toInt` for
        // instance, also counts as damage.
        take(value);
    } catch (const std::exception& failure) {
        platform::log::error("The stored record {} is damaged: {}", name, failure.what());
    }
}

std::string SharedObjectStore::packed(std::string_view typeName, const Access& fill) {
    json value;
    fill(value);
    auto record = tagOf(typeName);
    json::to_msgpack(value, record);
    return record;
}

} // namespace belote
