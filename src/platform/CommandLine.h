#pragma once

#include "platform/CommandRunner.h"

namespace pelkora {

// Splits a command line into words: blanks separate, double quotes and
// single quotes group (stored parameters cannot hold a double quote; each
// kind is plain text inside the other), nothing else is special.
ProgramArguments splitCommandLine(const QByteArray &commandLine);

// Runs a command line with extra arguments that are never split.
std::optional<qint64> runCommandLine(CommandRunner &runner, const QByteArray &commandLine,
                                     const ProgramArguments &extraArguments,
                                     const QByteArray &workingDirectory);

} // namespace pelkora
