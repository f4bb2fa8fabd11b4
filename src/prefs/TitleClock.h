#pragma once

#include "prefs/TitleComposer.h"

class QWidget;

namespace pelkora {

class Clock;
class PreferencesWindow;
struct ProgramState;

// The once-a-second caption of the main window, and the record of where the
// window stands for the settings.
class TitleClock {
public:
    struct Parts {
        PreferencesWindow &preferences;  // its Title tab
        QWidget &mainWindow;
        ProgramState &state;
        const Clock &clock;
    };

    explicit TitleClock(Parts parts) : parts_(parts) {}

    // Composes the caption from the Title tab, greys the choices that cannot
    // take effect, shows it, and records the window's position.
    void tick();

    TitleOptions options() const;

    // Edges at or beyond this many twips are not recorded.
    static constexpr int kFarEdgeTwips = 45000;

private:
    void titleComposer();
    void recordPosition();

    Parts parts_;
};

} // namespace pelkora
