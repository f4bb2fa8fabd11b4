#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace pelkora {

using ProgramArguments = std::vector<QByteArray>;

// Starts programs without a shell and without waiting for them.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // arguments[0] is the program, found on PATH unless it holds a "/".
    // Gives the started process's id, or nothing when it could not start.
    virtual std::optional<qint64> start(const ProgramArguments &arguments,
                                        const QByteArray &workingDirectory) = 0;
};

} // namespace pelkora
