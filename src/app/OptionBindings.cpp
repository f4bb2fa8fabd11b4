/*
 * Builds the one table that ties an option's storage key, where it has one, to the boxes, menu
 * items, groups or text fields that show it, along with the effect of a change and a turn for
 * Cancel. The constructor fills the table once from the controls of both windows, and its row
 * order serves loading and saving. cancelOrder() derives a second order from the turns, so the two
 * can differ freely. The bindings refer to controls of the windows, so both must outlive their
 * use.
 */
#include "app/OptionBindings.h"

#include "app/MainWindow.h"
#include "prefs/PreferencesWindow.h"

#include <algorithm>

namespace pelkora {

OptionBindings::OptionBindings(MainWindow &m, PreferencesWindow &p)
{
    using enum OptionEffect;
    // QLatin1String keeps a pointer and a length without copying, so a name passed here has to
    // outlive it; the literals and the static key constants do.
    const auto key = [](const char *name) { return QLatin1String(name); };
    const auto &display = m.chkFileDisplayOptions;
    // The last number of a row is its turn at Cancel, apart from the row's place: File Deletion
    // stands first but has turn 1, after High Bit Filter with turn 0. The turns 0 to 24 are each
    // used once; a new row needs an unused one, or -1 to be left alone by Cancel.
    options_ = {
        {{.key = key("File Deletion"), .main = m.chkDeletions, .menu = m.mnuConfirmDeletions,
          .preferences = p.chkConfirmDeletionsTab}, None, 1},
        {{.key = key("High Bit Filter"), .main = m.chkHighBitFilter, .menu = m.mnuHighBitFilter,
          .preferences = p.chkHighBitFilterTab}, ShownFile, 0},
        {{.key = key("Display Executable"), .main = m.chkExecutable, .menu = m.mnuDisplayExecutableFiles,
          .preferences = p.chkDisplayExecutableFilesTab}, ShownFile, 4},
        {{.key = key("Launch Minimise"), .main = m.chkMinimise, .menu = m.mnuMinimiseOnLaunch,
          .preferences = p.chkMinimiseOnLaunchTab}, None, 3},
        {{.key = key("Exclusive Display"), .main = display[0], .menu = m.mnuExclusiveDisplay,
          .preferences = p.chkExclusiveDisplayTab}, FileList, 8},
        {{.key = key("Read Only Files"), .main = display[1], .menu = m.mnuReadOnlyfiles,
          .preferences = p.chkReadOnlyFilesTab}, FileList, 9},
        {{.key = key("Archive Files"), .main = display[2], .menu = m.mnuArchiveFiles,
          .preferences = p.chkArchiveFilesTab}, FileList, 10},
        {{.key = key("System Files"), .main = display[3], .menu = m.mnuSystemFiles,
          .preferences = p.chkSystemFilesTab}, FileList, 11},
        {{.key = key("Hidden Files"), .main = display[4], .menu = m.mnuHiddenFiles,
          .preferences = p.chkHiddenFilesTab}, FileList, 12},
        // The View menu's layout; its marks belong to the layouts.
        {{.key = key(kScreenSize)}, None, -1},
        {{.key = key("Pelkora"), .preferences = p.chkDisplayTitleTab}, None, 14},
        {{.key = key("Display Date"), .preferences = p.chkTitleDate}, None, 15},
        {{.key = key("Display Time"), .preferences = p.chkTitleTime}, None, 16},
        {{.key = key("Title Day Date"), .group = p.optTitleDay}, None, 17},
        {{.key = key("Title Month"), .group = p.optTitleMonth}, None, 18},
        {{.key = key("Title Year"), .group = p.optTitleYear}, None, 19},
        {{.key = key("Title WeekDay"), .group = p.optTitleWeekDay}, None, 20},
        {{.key = key("Title Date Format"), .group = p.optTitleDateFormat}, None, 21},
        {{.key = key("Title Time Format"), .group = p.optTitleTimeFormat}, None, 22},
        {{.key = key("Title Display"), .group = p.optTitleDisplay}, None, 23},
        {{.key = key("Display WordWrap"), .menu = m.mnuWordWrap, .preferences = p.chkWordWrap}, WordWrap, 5},
        {{.key = key("Editor File"), .text = p.txtFileEditor}, None, 7},
        {{.key = key("Multiple Selection"), .menu = m.mnuMultiSelect, .preferences = p.chkMultiSelect},
         FileListKind, 6},
        {{.key = key(kFileTypes), .text = p.txtFileTypes}, None, 13},
        {{.key = key(kWindowPlace)}, None, -1},
        // The desktop's options, after every key the program has always stored.
        {{.key = key("Move to Trash"), .preferences = p.chkMoveToTrash}, None, 24},
        // Not stored: it decides whether the others are.
        {{.menu = m.mnuSaveSettings, .preferences = p.chkSaveSettings}, None, 2},
    };
}

std::vector<OptionBinding> OptionBindings::cancelOrder() const
{
    // Pointers into options_ spare copying whole rows while sorting; they hold because nothing
    // changes options_ here.
    std::vector<const BoundOption *> restored;
    for (const BoundOption &option : options_) {
        if (option.cancelTurn >= 0)
            restored.push_back(&option);
    }
    // The projection reads cancelTurn through each pointer. Equal turns would come out in no fixed
    // order, as this sort is not stable.
    std::ranges::sort(restored, {}, &BoundOption::cancelTurn);
    std::vector<OptionBinding> bindings;
    for (const BoundOption *option : restored)
        bindings.push_back(option->binding);
    return bindings;
}

} // namespace pelkora
