// Buttons with a second skin for their selected state.
#pragma once

#include "platform/display/Button.h"

namespace platform {

/// Selected by its owner only.
class SkinnedButton : public Button {
public:
    SkinnedButton(TexturePtr skin, TexturePtr selectedSkin)
        : Button(skin), _skin(std::move(skin)), _selectedSkin(std::move(selectedSkin)) {}

    [[nodiscard]] bool isSelected() const { return _selected; }

    void setSelected(bool selected) {
        _selected = selected;
        setUpState(selected ? _selectedSkin : _skin);
    }

private:
    TexturePtr _skin;
    TexturePtr _selectedSkin;
    bool _selected = false;
};

/// Flips its own state after the listeners of its tap have run: a listener that deselects a whole
/// group leaves the tapped button as the only one selected.
class ToggleButton : public SkinnedButton {
public:
    using SkinnedButton::SkinnedButton;

private:
    void afterTriggered() override { setSelected(!isSelected()); }
};

} // namespace platform
