#pragma once

#include "dovrane/calc/calc_run.h"

#include <initializer_list>

namespace dovrane::test {

// A layer with the same soil on both sides.
inline SoilLayer Layer(double thickness, double gamma, double c, double phi, std::int16_t kind = 1, std::int16_t n = 0)
{
    SoilLayer l;
    l.Thickness = thickness;
    l.SGamma = l.JGamma = l.SGammaEff = l.JGammaEff = gamma;
    l.SAdhesive = l.JAdhesive = c;
    l.SfrictAng = l.JfrictAng = phi;
    l.SKindNumb = l.JKindNumb = kind;
    l.SNValue = l.JNValue = n;
    return l;
}

inline void SetLayers(CalcInput& in, std::initializer_list<SoilLayer> layers)
{
    in.SoilLayers.assign(layers);
    double bottom = 0;
    for (SoilLayer& l : in.SoilLayers) {
        bottom += l.Thickness;
        l.BottomDepth = bottom;
    }
}

// A sheet-pile candidate: Z cm³/m, A cm²/m, I cm⁴/m, series F, N or L.
inline YaitaSection Sheet(double z, double a, double i, const char* series = "N")
{
    YaitaSection y;
    y.Name = QStringLiteral("test");
    y.Z = z;
    y.A = a;
    y.I = i;
    y.kind = QString::fromLatin1(series);
    return y;
}

// An H section: sizes mm, area cm², Zy cm³, iy and iz cm.
inline HBeamSection HSection(std::int16_t h, std::int16_t b, double tw, double tf, double a, double zy, double ry,
                             double rz, const char* type = "W", const char* kind = "B")
{
    HBeamSection s;
    s.h = h;
    s.b = b;
    s.WT = tw;
    s.FT = tf;
    s.A = a;
    s.zy = zy;
    s.ry = ry;
    s.rz = rz;
    s.Type = QString::fromLatin1(type);
    s.kind = QString::fromLatin1(kind);
    return s;
}

// One run over input built in the test.
struct RunFixture {
    CalcInput in;
    OptionSettings opt;
    CalcResults r;
    CalcMessageSink msg;
    CalcMemory memory;
    CalcRun run{in, opt, r, msg, memory};

    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const CalcMessage& m : msg.Messages()) {
            texts.push_back(m.Text);
        }
        return texts;
    }
};

}  // namespace dovrane::test
