#pragma once

#include "dovrane/data/records.h"

#include <QList>
#include <QString>

#include <array>

namespace dovrane {

// Which frames of the wall window show, and what they enable, for the method (1 braced, 2 self-supporting),
// the wall kind (1 sheet pile, 2 soldier pile with lagging, 3 soil-mixing wall), the standard and the
// small-scale case.
struct WallLayout {
    int groundFrame = -1;      // fraJiban(0..2); -1 none
    int referenceBox = 0;      // txtYokoyaitaSankouti(0..2), + 3 in old units
    bool sheetPile = false;    // fraTeikouRitsu
    bool soldierPile = false;  // fraDodomeKui and fraYokoyaita
    bool smw = false;          // fraSMW and fraSoilCement
    bool widthFactors = true;  // nmbShdHb, nmbJudHb
    bool lagShear = false;     // nmbYkyitTau
    int stressFrame = -1;      // fraKyoyouOuryoku(0..1); -1 none
    int displacementFrame = 0;
    bool smallScaleOff = false;  // displacement, N value, ground class and Kh method disabled
    bool operator==(const WallLayout&) const = default;
};
WallLayout LayoutForWall(int method, int kind, int standard, bool smallScale, bool oldUnits);

// The defaults of Null fields that depend on the standard.
double DefaultRi(int standard);
double DefaultLaggingSigma(int standard);

// An entry of the auger-diameter list: four blanks, full-width digits, " ㎜".
QString AugerEntry(int diameter);
// The core spacing in metres: every hole (placement 1) or every other hole (2).
double CoreSpacing(double holeSpanMm, int placement);

// An apparent earth-pressure coefficient (見掛け土圧係数 Ｋ) of 0 that a layer of the active side calls for:
// the box (0 sand, 1 hard clay, 2 soft clay) and why, or box -1. Only the braced method under standard 4
// designs with these coefficients; a layer's soil type and N value choose among them as the calculation
// does, and a coefficient of 0 would design the wall for no earth pressure.
struct ZeroApparentK {
    int box = -1;
    QString message;
};
ZeroApparentK ZeroApparentCoefficient(int method, int standard, const QList<SoilLayerRow>& layers,
                                      const std::array<double, 3>& k);

// The question when the displacement steps meet a Kh typed in, empty when none is asked: only when the
// combination is new since the last load or store.
QString KhQuestion(bool stepwise, bool direct, bool lastStepwise, bool lastDirect);

}  // namespace dovrane
