/*
 * Judges the device by its maker's name and its screen, read from the current runtime's
 * capabilities at each call, so a runtime must exist.
 */
#include "app/shell/DeviceInfo.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace belote {
namespace {

constexpr double MIN_DIAGONAL_INCHES_FOR_ANDROID_TABLET = 6;
constexpr int MIN_DPI = 160;

struct IosModel {
    int maxLongestSide;
    DeviceInfo::DeviceType type;
};

// The sizes must ascend, because the first that is large enough wins. A longest side of 1136
// passes over 1024 and gives `IPHONE_5`; 2048 fits none and becomes `IPAD_RETINA`.
constexpr std::array<IosModel, 4> IOS_MODELS{{
    {480, DeviceInfo::IPHONE_NON_RETINA},
    {960, DeviceInfo::IPHONE_RETINA},
    {1024, DeviceInfo::IPAD_NON_RETINA},
    {1136, DeviceInfo::IPHONE_5},
}};

const platform::Capabilities& device() {
    return platform::Runtime::current().options.capabilities;
}

} // namespace

DeviceInfo::DeviceType DeviceInfo::deviceType() {
    if (isAndroid()) {
        return ANDROID_PHONE;
    }
    for (const IosModel& model : IOS_MODELS) {
        if (std::max(device().screenWidth, device().screenHeight) <= model.maxLongestSide) {
            return model.type;
        }
    }
    return IPAD_RETINA;
}

bool DeviceInfo::isIOS() {
    return device().manufacturer.find("iOS") != std::string::npos;
}

bool DeviceInfo::isTablet() {
    // The lower bound on the density also rules out a division by zero. At 320 dpi, 720x1280
    // measures about 4.6 inches, a phone; at 160 dpi, 800x1280 measures about 9.4, a tablet.
    const double inches = std::hypot(device().screenWidth, device().screenHeight) /
                          std::max(device().screenDpi, MIN_DPI);
    return isAndroid() && inches >= MIN_DIAGONAL_INCHES_FOR_ANDROID_TABLET;
}

bool DeviceInfo::isIpad() {
    return deviceType() == IPAD_NON_RETINA || deviceType() == IPAD_RETINA;
}

} // namespace belote
