// The messages and enumerations of belote.proto, in the namespace `protocol`.
#pragma once

#include "protocol/Forward.h"
#include "protocol/belote.pb.h"
