// The readable name of a class, for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

[[nodiscard]] std::string typeName(const std::type_info& type);

} // namespace platform
