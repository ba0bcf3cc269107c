// The application's entry object: from the splash to the display root. It needs a runtime with all
// its devices, and goes before that does.
#pragma once

#include "platform/core/Handle.h"

namespace platform {
class Image;
class Wiring;
} // namespace platform

namespace belote {

class DisplayRoot;

class Main {
public:
    /// Throws `AssetError` when the splash cannot be loaded.
    Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();

    /// The long-lived objects; null until start-up is over.
    [[nodiscard]] platform::Wiring* wiring() const;

private:
    void createRoot();
    void removeSplash();

    std::shared_ptr<platform::Image> _splash;
    std::shared_ptr<DisplayRoot> _root;
    platform::Handle _rootCreation;
};

} // namespace belote
