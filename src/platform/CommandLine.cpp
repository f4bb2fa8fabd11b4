/*
 * Turns command lines into argument lists and back, and starts them. The splitter and the joiner
 * are a pair: what the joiner writes, the splitter reads back as the same words. Exec values of
 * desktop entries have a parser of their own, which knows backslash escapes and field codes and
 * takes single quotes as plain text. Extra arguments join the list only after the line is split,
 * so a file name holding a blank stays one argument.
 */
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
            // A closing quote does not end the word: a"b c"d is the one word ab cd.
            quote = 0;
        } else if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
            // Set at the quote itself, so that "" gives an empty word instead of nothing.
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
    // A quote left open runs to the end of the line, and its text still counts as a word.
    if (inWord)
        words.push_back(word);
    return words;
}

std::optional<QByteArray> joinCommandLine(const ProgramArguments &words)
{
    QByteArray line;
    for (size_t i = 0; i < words.size(); ++i) {
        const QByteArray &word = words[i];
        if (word.contains('"'))
            return std::nullopt;
        const bool outer = words.size() > 1 && (i == 0 || i + 1 == words.size());
        // An empty word needs quotes or it would vanish when split, and a bare single quote would
        // open a quoted run.
        const bool plain = !word.isEmpty() && !word.contains(' ') && !word.contains('\t') && !word.contains('\'');
        if (i > 0)
            line.append(' ');
        line.append(outer || !plain ? '"' + word + '"' : word);
    }
    return line;
}

namespace {

// Removes the field codes of one argument; false when it held one and
// nothing else.
bool removeFieldCodes(QByteArray &argument)
{
    QByteArray kept;
    bool hadCode = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        // A percent sign at the very end has no code after it and stays as text.
        if (argument[i] != '%' || i + 1 == argument.size()) {
            kept.append(argument[i]);
            continue;
        }
        const char code = argument[++i];
        if (code == '%')
            kept.append('%');
        else
            hadCode = true;
    }
    argument = kept;
    // "%f" alone gives false, "--file=%f" leaves "--file=", and an argument that was empty from
    // the start is kept.
    return !(hadCode && kept.isEmpty());
}

} // namespace

ProgramArguments desktopExecArguments(const QByteArray &exec)
{
    ProgramArguments arguments;
    QByteArray argument;
    bool inArgument = false;
    bool quoted = false;
    const auto finish = [&] {
        // Codes are removed after the quotes are gone, so a code inside quotes goes too.
        if (inArgument && removeFieldCodes(argument))
            arguments.push_back(argument);
        argument.clear();
        inArgument = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted && c == '\\' && i + 1 < exec.size() && QByteArray("\"`$\\").contains(exec[i + 1])) {
            argument.append(exec[++i]);
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            finish();
        } else {
            argument.append(c);
            inArgument = true;
        }
    }
    finish();
    return arguments;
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
