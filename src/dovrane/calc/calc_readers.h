#pragma once

#include "dovrane/calc/calc_input.h"
#include "dovrane/data/option_settings.h"
#include "dovrane/data/records.h"

#include <functional>

namespace platform {
class Database;
}

namespace dovrane {

enum class QuestionAnswer { Yes, No, Cancel };
// Shows a Yes/No/Cancel question ("|" breaks lines) and returns the answer.
using CalcQuestion = std::function<QuestionAnswer(const QString& text)>;

// The calculation input from the eight input tables and the member database. A stored minimum embedment
// that differs from the standard one is asked about (Cancel raises 1300). Unusable member choices raise
// kErrCalcStopped with their message; other database failures raise their own numbers.
CalcInput ReadCalcInput(const InputTables& tables, platform::Database& members, const OptionSettings& options,
                        const CalcQuestion& ask);

// The hole span of the auger diameter from SMW削孔径 and the core spacing (× 2 every other hole).
double GetSmwCoreSpacing(platform::Database& members, double diameter, std::int16_t placement, double& holeSpan);
std::vector<InsertableCore> LoadInsertableCores(platform::Database& members, double diameter, std::int16_t groundKind,
                                                std::int16_t insertion);

}  // namespace dovrane
