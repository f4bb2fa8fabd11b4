#pragma once

#include "app/ProgramContext.h"
#include "prefs/TitleComposer.h"

namespace pelkora {

// The once-a-second caption of the main window, and the record of where the
// window stands for the settings.
class TitleClock {
public:
    explicit TitleClock(ProgramContext context);

    // Composes the caption from the Title tab, greys the choices that cannot
    // take effect, shows it, and records the window's position.
    void tick();

    TitleOptions options() const;

    // Edges at or beyond this many twips are not recorded.
    static constexpr int kFarEdgeTwips = 45000;

private:
    void titleComposer();
    void recordPosition();

    ProgramContext context_;
};

} // namespace pelkora
