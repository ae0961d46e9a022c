#pragma once

#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/calc_messages.h"
#include "dovrane/calc/calc_results.h"
#include "dovrane/calc/run_calculation.h"

#include <QJsonObject>

// The records of one Dovrane run as JSON, each under its record's name.
QJsonObject DovraneCalcToJson(const dovrane::CalcInput& in, const dovrane::CalcResults& r,
                              const dovrane::CalcMessageSink& messages, const dovrane::CalcOutcome& outcome);

// The path ("Results.Moment[3]") of the first number that is not finite; empty when every number is.
QString FirstNonFiniteValue(const QJsonValue& value, const QString& path = {});
