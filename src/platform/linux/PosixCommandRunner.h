#pragma once

#include "platform/CommandRunner.h"

namespace pelkora {

// Starts each program in its own session through a short-lived intermediate
// process, so no zombie is left behind and nothing is waited for.
class PosixCommandRunner final : public CommandRunner {
public:
    std::optional<qint64> start(const ProgramArguments &arguments,
                                const QByteArray &workingDirectory) override;
};

} // namespace pelkora
