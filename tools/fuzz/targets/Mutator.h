// Small random changes to bytes, JSON values and protocol messages.
#pragma once

#include "platform/core/RandomSource.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace belote::fuzz {

class Mutator {
public:
    using ByteMutation = std::function<std::string(std::string_view)>;

    Mutator(std::uint64_t seed, ByteMutation byteMutation)
        : mutateBytes(std::move(byteMutation)), _random(seed) {}

    [[nodiscard]] bool oneIn(int odds) { return _random.below(odds) == 0; }

    /// Any element of a collection that is not empty.
    [[nodiscard]] auto pick(auto& items) {
        return std::next(std::begin(items), _random.below(static_cast<int>(std::size(items))));
    }

    /// Changes one value somewhere inside.
    void mutateJson(nlohmann::json& value);
    void mutateMessage(google::protobuf::Message& message);

    /// Changes a value or two of a JSON text, and the bytes of any other.
    [[nodiscard]] static std::string mutateJsonText(std::string_view text, Mutator& mutator);

    /// The fuzzing engine's own mutation, which knows nothing of formats.
    const ByteMutation mutateBytes;

private:
    [[nodiscard]] std::int64_t numberNear(std::int64_t number);
    [[nodiscard]] nlohmann::json anyValue();
    void rearrange(nlohmann::json& container);

    platform::RandomSource _random;
};

} // namespace belote::fuzz
