#include "platform/wiring/Wiring.h"

#include "platform/core/TypeName.h"

#include <stdexcept>

namespace platform {

Wiring::Wiring() {
    add<EventBus>();
}

Wiring::~Wiring() = default;

void Wiring::build() {
    const auto beans = std::exchange(_unwired, {});
    for (Bean* bean : beans) {
        bean->wire(*this);
    }
    for (Bean* bean : beans) {
        bean->postConstruct();
    }
    _complete = true;
}

void Wiring::failMissing(const std::type_info& type) {
    throw std::logic_error("No object of the class " + typeName(type) + " is registered");
}

} // namespace platform
