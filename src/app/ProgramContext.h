#pragma once

#include "platform/Services.h"

namespace pelkora {

class Browser;
class MainWindow;
class PreferencesWindow;
struct ProgramState;

// What every subsystem is built with: the two lasting windows, the shared
// values, the browser and the platform services.
struct ProgramContext {
    MainWindow &main;
    PreferencesWindow &preferences;
    ProgramState &state;
    Browser &browser;
    Services services;
};

} // namespace pelkora
