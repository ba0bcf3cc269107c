// Messages to bytes and back, by the rules in which the protocol departs from protobuf's library.
#pragma once

#include "protocol/Forward.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace com::tarvik::game::belote::protocol {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A required number that was never set is written as 0; a required text or message that is
/// absent is a `CodecError`.
[[nodiscard]] std::string encode(const google::protobuf::Message& message);

/// The encoding, after a varint of its length.
[[nodiscard]] std::string encodeDelimited(const google::protobuf::Message& message);

/// Replaces the message's content. Malformed bytes and a singular field met twice are a
/// `CodecError`; a required field that is missing is none.
void decode(std::string_view bytes, google::protobuf::Message& message);

/// Decodes what `encodeDelimited` wrote, and leaves the bytes after it unread.
void decodeDelimited(std::string_view bytes, google::protobuf::Message& message);

} // namespace com::tarvik::game::belote::protocol
