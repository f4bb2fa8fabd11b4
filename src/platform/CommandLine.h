#pragma once

#include "platform/CommandRunner.h"

namespace pelkora {

// Splits a command line into words: blanks separate, double quotes group,
// nothing else is special.
ProgramArguments splitCommandLine(const QByteArray &commandLine);

// Runs a command line with extra arguments that are never split.
std::optional<qint64> runCommandLine(CommandRunner &runner, const QByteArray &commandLine,
                                     const ProgramArguments &extraArguments,
                                     const QByteArray &workingDirectory);

} // namespace pelkora
