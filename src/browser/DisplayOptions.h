#pragma once

#include "app/ProgramContext.h"
#include "ui/OptionPlaces.h"

#include <QObject>

#include <array>

namespace pelkora {

// The nine display options and the handlers that keep their places equal:
// the five file display options, high-bit filter, executables, word wrap and
// multiple selection.
class DisplayOptions final : public QObject {
    Q_OBJECT
public:
    explicit DisplayOptions(ProgramContext context);

private:
    void mainFileDisplayChanged(const OptionPlaces &option);
    void mainPreviewOptionChanged(const OptionPlaces &option);
    void preferencesBoxChanged(const OptionPlaces &option);
    void menuChosen(const OptionPlaces &option, bool fileDisplay);
    void wordWrapChanged();
    void showCurrentFileAgain();

    ProgramContext context_;
    std::array<OptionPlaces, 5> fileDisplay_;
    OptionPlaces highBitFilter_;
    OptionPlaces executable_;
};

} // namespace pelkora
