/*
 * Derives what the wall window shows and its default values from the method, wall kind and
 * standard codes, and words two checks on its inputs. Each function works from its arguments
 * alone, and an empty message means nothing to report.
 */
#include "dovrane/check/wall_rules.h"

namespace dovrane {

WallLayout LayoutForWall(int method, int kind, int standard, bool smallScale, bool oldUnits)
{
    WallLayout l;
    const bool braced = method != 2;
    if (braced)
        l.groundFrame = standard == 1 ? 0 : standard == 4 ? 2 : 1;
    // Old units shift the index by 3: standard 4 gives 2, or 5 in old units.
    l.referenceBox = (standard == 2 || standard == 3 || standard == 5 ? 1 : standard == 4 ? 2 : 0) + (oldUnits ? 3 : 0);
    l.sheetPile = kind == 1;
    l.soldierPile = kind == 2;
    l.smw = kind == 3;
    l.widthFactors = !(kind == 2 && standard == 2);
    l.lagShear = kind == 2 && standard == 2;
    l.stressFrame = kind == 1 ? (braced ? 0 : 1) : -1;
    l.displacementFrame = braced ? 0 : 1;
    l.smallScaleOff = smallScale;
    return l;
}

double DefaultRi(int standard)
{
    return standard >= 3 && standard <= 5 ? 60 : 45;
}

double DefaultLaggingSigma(int standard)
{
    if (standard == 4)
        return 10.0;
    if (standard == 2 || standard == 3 || standard == 5)
        return 13.5;
    return 18.0;
}

QString AugerEntry(int diameter)
{
    QString digits = QString::number(diameter);
    // Shifting by the distance between the two zeros keeps each digit's value, so 450 becomes ４５０.
    for (QChar& c : digits)
        if (c.isDigit())
            c = QChar(c.unicode() - u'0' + u'０');
    return QStringLiteral("    ") + digits + QStringLiteral(" ㎜");
}

double CoreSpacing(double holeSpanMm, int placement)
{
    // Placement 2 with a span of 450 gives 0.9.
    return holeSpanMm * (placement == 2 ? 2 : 1) / 1000;
}

ZeroApparentK ZeroApparentCoefficient(int method, int standard, const QList<SoilLayerRow>& layers,
                                      const std::array<double, 3>& k)
{
    if (method == 2 || standard != 4)
        return {};
    static const char* const kLayers[] = {"砂質土", "N値５以上の粘性土", "N値５未満の粘性土"};
    for (const SoilLayerRow& layer : layers) {
        // A missing soil type reads as 1, hence sand, and a clay without an N value counts as 0,
        // hence box 2.
        const bool clay = layer.SKindNumb.value_or(1) == 2;
        const int box = !clay ? 0 : layer.SNValue.value_or(0) < 5 ? 2 : 1;
        // The first layer in list order that needs a zero coefficient decides the message.
        if (k[static_cast<std::size_t>(box)] == 0)
            return {box, QStringLiteral("数値の許容範囲を外れています。| V > 0 |土層条件の主働側に%1の層があります。")
                             .arg(QString::fromUtf8(kLayers[box]))};
    }
    return {};
}

QString KhQuestion(bool stepwise, bool direct, bool lastStepwise, bool lastDirect)
{
    if (!stepwise || !direct || (lastStepwise && lastDirect))
        return {};
    return QStringLiteral(
        "変位の逐次計算が選択されていて、|水平地盤反力係数は直接入力が選択されています。"
        "|計算では入力された Kh が各段に採用されます。|よろしいですか。");
}

}  // namespace dovrane
