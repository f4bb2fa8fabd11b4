#pragma once

#include "platform/CommandRunner.h"

namespace pelkora {

// Splits a command line into words: blanks separate, double quotes and
// single quotes group (stored parameters cannot hold a double quote; each
// kind is plain text inside the other), nothing else is special.
ProgramArguments splitCommandLine(const QByteArray &commandLine);

// The words as a command line that splits back into them. A line of more
// than one word has its first and last words in double quotes, so that the
// editor name's tidy, which quotes a name holding a blank, leaves it as it
// is. Nothing when a word holds a double quote, which no line of the
// editor's can keep.
std::optional<QByteArray> joinCommandLine(const ProgramArguments &words);

// The arguments of a desktop entry's Exec value: double quotes group (with
// \", \`, \$ and \\ inside them), and the field codes (%f, %U, %i and the
// rest) are removed, an argument that was only field codes with them; %%
// is a percent sign.
ProgramArguments desktopExecArguments(const QByteArray &exec);

// Runs a command line with extra arguments that are never split.
std::optional<qint64> runCommandLine(CommandRunner &runner, const QByteArray &commandLine,
                                     const ProgramArguments &extraArguments,
                                     const QByteArray &workingDirectory);

} // namespace pelkora
