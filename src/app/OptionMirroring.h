#pragma once

#include "app/OptionBindings.h"

#include <QObject>

namespace pelkora {

class Browser;
struct ProgramState;

// Keeps the places of each option equal and runs what its change sets
// going. An option with a main window box has it as the one the program
// reads; its menu item and Preferences box follow it. An option without
// one lives in its Preferences box, and the menu item shows it.
class OptionMirroring final : public QObject {
    Q_OBJECT
public:
    OptionMirroring(const OptionBindings &options, Browser &browser, ProgramState &state);

private:
    void connectThreePlaces(const BoundOption &option);
    void connectPreferencesAndMenu(const BoundOption &option);
    void mainBoxChanged(const BoundOption &option);
    void takeEffect(const BoundOption &option);
    void showCurrentFileAgain();

    Browser &browser_;
    ProgramState &state_;
};

} // namespace pelkora
