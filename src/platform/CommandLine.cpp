#include "platform/CommandLine.h"

namespace pelkora {

ProgramArguments splitCommandLine(const QByteArray &commandLine)
{
    ProgramArguments words;
    QByteArray word;
    bool inWord = false;
    char quote = 0;  // the quote that opened the quoted run, 0 outside one
    for (char c : commandLine) {
        if (quote != 0 && c == quote) {
            quote = 0;
        } else if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && quote == 0) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

std::optional<qint64> runCommandLine(CommandRunner &runner, const QByteArray &commandLine,
                                     const ProgramArguments &extraArguments,
                                     const QByteArray &workingDirectory)
{
    ProgramArguments arguments = splitCommandLine(commandLine);
    if (arguments.empty())
        return std::nullopt;
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    return runner.start(arguments, workingDirectory);
}

} // namespace pelkora
