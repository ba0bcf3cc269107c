// What kind of device this is, judged by its maker and its screen.
#pragma once

namespace belote {

struct DeviceInfo {
    /// Android phones and tablets are told apart only by `isTablet`.
    enum DeviceType {
        IPHONE_NON_RETINA = 1,
        IPHONE_RETINA = 2,
        IPHONE_5 = 3,
        IPAD_NON_RETINA = 4,
        IPAD_RETINA = 5,
        ANDROID_PHONE = 6,
        ANDROID_TABLET = 6,
    };

    [[nodiscard]] static DeviceType deviceType();
    [[nodiscard]] static bool isIOS();

    /// Everything that is not iOS counts as Android.
    [[nodiscard]] static bool isAndroid() { return !isIOS(); }

    /// Only ever an Android one.
    [[nodiscard]] static bool isTablet();
    [[nodiscard]] static bool isIpad();
    [[nodiscard]] static bool isIphone() { return isIOS() && !isIpad(); }
};

} // namespace belote
