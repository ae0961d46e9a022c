#pragma once

#include "batch_arguments.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/temp_files.h"
#include "platform/settings/app_settings.h"

#include <QJsonObject>
#include <QString>

namespace dovrane {

inline constexpr char kBatchUsage[] =
    "使い方: dovrane-batch calc ファイル [--save-results 出力]\n"
    "        dovrane-batch report ファイル --pdf 出力 [--docx 出力] [--dump 出力]\n";

// A project opened and calculated as the program does it.
struct BatchRun {
    platform::AppSettings settings{kRegistryBase};
    platform::PrivateTempFolder temp;
    Project project{DataFilePassword(settings), QString(), temp};
    CalcMessageSink messages;
    CalcResults results;
    CalcMemory memory;
    CalcInput in;
    CalcOutcome outcome;
};

// Opens the file as the program does and checks it as 計算開始 does. Returns 0, or the exit code after
// printing why: 2 the file cannot be read as it is stored, 4 the input is refused.
int OpenAndCheck(const QString& file, BatchRun& run);

// The calculation of a checked project. Returns 0, or 4 after printing why the run failed: an error that
// stopped it, fatal messages, or a result that is no number.
int Calculate(BatchRun& run, QJsonObject& json);

}  // namespace dovrane
