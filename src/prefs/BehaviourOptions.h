#pragma once

#include "app/ProgramContext.h"
#include "ui/OptionPlaces.h"

#include <QObject>

namespace pelkora {

// Confirm Deletions and Minimise on Launch in their three places, and the
// "Save Settings on Exit" pair of menu item and Preferences check box.
class BehaviourOptions final : public QObject {
    Q_OBJECT
public:
    explicit BehaviourOptions(ProgramContext context);

private:
    void menuClicked(const OptionPlaces &option);
    void mainBoxChanged(const OptionPlaces &option);
    void preferencesBoxChanged(const OptionPlaces &option);

    ProgramContext context_;
};

} // namespace pelkora
