#include "gallery/Gallery.h"

namespace belote {

Gallery::Gallery(platform::Capabilities device, std::filesystem::path folder)
    : _device(std::move(device)), _folder(std::move(folder)) {
    create_directories(_folder);
}

AppHarness& Gallery::launch(HarnessOptions options) {
    if (_app) {
        reportErrors("between pictures");
    }
    options.device = _device;
    return _app.emplace(std::move(options));
}

void Gallery::shoot(std::string_view name) {
    const auto file = _folder / fmt::format("{}.png", name);
    _app->screenshot(file);
    fmt::print("{}\n", file.string());
    reportErrors(name);
    for (const std::string& text : _app->textsOutsideScreen()) {
        reportFault(name, "text outside the screen: " + text);
    }
}

void Gallery::reportFault(std::string_view where, std::string_view fault) {
    fmt::print(stderr, "{}: {}\n", where, fault);
    ++_faults;
}

void Gallery::reportErrors(std::string_view where) {
    for (const std::string& error : std::exchange(_app->logged.errors, {})) {
        reportFault(where, error);
    }
}

} // namespace belote
