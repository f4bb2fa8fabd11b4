#pragma once

#include <QString>

namespace pelkora {

// The five File Display Options, as their check boxes show them.
struct FileDisplayOptions {
    bool exclusive = false;
    bool readOnly = false;
    bool archive = false;
    bool system = false;
    bool hidden = false;
};

// The options a subsystem reads and never sets. The windows' controls hold
// them; this reads the controls, so there is no second copy to keep equal.
class Options {
public:
    virtual ~Options() = default;
    virtual bool multipleSelection() const = 0;
    virtual bool highBitFilter() const = 0;
    virtual bool confirmDeletions() const = 0;
    // Delete moves files to the Trash instead of removing them.
    virtual bool moveToTrash() const = 0;
    virtual bool minimiseOnLaunch() const = 0;
    virtual bool displayExecutableFiles() const = 0;
    virtual FileDisplayOptions fileDisplay() const = 0;
    virtual QString fileEditor() const = 0;
    virtual QString fileTypes() const = 0;
};

} // namespace pelkora
