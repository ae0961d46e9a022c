#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <span>

// Prints a message on the error output, one line per "|".
void PrintBatchError(const QString& text);

// Reads "FILE --option OUT ..." where each option is one of `options`, given at most once, the first one
// required when `firstRequired`. Prints `usage` and returns false on anything else.
bool ParseBatchOutputs(const QStringList& args, const QStringList& options, bool firstRequired, const char* usage,
                       QHash<QString, QString>& outputs);

// An output never replaces the project, nor another output of the same run, by any name or link. Prints why
// and returns false.
bool CheckBatchOutputs(const QString& input, const QHash<QString, QString>& outputs);

// Starts deriving the key of the data file a command names (argv[2]) while the run gets ready: it takes the
// longest part of opening it. A module derives with its own copy of the database library: it starts its
// own derivation.
void PrepareBatchKey(int argc, char** argv, const QString& password);

// A command of a batch tool: its name on the command line and what runs it with the arguments after it.
struct BatchCommand {
    const char* name;
    int (*run)(const QStringList&);
};

// Runs the command named by args[0] and returns its exit code; an error that stops it is printed and gives 3.
// Prints `usage` and returns 1 when no command has that name.
int RunBatchCommand(std::span<const BatchCommand> commands, const QStringList& args, const char* usage);
