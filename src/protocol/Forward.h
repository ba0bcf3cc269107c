// The protocol's short namespace and its types by name only, for headers that can do without the
// generated one, which is slow to compile. "protocol/Messages.h" has the definitions.
#pragma once

namespace com::tarvik::game::belote::protocol {

enum Announce : int;
enum BeloteVariant : int;
enum CardSuit : int;

class BeloteCommandDescriptor;
class Card;

} // namespace com::tarvik::game::belote::protocol

namespace protocol = com::tarvik::game::belote::protocol;
