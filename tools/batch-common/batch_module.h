#pragma once

// The commands of a batch tool that paint, or write through the libraries of the documents (PDF, Word,
// spreadsheets), live in a module beside the tool, loaded only when such a command runs: the commands
// without them then start without those libraries.

// The entry of a tool's module: runs the command argv[1] as the tool's main would, with the application
// object it creates itself (none may exist yet). Returns the exit code.
extern "C" __attribute__((visibility("default"))) int RunBatchModuleCommand(int argc, char** argv);

// Loads `fileName` from the folder of the running program (never from anywhere else) and hands the run to
// its entry. Prints why and returns 3 when the module is missing or cannot be loaded.
int RunBatchModule(const char* fileName, int argc, char** argv);
