/*
 * Keeps one table of number boxes with their format, bounds and whether they may be empty, and
 * checks values against it. NumberFieldRuleOf finds an entry by control name, and
 * NumberFieldBoundsOf uses it to hand out a caption with numeric bounds. NumberFieldMessage takes
 * a rule and returns the text of the first failure, or an empty string. Bounds are stored as text,
 * which messages quote as written, and an empty bound leaves that side open. The table is
 * constant, so calls share no changing state.
 */
#include "dovrane/data/field_rules.h"

#include "platform/vb/format.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace dovrane {

namespace {

// In the order each window creates its boxes, which is the order its check visits them.
const NumberFieldRule kRules[] = {
    // 構造載荷条件
    {"nmbDepth", "床付け深さ H", "0.000", "0.1", "20"},
    {"nmbMinNeire", "最小根入れ長 ℓmin", "0.000", "0", "20", true},
    {"nmbWaterDepth", "水位 地盤面からの距離 ｈw", "0.000", "0", "99"},
    {"nmbWaterWeight", "水の単位体積重量 γw", "##0.0", "0.1", "100"},
    {"nmbJousaiStandard", "上載荷重 ω", "#0.0", "0.1", "500"},
    {"nmbJousaiJuki0", "重機最大輪荷重 T", "#0.0", "0.1", "500"},
    {"nmbJousaiJuki1", "接地長さ ａ", "0.00", "0.01", "5"},
    {"nmbJousaiJuki2", "接地幅 ｂ", "#0.00", "0.01", "5"},
    {"nmbJousaiFuka0", "付加土圧 Fw", "#0.0", "0.1", "200"},
    {"nmbJousaiFuka1", "土留との離れ ℓ1", "#0.00", "0", "50"},
    {"nmbJousaiFuka2", "付加土圧長 ℓ2", "#0.00", "0", "50"},
    {"nmbJousaiFuka3", "付加土圧長 ℓ3", "#0.00", "0", "50"},
    {"nmbJousaiFuka4", "付加土圧長 ℓ4", "#0.00", "0", "50"},
    // 矢板諸元
    {"nmbDrN", "N値", "0", "", "", true},
    {"nmbDbK0", "見掛け土圧係数 Ｋ 砂", "0.00", "0", "1"},
    {"nmbDbK1", "見掛け土圧係数 Ｋ 硬粘土", "0.00", "0", "1"},
    {"nmbDbK2", "見掛け土圧係数 Ｋ 軟粘土", "0.00", "0", "1"},
    {"nmbRz", "断面係数有効抵抗率 Rz", "0", "1", "100"},
    {"nmbRi", "断面２次有効抵抗率 Ri", "0", "1", "100"},
    {"nmbKuiPich", "土留め杭ピッチ", "0.000", "0.1", "20"},
    {"nmbShdHb", "主働考慮幅係数", "0", "0.1", "300"},
    {"nmbJudHb", "受働考慮幅係数", "0", "0.1", "300"},
    {"nmbYkyitSgm", "横矢板 許容曲げ応力度 σa", "0.00", "0.1", "30"},
    {"nmbYkyitTau", "横矢板 許容ｾﾝ断応力度 τa", "0.00", "0.1", "10", true},
    {"nmbSoilSgm", "ソイルセメント 許容圧縮応力度 σa", "0.00", "0.01", "10"},
    {"nmbSoilTau", "ソイルセメント 許容ｾﾝ断応力度 τa", "0.00", "0.01", "3", true},
    {"nmbSgmU0", "許容応力度 σ", "0.0", "0.1", "300"},
    {"nmbTauU0", "許容ｾﾝ断応力度 τ", "0.0", "0.1", "300"},
    {"nmbSgmU1", "許容応力度（一般）σu", "0.0", "0.1", "300"},
    {"nmbSgmS", "許容応力度（軽量）σs", "0.0", "0.1", "300"},
    {"nmbTauU1", "許容ｾﾝ断応力度（一般）τu", "0.0", "0.1", "300"},
    {"nmbTauS", "許容ｾﾝ断応力度（軽量）τs", "0.0", "0.1", "300"},
    {"nmbHeni0", "許容変位量 δa", "0", "0.1", "100"},
    {"nmbHeni1", "許容変位量 δa", "0", "0.1", "100"},
    {"nmbKh", "地盤反力係数 Kh", "0", "1", "99999999"},
    {"nmbKhEo", "地盤の変形係数 Eo", "0", "0.1", "9999999"},
    {"nmbKhB", "換算載荷幅 B", "0", "0.1", "999"},
    {"nmbKhAlpha", "変形係数補正係数 α", "0", "1", "99"},
    // 安定条件
    {"nmbHvFs", "ヒービング 安全率 Ｆs", "0.00", "1", "5"},
    {"nmbHvNenC", "ヒービング 使用する粘着力", "0", "1", "999"},
    {"nmbHvA", "ヒービング 係数 ａ", "0.0", "0.01", "9999"},
    {"nmbHvB", "ヒービング ｂ", "0.0", "0", "9999", true},
    {"nmbBiFs", "ボイリング 許容安全率 Fs", "0.00", "1", "5"},
    {"nmbBiGw", "水の単位体積重量(低減用） γw", "0.0", "0.1", "50"},
    {"nmbBreadth", "土留め平面形状 短辺 Ｂ", "0.000", "0.5", "50"},
    {"nmbLength", "土留め平面形状 長辺 Ｌ", "0.000", "1", "50"},
    {"nmbBiH1", "上層の層厚 ｈ1", "0.000", "0.1", "5"},
    {"nmbBiG1", "上層の水中単位体積重量 γ1", "0.0", "0.1", "50"},
    {"nmbBiG2", "下層の水中単位体積重量 γ2", "0.0", "0.1", "50"},
    {"nmbBiK1", "上層の土の透水係数 ｋ1", "0.00000", "0.00001", "900"},
    {"nmbBiK2", "下層の土の透水係数 ｋ2", "0.00000", "0.00001", "900"},
    // 支保工条件
    {"nmbHrW0", "腹起し Case1 軸力分担幅 ｗ", "0.000", "0", "30"},
    {"nmbHrL0", "腹起し Case1 支間距離 L", "0.000", "0.001", "30"},
    {"nmbKrLi0", "切梁 Case1 切梁支間長さ Ｌi", "0.000", "0.001", "30"},
    {"nmbKrLo0", "切梁 Case1 切梁支間長さ Ｌo", "0.000", "0.001", "30"},
    {"nmbKrW0", "切梁 Case1 軸力負担幅 ｗ", "0.000", "0.001", "30"},
    {"nmbHrW1", "腹起し Case2 軸力分担幅 ｗ", "0.000", "0", "30"},
    {"nmbHrL1", "腹起し Case2 支間距離 L", "0.000", "0.001", "30"},
    {"nmbKrLi1", "切梁 Case2 切梁支間長さ Ｌi", "0.000", "0.001", "30"},
    {"nmbKrLo1", "切梁 Case2 切梁支間長さ Ｌo", "0.000", "0.001", "30"},
    {"nmbKrW1", "切梁 Case2 軸力負担幅 ｗ", "0.000", "0.001", "30"},
    {"nmbHiW", "火打ち 荷重負担幅 ｗ", "0.000", "0.001", "30"},
    {"nmbHiL", "火打ち 火打長 Ｌ", "0.000", "0.001", "30"},
    {"nmbHiA", "火打ち 取付け角度 α", "0", "1", "89"},
};

}  // namespace

// Searches the table from the top and compares the whole name, case included. The result points
// into the static table, so it stays valid for the life of the program and must not be freed. An
// unknown name gives nullptr, which the caller has to test.
const NumberFieldRule* NumberFieldRuleOf(const QString& control)
{
    for (const NumberFieldRule& rule : kRules)
        if (control == QLatin1String(rule.control))
            return &rule;
    return nullptr;
}

NumberFieldBounds NumberFieldBoundsOf(const char* control)
{
    const NumberFieldRule* rule = NumberFieldRuleOf(QString::fromLatin1(control));
    // Both flags start false and become true only through a conversion that succeeds, so an
    // unknown control and an open bound end in the same exception.
    bool minOk = false;
    bool maxOk = false;
    // For nmbRz this gives 1 and 100; for nmbDrN, whose bounds are empty texts, both conversions
    // fail.
    const NumberFieldBounds bounds{rule ? QString::fromUtf8(rule->caption) : QString(),
                                   rule ? QByteArray(rule->min).toDouble(&minOk) : 0,
                                   rule ? QByteArray(rule->max).toDouble(&maxOk) : 0};
    // logic_error marks a wrong name in the calling code, not bad user input.
    if (!minOk || !maxOk)
        throw std::logic_error(std::string("no bounded number box ") + control);
    return bounds;
}

QString NumberFieldMessage(const NumberFieldRule& rule, const OptNumber& value, const QString& min,
                           const QString& minMessage)
{
    // Null is settled first, since the later steps read the value; only boxes with mayBeEmpty
    // accept it.
    if (!value)
        return rule.mayBeEmpty ? QString() : QStringLiteral("数値が入力されていません。");
    if (!std::isfinite(*value))
        return QStringLiteral("数値が正しくありません。");
    // The box holds the value in its format and checks what it holds.
    bool ok = false;
    // Rounding can decide the outcome: 20.0004 in nmbDepth becomes 20.000 and passes, while 0.3 in
    // nmbKhB becomes 0 and falls below 0.1.
    const double shown = platform::Format(*value, QString::fromLatin1(rule.format)).toDouble(&ok);
    if (!ok || !std::isfinite(shown))
        return QStringLiteral("数値が正しくありません。");
    const QString minText = min.isEmpty() ? QString::fromLatin1(rule.min) : min;
    const QString maxText = QString::fromLatin1(rule.max);
    // A value equal to a bound passes, and an empty bound text switches off its side.
    const bool below = !minText.isEmpty() && shown < minText.toDouble();
    const bool above = !maxText.isEmpty() && shown > maxText.toDouble();
    if (!below && !above)
        return {};
    // The caller's text replaces the message only for a value that is too low; one that is too
    // high still gets the range.
    if (below && !minMessage.isEmpty())
        return minMessage;
    QString message = QStringLiteral("数値の許容範囲を外れています。|");
    // At least one bound is present here, since a missing one cannot fail, so the last branch has
    // a maximum. nmbDepth with 0.05 ends in 0.1 ≦ V ≦ 20.
    if (!minText.isEmpty() && !maxText.isEmpty())
        message += QStringLiteral(" %1 ≦ V ≦ %2 ").arg(minText, maxText);
    else if (!minText.isEmpty())
        message += QStringLiteral(" V ≧ %1 ").arg(minText);
    else
        message += QStringLiteral(" V ≦ %1 ").arg(maxText);
    return message;
}

}  // namespace dovrane
