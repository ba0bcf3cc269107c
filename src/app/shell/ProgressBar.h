// The loading bar.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace belote {

class ProgressBar : public platform::Sprite {
public:
    ProgressBar(int width, int height);

    [[nodiscard]] double ratio() const { return _bar->scaleX; }

    /// Kept between 0 and 1.
    void setRatio(double ratio);

private:
    std::shared_ptr<platform::Quad> _bar;
};

} // namespace belote
