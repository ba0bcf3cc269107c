/*
 * Demangles the name through the C++ ABI, whose malloc'd result is released with free.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A failed demangling gives null.
    return name ? name.get() : type.name();
}

} // namespace platform
