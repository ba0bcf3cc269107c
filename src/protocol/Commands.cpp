/*
 * Packs an envelope into a frame and unpacks it again with the length-delimited codec; bytes that
 * do not decode raise a `CodecError`.
 */
#include "protocol/Commands.h"

#include "protocol/Codec.h"
#include "protocol/Messages.h"

namespace com::tarvik::game::belote::protocol {

ResponseFrame writeFrame(const BeloteCommandDescriptor& envelope) {
    return {encodeDelimited(envelope)};
}

BeloteCommandDescriptor readFrame(const ResponseFrame& frame) {
    BeloteCommandDescriptor envelope;
    decodeDelimited(frame.cmdData, envelope);
    return envelope;
}

} // namespace com::tarvik::game::belote::protocol
