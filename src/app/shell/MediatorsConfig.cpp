#include "app/shell/MediatorsConfig.h"

namespace belote {

void MediatorsConfig::addBeans([[maybe_unused]] platform::Wiring& wiring) {}

} // namespace belote
