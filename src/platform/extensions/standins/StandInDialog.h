// The one look of the stand-ins: a plain dialog over everything, which takes touches and keys.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

class StandInDialog {
public:
    struct Choice {
        std::string name;
        std::string label;
        /// Runs once the dialog has closed.
        std::function<void()> action;
    };

    struct Content {
        std::string name;
        std::string title;
        std::string message;
        /// The first is highlighted.
        std::vector<Choice> choices;
        /// Runs when the back key has closed the dialog.
        std::function<void()> onBack;
        /// Hides the application instead of dimming it.
        bool opaque = false;
    };

    static constexpr Color NIGHT = 0x263238;

    [[nodiscard]] static TextFormat textFormat(double size, Color color, bool bold = false) {
        return {"Arial", size, color, bold};
    }

    StandInDialog() = default;
    StandInDialog(const StandInDialog&) = delete;
    StandInDialog& operator=(const StandInDialog&) = delete;
    ~StandInDialog() { close(); }

    /// Takes the place of what the dialog showed.
    void open(const Content& content);
    void close();
    [[nodiscard]] bool isOpen() const { return _view != nullptr; }

private:
    [[nodiscard]] std::shared_ptr<Sprite> buildPanel(const Content& content);
    [[nodiscard]] std::function<void()> closingThen(std::function<void()> action);

    std::shared_ptr<Sprite> _view;
    std::vector<Handle> _listeners;
};

} // namespace platform
