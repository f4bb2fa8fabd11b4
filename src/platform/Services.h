#pragma once

namespace pelkora {

class MessageBoxes;
class ShellLauncher;
class CommandRunner;
class HelpViewer;
class OwnerNames;
class Clock;
class ConfigFolder;
class Volumes;
class FileCalls;
class CurrentDirectory;
class FileReader;
class DirectoryReader;
class FolderWatch;
class Trash;

// The platform services the windows are built with: the Linux ones in the
// program, fakes in tests.
struct Services {
    MessageBoxes &messages;
    ShellLauncher &shell;
    CommandRunner &commands;
    HelpViewer &help;
    OwnerNames &owner;
    Clock &clock;
    ConfigFolder &config;
    Volumes &volumes;
    FileCalls &files;
    CurrentDirectory &currentDirectory;
    FileReader &fileReader;
    const DirectoryReader &directoryReader;
    FolderWatch &folderWatch;
    Trash &trash;
};

} // namespace pelkora
