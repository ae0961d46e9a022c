/*
 * Gives a run 1-based, range-checked access to its layers, struts and stage results, and the
 * common exit that ends it after a fatal message.
 */
#include "dovrane/calc/calc_run.h"

#include "platform/vb/vb_error.h"

namespace dovrane {
namespace {

template <typename Vector>
auto& At(Vector& items, int oneBased)
{
    if (oneBased < 1 || oneBased > static_cast<int>(items.size())) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return items[static_cast<std::size_t>(oneBased - 1)];
}

}  // namespace

void StopRun(CalcMessageSink& messages, const QString& text)
{
    // The message is added before the throw because kErrCalcStopped tells the catcher that the
    // list already holds the reason.
    messages.AddCalcMessage(text, kMsgFatal);
    throw platform::VbError(kErrCalcStopped, text);
}

const SoilLayer& CalcRun::Layer(int n) const
{
    return At(in.SoilLayers, n);
}

const StrutLevel& CalcRun::Strut(int level) const
{
    return At(in.StrutLevels, level);
}

StageResult& CalcRun::Stage(int stage)
{
    return At(r.Stages, stage);
}

}  // namespace dovrane
