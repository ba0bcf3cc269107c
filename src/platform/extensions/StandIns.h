// Local stand-ins for the native extensions, which let every service run without its network.
#pragma once

namespace platform {

/// Fills every slot of this run's `Extensions`. Call it before the application starts; the font
/// "Arial" must be registered by the time the first ad or prompt is made.
///
/// What the stand-ins show is on the native layer, under these names:
/// - "ad-banner";
/// - "ad-interstitial", with the button "ad-close";
/// - "rate-prompt", with "rate-now", "rate-later" and "rate-never";
/// - "social-login", with "login-accept", "login-fail" and "login-cancel";
/// - "social-dialog", with "dialog-send" and "dialog-cancel".
void installStandIns();

} // namespace platform
