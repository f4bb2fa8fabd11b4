#pragma once

namespace pelkora {

class CommandQueue;
class FileCalls;
class HelpViewer;
class MessageBoxes;
class Trash;
struct ProgramState;

// What the file operations and their dialogs use besides the controls.
struct FileOperationServices {
    ProgramState &state;
    MessageBoxes &messages;
    HelpViewer &help;
    FileCalls &files;
    Trash &trash;
    // The commands' order and their disk steps off the window's thread.
    CommandQueue &commands;
};

} // namespace pelkora
