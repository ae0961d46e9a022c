/*
 * Handles the command line of a batch tool and its error output. RunBatchCommand picks the command
 * by its first argument and hands it the rest. ParseBatchOutputs turns such a list into a map from
 * option to path, and CheckBatchOutputs then compares those paths with the input and with each
 * other. Failures are reported on stderr, through PrintBatchError or as the usage text.
 */
#include "batch_arguments.h"

#include "platform/db/database.h"
#include "platform/files/paths.h"
#include "platform/vb/vb_error.h"

#include <cstdio>

void PrintBatchError(const QString& text)
{
    std::fputs(QString(text).replace(QLatin1Char('|'), QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

void PrepareBatchKey(int argc, char** argv, const QString& password)
{
    if (argc > 2)
        platform::Database::PrepareKey(QString::fromLocal8Bit(argv[2]), password);
}

bool ParseBatchOutputs(const QStringList& args, const QStringList& options, bool firstRequired, const char* usage,
                       QHash<QString, QString>& outputs)
{
    // A file plus whole option pairs makes an odd count: 1 or 3 arguments pass, 2 or 4 leave an
    // option without its value.
    bool ok = !args.isEmpty() && args.size() % 2 == 1;
    for (qsizetype i = 1; ok && i + 1 < args.size(); i += 2) {
        ok = options.contains(args[i]) && !outputs.contains(args[i]);
        // Stored even when the option was just refused, so the map counts only after a true
        // result.
        outputs.insert(args[i], args[i + 1]);
    }
    // An empty path counts as missing here. The option list must not be empty when firstRequired
    // is set.
    if (firstRequired && outputs.value(options.first()).isEmpty())
        ok = false;
    if (!ok)
        std::fputs(usage, stderr);
    return ok;
}

bool CheckBatchOutputs(const QString& input, const QHash<QString, QString>& outputs)
{
    const QStringList paths = outputs.values();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (platform::IsSameFile(paths[i], input)) {
            PrintBatchError(QStringLiteral("出力先 %1 は入力ファイルと同じです。").arg(paths[i]));
            return false;
        }
        // Looking back only at earlier paths compares each pair once.
        for (qsizetype j = 0; j < i; ++j) {
            if (platform::IsSameFile(paths[i], paths[j])) {
                PrintBatchError(QStringLiteral("出力先 %1 が重複しています。").arg(paths[i]));
                return false;
            }
        }
    }
    return true;
}

int RunBatchCommand(std::span<const BatchCommand> commands, const QStringList& args, const char* usage)
{
    for (const BatchCommand& command : commands) {
        if (args.isEmpty() || args[0] != QLatin1String(command.name))
            continue;
        try {
            return command.run(args.mid(1));
        } catch (const platform::VbError& e) {
            PrintBatchError(QStringLiteral("エラー %1: %2").arg(e.number()).arg(e.description()));
            return 3;
        }
    }
    std::fputs(usage, stderr);
    return 1;
}
