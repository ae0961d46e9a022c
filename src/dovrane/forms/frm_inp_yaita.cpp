/*
 * Builds and runs the window where the data of the retaining wall are entered, with frames that
 * appear, move and grey out by calculation method, wall kind and design standard. The constructor
 * creates the controls, fills the auger list, shows the stored record, then shapes the frames;
 * each step relies on the one before. Boxes whose unit can change keep an exact value beside the
 * shown text, and the order of unitBoxes_ ties together building, loading and storing. Input is
 * checked first against the boxes as typed, and storing rereads the record and overwrites it with
 * them.
 */
#include "dovrane/forms/frm_inp_yaita.h"

#include "common/core/msg_box_style.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/explanatory_sketches.h"
#include "dovrane/forms/form_fields.h"
#include "dovrane/check/wall_rules.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace dovrane {

namespace {

// The grid needs no further call: a layout constructed with a widget as parent installs itself on
// that widget. The object name matters only for lookups by name, while the caption must be UTF-8.
QGroupBox* Frame(QWidget* parent, const QString& name, const char* caption)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(name);
    new QGridLayout(frame);
    return frame;
}

// The cast is unchecked, so pass only group boxes made by Frame, whose layout is a QGridLayout.
QGridLayout* Grid(QGroupBox* frame)
{
    return static_cast<QGridLayout*>(frame->layout());
}

// Reference stresses in N/mm², shown as read-only text beside the lagging boxes. Together with
// kReferencesOld they form one run of six: entries 0 to 2 here, 3 to 5 there, and the referenceBox
// of LayoutForWall picks by that position. Keep the order when editing.
const char* const kReferences[3] = {
    "繊維に平行 18.0",
    "曲げ  ｾﾝ断\nｱｶﾏﾂ、ｸﾛﾏﾂ､ﾋﾉｷ 13.5  1.05\nｽｷﾞ､ﾓﾐ､ｴｿﾞﾏﾂ 10.5  0.75\nｶｼ 19.5  2.10\nｸﾘ､ﾅﾗ､ﾌﾞﾅ､ｹﾔｷ 15.0  1.50\nﾗﾜﾝ 13.5 "
    " 0.90",
    "針葉樹（繊維に平行） 10.0\n広葉樹 24.0",
};
// The same three texts in kgf/cm², entry for entry ten times the figures above: 18.0 becomes 180,
// and 10.5 with 0.75 becomes 105 with 7.5. A change in one table needs its counterpart in the
// other.
const char* const kReferencesOld[3] = {
    "繊維に平行 180",
    "曲げ  ｾﾝ断\nｱｶﾏﾂ、ｸﾛﾏﾂ､ﾋﾉｷ 135  10.5\nｽｷﾞ､ﾓﾐ､ｴｿﾞﾏﾂ 105  7.5\nｶｼ 195  21.0\nｸﾘ､ﾅﾗ､ﾌﾞﾅ､ｹﾔｷ 150  15.0\nﾗﾜﾝ 135  9.0",
    "針葉樹（繊維に平行） 100\n広葉樹 240",
};

}  // namespace

frmInpYaita::frmInpYaita(FormHost& host, Project& project) : DovraneInputForm(host, project, kYaitaTag, kAreaYaita)
{
    setWindowTitle(QStringLiteral("矢板諸元の入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    // Leaving a box checks its range, except for the Kh method that switches it off.
    for (platform::NumberBox* box : findChildren<platform::NumberBox*>())
        SetErrorSkipControls(box, {});
    // These three boxes feed the computed Kh, so moving to the direct input option (button 0) must
    // not be held up by a bad value in them. nmbKh_ gets the mirror rule with button 1. Both
    // replace the empty skip list set in the loop above.
    for (platform::NumberBox* box : {nmbKhEo_, nmbKhB_, nmbKhAlpha_})
        SetErrorSkipControls(box, {optKh_->button(0)});
    SetErrorSkipControls(nmbKh_, {optKh_->button(1)});
    // The list has to be filled before ShowYaitaData, which looks up the stored diameter in it.
    // EstablishByShokijoukenn in turn needs the options already checked, because it ends in
    // EstablishByKh, which reads the chosen Kh method.
    LoadAugerDiameters();
    ShowYaitaData();
    EstablishByDbSui();
    EstablishByShokijoukenn();
    FinishLoadInShownUnits();
}

// Every group made here reports a click as a change of data. idClicked is not emitted by
// setChecked, so filling the form from the record does not pass through this connection.
QButtonGroup* frmInpYaita::Options(QWidget* parent, const char* name, std::initializer_list<const char*> captions)
{
    QButtonGroup* group = NewOptionGroup(parent, name, captions);
    connect(group, &QButtonGroup::idClicked, this, [this] { DataChaned(); });
    return group;
}

void frmInpYaita::BuildControls()
{
    auto* body = new QWidget(this);
    frames_ = new QGridLayout(body);
    // Stress unit labels are collected as they are made, so that SetUnitType can relabel them all
    // in one loop. A stress label created without this helper would keep N/mm² after a change of
    // units.
    const auto stressUnit = [this](QWidget* parent) {
        QLabel* unit = NewLabel(parent, "N/mm²");
        stressUnits_ << unit;
        return unit;
    };
    const auto addOptions = [](QGridLayout* grid, int row, QButtonGroup* group) {
        int column = 0;
        for (QAbstractButton* button : group->buttons())
            grid->addWidget(button, row, column++);
    };

    // Ground class: one of three frames by the standard.
    fraJiban_[0] = Frame(body, QStringLiteral("fraJiban0"), "側圧係数決定用地盤");
    optGsJbn_ = Options(fraJiban_[0], "optGsJbn", {"砂地盤", "硬粘土地盤", "軟粘土地盤"});
    addOptions(Grid(fraJiban_[0]), 0, optGsJbn_);
    fraJiban_[1] = Frame(body, QStringLiteral("fraJiban1"), "断面決定用地盤");
    nmbDrN_ = NewNumberBox(fraJiban_[1], QStringLiteral("nmbDrN"));
    auto* nLabel = NewLabel(fraJiban_[1], "N値", "lblDrN");
    Grid(fraJiban_[1])->addWidget(nLabel, 0, 0);
    Grid(fraJiban_[1])->addWidget(nmbDrN_, 0, 1);
    optDrJbn_ = Options(fraJiban_[1], "optDrJbn", {"砂質土地盤", "粘性土地盤"});
    Grid(fraJiban_[1])->addWidget(optDrJbn_->button(0), 0, 2);
    Grid(fraJiban_[1])->addWidget(optDrJbn_->button(1), 0, 3);
    Grid(fraJiban_[1])->setColumnStretch(4, 1);
    fraJiban_[2] = Frame(body, QStringLiteral("fraJiban2"), "断面決定用地盤");
    QGridLayout* g2 = Grid(fraJiban_[2]);
    g2->addWidget(NewLabel(fraJiban_[2], "断面決定時の水圧"), 0, 0, 1, 2);
    optDbSui_ = Options(fraJiban_[2], "optDbSui", {"見掛け土圧に含む", "別途考慮する"});
    addOptions(g2, 1, optDbSui_);
    g2->addWidget(NewLabel(fraJiban_[2], "水位以下の土圧", "lblDbDoatsu"), 2, 0, 1, 2);
    chkDbDoatsu_ = NewCheckBox(fraJiban_[2], QStringLiteral("chkDbDoatsu"), "水位直前から床付け位置まで直線的に分布");
    g2->addWidget(chkDbDoatsu_, 3, 0, 1, 3);
    // The coefficients stand beside the water pressure, so that the frame stays low.
    auto* coefficients = new QGridLayout;
    const char* kCaptions[] = {"見掛け土圧係数 Ｋ 砂", "〃 硬粘土", "〃 軟粘土"};
    for (int i = 0; i < 3; ++i) {
        // The index runs sand, hard clay, soft clay. ShowYaitaData, StoreInput and
        // ZeroApparentCoefficientShown use the same index, and CheckYaitajouken points its tip
        // with it, so the order is fixed.
        nmbDbK_[static_cast<std::size_t>(i)] = NewNumberBox(fraJiban_[2], QStringLiteral("nmbDbK%1").arg(i));
        AddBoxRow(coefficients, i, NewLabel(fraJiban_[2], kCaptions[i]), nmbDbK_[static_cast<std::size_t>(i)], nullptr);
    }
    g2->addLayout(coefficients, 0, 3, 4, 1, Qt::AlignTop);
    // All three ground frames share one cell across both columns. Hidden widgets take no room in a
    // grid, so the one that EstablishByShokijoukenn leaves visible gets the whole row.
    for (QGroupBox* frame : fraJiban_)
        frames_->addWidget(frame, 0, 0, 1, 2);

    // The wall kinds.
    fraTeikouRitsu_ = Frame(body, QStringLiteral("fraTeikouRitsu"), "有効抵抗率");
    nmbRz_ = NewNumberBox(fraTeikouRitsu_, QStringLiteral("nmbRz"));
    AddBoxRow(Grid(fraTeikouRitsu_), 0, NewLabel(fraTeikouRitsu_, "断面係数有効抵抗率 Rz"), nmbRz_,
              NewLabel(fraTeikouRitsu_, "%"));
    nmbRi_ = NewNumberBox(fraTeikouRitsu_, QStringLiteral("nmbRi"));
    AddBoxRow(Grid(fraTeikouRitsu_), 1, NewLabel(fraTeikouRitsu_, "断面２次有効抵抗率 Ri"), nmbRi_,
              NewLabel(fraTeikouRitsu_, "%"));

    fraDodomeKui_ = Frame(body, QStringLiteral("fraDodomeKui"), "土留め杭");
    nmbKuiPich_ = NewNumberBox(fraDodomeKui_, QStringLiteral("nmbKuiPich"));
    AddBoxRow(Grid(fraDodomeKui_), 0, NewLabel(fraDodomeKui_, "土留め杭ピッチ"), nmbKuiPich_,
              NewLabel(fraDodomeKui_, "m"));
    nmbShdHb_ = NewNumberBox(fraDodomeKui_, QStringLiteral("nmbShdHb"));
    AddBoxRow(Grid(fraDodomeKui_), 1, NewLabel(fraDodomeKui_, "主働考慮幅係数", "lblShdHb"), nmbShdHb_,
              NewLabel(fraDodomeKui_, "%"));
    nmbJudHb_ = NewNumberBox(fraDodomeKui_, QStringLiteral("nmbJudHb"));
    AddBoxRow(Grid(fraDodomeKui_), 2, NewLabel(fraDodomeKui_, "受働考 〃", "lblJudHb"), nmbJudHb_,
              NewLabel(fraDodomeKui_, "%"));
    chkSkteiko_ = NewCheckBox(fraDodomeKui_, QStringLiteral("chkSkteiko"), "側圧抵抗を考慮する");
    Grid(fraDodomeKui_)->addWidget(chkSkteiko_, 3, 0, 1, 3);

    fraYokoyaita_ = Frame(body, QStringLiteral("fraYokoyaita"), "横矢板");
    QGridLayout* y = Grid(fraYokoyaita_);
    nmbYkyitSgm_ = NewNumberBox(fraYokoyaita_, QStringLiteral("nmbYkyitSgm"));
    AddBoxRow(y, 0, NewLabel(fraYokoyaita_, "許容曲げ応力度 σa"), nmbYkyitSgm_, stressUnit(fraYokoyaita_));
    nmbYkyitTau_ = NewNumberBox(fraYokoyaita_, QStringLiteral("nmbYkyitTau"));
    AddBoxRow(y, 1, NewLabel(fraYokoyaita_, "許容ｾﾝ断応力度 τa", "lblYkyitTau"), nmbYkyitTau_,
              stressUnit(fraYokoyaita_));
    y->addWidget(NewLabel(fraYokoyaita_, "参考値"), 2, 0);
    text1_ = NewLabel(fraYokoyaita_, "(N/mm²)", "Text1");
    y->addWidget(text1_, 2, 1, 1, 2);
    // Six texts lie in the same cell, of which at most one is shown. Index i below 3 takes
    // kReferences[i], the others kReferencesOld[i - 3], so box 4 holds the old unit version of box
    // 1.
    for (int i = 0; i < 6; ++i) {
        auto* box =
            new QPlainTextEdit(QString::fromUtf8(i < 3 ? kReferences[i] : kReferencesOld[i - 3]), fraYokoyaita_);
        box->setObjectName(QStringLiteral("txtYokoyaitaSankouti%1").arg(i));
        box->setReadOnly(true);
        // Room for six lines, which is the length of the longest text (the bending and shear
        // table), plus a margin. The height stays the same for the shorter texts, so switching
        // between them does not move the frames.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 6 + 12);
        txtSankouti_[static_cast<std::size_t>(i)] = box;
        y->addWidget(box, 3, 0, 1, 3);
    }

    fraSMW_ = Frame(body, QStringLiteral("fraSMW"), "柱列壁 ");
    QGridLayout* s = Grid(fraSMW_);
    cboSMWSakkoukei_ = new QComboBox(fraSMW_);
    cboSMWSakkoukei_->setObjectName(QStringLiteral("cboSMWSakkoukei"));
    s->addWidget(NewLabel(fraSMW_, "削孔径"), 0, 0);
    s->addWidget(cboSMWSakkoukei_, 0, 1, 1, 2);
    lblShinzaiKankaku_ = NewLabel(fraSMW_, "", "lblShinzaiKankaku");
    s->addWidget(lblShinzaiKankaku_, 1, 0, 1, 3);
    s->addWidget(NewLabel(fraSMW_, "芯材割付"), 2, 0);
    optSMWWarituke_ = Options(fraSMW_, "optSMWWarituke", {"全孔設置", "隔孔設置"});
    s->addWidget(optSMWWarituke_->button(0), 2, 1);
    s->addWidget(optSMWWarituke_->button(1), 2, 2);
    s->addWidget(NewLabel(fraSMW_, "地盤種別"), 3, 0);
    optSMWJiban_ = Options(fraSMW_, "optSMWJiban", {"一般地盤", "先行削孔"});
    s->addWidget(optSMWJiban_->button(0), 3, 1);
    s->addWidget(optSMWJiban_->button(1), 3, 2);
    s->addWidget(NewLabel(fraSMW_, "挿入形式"), 4, 0);
    optSMWSounyu_ = Options(fraSMW_, "optSMWSounyu", {"通常挿入", "ﾊﾞｲﾌﾞﾛ併用"});
    s->addWidget(optSMWSounyu_->button(0), 4, 1);
    s->addWidget(optSMWSounyu_->button(1), 4, 2);
    fraSoilCement_ = Frame(body, QStringLiteral("fraSoilCement"), "ソイルセメント");
    nmbSoilSgm_ = NewNumberBox(fraSoilCement_, QStringLiteral("nmbSoilSgm"));
    AddBoxRow(Grid(fraSoilCement_), 0, NewLabel(fraSoilCement_, "許容圧縮応力度 σa"), nmbSoilSgm_,
              stressUnit(fraSoilCement_));
    nmbSoilTau_ = NewNumberBox(fraSoilCement_, QStringLiteral("nmbSoilTau"));
    AddBoxRow(Grid(fraSoilCement_), 1, NewLabel(fraSoilCement_, "許容ｾﾝ断応力度 τa"), nmbSoilTau_,
              stressUnit(fraSoilCement_));

    // Allowable stresses of the sheet pile, braced (0) and self-supporting (1).
    for (int i = 0; i < 2; ++i)
        fraKyoyouOuryoku_[static_cast<std::size_t>(i)] =
            Frame(body, QStringLiteral("fraKyoyouOuryoku%1").arg(i), "許容応力度");
    // Both frames carry a σ and a τ box for the same stored SgmU and TauU: nmbSgmU0_ pairs with
    // nmbSgmU1_, nmbTauU0_ with nmbTauU1_. The event filter keeps each pair equal; σs and τs exist
    // only in the second frame.
    QGroupBox* f0 = fraKyoyouOuryoku_[0];
    nmbSgmU0_ = NewNumberBox(f0, QStringLiteral("nmbSgmU0"));
    AddBoxRow(Grid(f0), 0, NewLabel(f0, "許 容 応 力 度 σ"), nmbSgmU0_, stressUnit(f0));
    nmbTauU0_ = NewNumberBox(f0, QStringLiteral("nmbTauU0"));
    AddBoxRow(Grid(f0), 1, NewLabel(f0, "許容ｾﾝ断応力度 τ"), nmbTauU0_, stressUnit(f0));
    QGroupBox* f1 = fraKyoyouOuryoku_[1];
    nmbSgmU1_ = NewNumberBox(f1, QStringLiteral("nmbSgmU1"));
    AddBoxRow(Grid(f1), 0, NewLabel(f1, "許容応力度（一般）σu"), nmbSgmU1_, stressUnit(f1));
    nmbSgmS_ = NewNumberBox(f1, QStringLiteral("nmbSgmS"));
    AddBoxRow(Grid(f1), 1, NewLabel(f1, "（軽量）σs"), nmbSgmS_, stressUnit(f1));
    nmbTauU1_ = NewNumberBox(f1, QStringLiteral("nmbTauU1"));
    AddBoxRow(Grid(f1), 2, NewLabel(f1, "許容ｾﾝ断応力度（一般）τu"), nmbTauU1_, stressUnit(f1));
    nmbTauS_ = NewNumberBox(f1, QStringLiteral("nmbTauS"));
    AddBoxRow(Grid(f1), 3, NewLabel(f1, "（軽量）τs"), nmbTauS_, stressUnit(f1));

    // Displacement, braced (0) and self-supporting (1).
    for (int i = 0; i < 2; ++i)
        fraKyoyouHeni_[static_cast<std::size_t>(i)] = Frame(body, QStringLiteral("fraKyoyouHeni%1").arg(i), "変　位");
    nmbHeni0_ = NewNumberBox(fraKyoyouHeni_[0], QStringLiteral("nmbHeni0"));
    AddBoxRow(Grid(fraKyoyouHeni_[0]), 0, NewLabel(fraKyoyouHeni_[0], "許容変位量 δa"), nmbHeni0_,
              NewLabel(fraKyoyouHeni_[0], "cm"));
    chkHeni_ = NewCheckBox(fraKyoyouHeni_[0], QStringLiteral("chkHeni"), "変位の逐次計算を行う");
    Grid(fraKyoyouHeni_[0])->addWidget(chkHeni_, 1, 0, 1, 3);
    nmbHeni1_ = NewNumberBox(fraKyoyouHeni_[1], QStringLiteral("nmbHeni1"));
    AddBoxRow(Grid(fraKyoyouHeni_[1]), 0, NewLabel(fraKyoyouHeni_[1], "許容変位量 δa"), nmbHeni1_,
              NewLabel(fraKyoyouHeni_[1], "%"));
    Grid(fraKyoyouHeni_[1])->addWidget(NewLabel(fraKyoyouHeni_[1], "（床付深に対する割合）"), 1, 0, 1, 3);

    // Horizontal subgrade reaction.
    auto* kh = fraBaneK_ = Frame(body, QStringLiteral("fraBaneK"), "水平方向地盤反力係数");
    QGridLayout* k = Grid(kh);
    optKh_ = Options(kh, "optKh", {"直接入力", "内部計算"});
    k->addWidget(optKh_->button(0), 0, 0);
    k->addWidget(optKh_->button(1), 0, 1);
    nmbKh_ = NewNumberBox(kh, QStringLiteral("nmbKh"));
    lblKh2_ = NewLabel(kh, "kN/m³", "lblKh2");
    QLabel* khLabel = NewLabel(kh, "地盤反力係数 Kh");
    AddBoxRow(k, 1, khLabel, nmbKh_, lblKh2_);
    nmbKhEo_ = NewNumberBox(kh, QStringLiteral("nmbKhEo"));
    lblKhEo2_ = NewLabel(kh, "kN/m²", "lblKhEo2");
    QLabel* eoLabel = NewLabel(kh, "地盤の変形係数 Eo");
    AddBoxRow(k, 2, eoLabel, nmbKhEo_, lblKhEo2_);
    nmbKhB_ = NewNumberBox(kh, QStringLiteral("nmbKhB"));
    lblKhB2_ = NewLabel(kh, "m", "lblKhB2");
    QLabel* bLabel = NewLabel(kh, "換算載荷幅 B");
    AddBoxRow(k, 3, bLabel, nmbKhB_, lblKhB2_);
    nmbKhAlpha_ = NewNumberBox(kh, QStringLiteral("nmbKhAlpha"));
    QLabel* alphaLabel = NewLabel(kh, "変形係数補正係数 α");
    AddBoxRow(k, 4, alphaLabel, nmbKhAlpha_, nullptr);
    const int dpi = logicalDpiX();
    // Two drawings of the formula share one cell: index 0 for SI units, index 1 for the old ones.
    // SetUnitType swaps their visibility, and the second starts hidden because the labels are
    // built in SI.
    for (std::size_t i = 0; i < 2; ++i) {
        Picture1_[i] = new platform::SketchCanvas(kh);
        Picture1_[i]->setObjectName(QStringLiteral("Picture1%1").arg(i));
        Picture1_[i]->setFixedSize(platform::TwipsToPixels(kKhFormulaTwips.width(), dpi),
                                   platform::TwipsToPixels(kKhFormulaTwips.height(), dpi));
        DrawKhFormula(*Picture1_[i], i == 0);
        k->addWidget(Picture1_[i], 1, 3, 4, 1, Qt::AlignCenter);
    }
    Picture1_[1]->hide();
    // The two lists hold a box together with its caption and unit, so that EstablishByKh greys
    // whole rows. A control added to either method belongs in its list, or it stays enabled under
    // the other method.
    khDirect_ = {nmbKh_, khLabel, lblKh2_};
    khComputed_ = {nmbKhEo_, eoLabel, lblKhEo2_, nmbKhB_, bLabel, lblKhB2_, nmbKhAlpha_, alphaLabel};
    // What the window has beyond the frames' needs stays below them.
    frames_->setRowStretch(4, 1);
    SetBody(body);

    // The order is a contract: ShowYaitaData fills these entries from its array exact and
    // StoreInput reads them into its array units, both purely by position. Adding or moving an
    // entry means changing all three places alike.
    unitBoxes_ = {{nmbSgmU0_, 1, -1},   {nmbTauU0_, 1, -1},   {nmbSgmU1_, 1, -1},    {nmbSgmS_, 1, -1},
                  {nmbTauU1_, 1, -1},   {nmbTauS_, 1, -1},    {nmbYkyitSgm_, 2, -1}, {nmbYkyitTau_, 2, -1},
                  {nmbSoilSgm_, 2, -1}, {nmbSoilTau_, 2, -1}, {nmbKh_, 0, 4},        {nmbKhEo_, 0, 2}};
    lengthBoxes_ = {{nmbKhB_, 0, -2}};

    // Runs after the last box is created, since findChildren sees only what exists by then. The
    // event filter goes on every box although it acts only for the twin pairs.
    for (platform::NumberBox* box : findChildren<platform::NumberBox*>()) {
        connect(box, &QLineEdit::textChanged, this, [this] { DataChaned(); });
        box->installEventFilter(this);
    }
    for (QCheckBox* check : {chkDbDoatsu_, chkSkteiko_, chkHeni_})
        connect(check, &QCheckBox::clicked, this, [this] { DataChaned(); });
    connect(optDbSui_, &QButtonGroup::idClicked, this, [this] { EstablishByDbSui(); });
    // Clicks are ignored until the form is loaded. The constructor reaches EstablishByKh by way of
    // EstablishByShokijoukenn instead, once the option buttons have been enabled or disabled for
    // the wall.
    connect(optKh_, &QButtonGroup::idClicked, this, [this] {
        if (Loaded())
            EstablishByKh();
    });
    connect(optSMWWarituke_, &QButtonGroup::idClicked, this, [this] { ShowCoreSpacing(); });
    connect(cboSMWSakkoukei_, &QComboBox::currentIndexChanged, this, [this] {
        DataChaned();
        ShowCoreSpacing();
    });
}

// Fills augers_ and the combo box in step, so that a combo index is also an index into augers_. If
// the database fails, the error is shown and the window still opens, with whatever rows had been
// added.
void frmInpYaita::LoadAugerDiameters()
{
    // Opened shared and read-only: another program using the member database does not stop the window.
    try {
        platform::Database members =
            platform::Database::Open(Host().MemberDatabasePath(), {}, platform::Database::ReadOnly);
        for (const platform::DbRecord& row : members.ReadRows(QStringLiteral("SMW削孔径"))) {
            const int diameter = row.Value(QStringLiteral("SakkouKei")).toInt();
            // The append must come before addItem. Adding the first item to an empty combo box
            // makes it current and emits currentIndexChanged, whose handler calls ShowCoreSpacing,
            // and that reads augers_ at the new index at once.
            augers_.append({diameter, row.Value(QStringLiteral("Span")).toDouble()});
            cboSMWSakkoukei_->addItem(AugerEntry(diameter));
        }
    } catch (const platform::VbError& e) {
        ShowFileError(e);
    }
}

// Puts the stored record into the controls. Options are stored as button id plus 1, so a stored 2
// checks button 1. Boxes with a unit also receive their exact value here, which is why their
// defaults are settled before the loop.
void frmInpYaita::ShowYaitaData()
{
    QStringList notes;
    const WallSpecData r = ReadWallSpecData(project_.Db(), notes);
    const int standard = project_.values.DesignStandard;
    optGsJbn_->button(OptionPosition(r.GsJbn, 3, 1))->setChecked(true);
    ShowNumber(nmbDrN_, r.Nchi);
    optDrJbn_->button(OptionPosition(r.DrJbn, 2, 1))->setChecked(true);
    optDbSui_->button(OptionPosition(r.DbSui, 2, 1))->setChecked(true);
    chkDbDoatsu_->setChecked(r.DbDoatsu.value_or(false));
    ShowNumber(nmbDbK_[0], r.DbK0, 0.25);
    ShowNumber(nmbDbK_[1], r.DbK1, 0.3);
    ShowNumber(nmbDbK_[2], r.DbK2, 0.45);
    ShowNumber(nmbRz_, r.rz, 60.0);
    ShowNumber(nmbRi_, r.Ri, DefaultRi(standard));
    ShowNumber(nmbKuiPich_, r.KuiPich);
    ShowNumber(nmbShdHb_, r.ShdKHb, 100.0);
    ShowNumber(nmbJudHb_, r.JudKHb, 100.0);
    chkSkteiko_->setChecked(r.SokTeiko.value_or(false));
    // Defaults are resolved into values here because both the shown number and the exact one need
    // them. With no SgmU stored, for instance, 270 goes into both twin boxes and into both of
    // their exact values.
    const OptNumber ykyitSgm = r.YkyitSgm ? r.YkyitSgm : OptNumber(DefaultLaggingSigma(standard));
    const OptNumber ykyitTau = r.YkyitTau ? r.YkyitTau : OptNumber(1.05);
    const OptNumber sgmU = r.SgmU ? r.SgmU : OptNumber(270);
    const OptNumber tauU = r.TauU ? r.TauU : OptNumber(120);
    const OptNumber sgmS = r.SgmS ? r.SgmS : OptNumber(210);
    const OptNumber tauS = r.TauS ? r.TauS : OptNumber(120);
    const OptNumber soilSgm = r.SoilSgm ? r.SoilSgm : OptNumber(0.5);
    const OptNumber soilTau = r.SoilTau ? r.SoilTau : OptNumber(0.17);
    // Position for position the order of unitBoxes_, with sgmU and tauU listed twice for their
    // twin boxes. Kh and Eo have no default: when missing, their exact value is 0, and StoreInput
    // passes over a box that is empty.
    const OptNumber exact[] = {sgmU, tauU, sgmU, sgmS, tauU, tauS, ykyitSgm, ykyitTau, soilSgm, soilTau, r.Kh, r.Eo};
    for (std::size_t i = 0; i < unitBoxes_.size(); ++i) {
        ShowNumber(unitBoxes_[i].box, exact[i]);
        unitBoxes_[i].exact = exact[i].value_or(0);
    }
    ShowNumber(nmbKhB_, r.BB);
    lengthBoxes_[0].exact = r.BB.value_or(0);
    ShowNumber(nmbKhAlpha_, r.Alpha);
    ShowNumber(nmbHeni0_, r.Heni0, 30.0);
    chkHeni_->setChecked(r.ChikHeni.value_or(false));
    ShowNumber(nmbHeni1_, r.Heni1, 3.0);
    optKh_->button(OptionPosition(r.KhKind, 2, 2))->setChecked(true);
    optSMWWarituke_->button(OptionPosition(r.SMWWari, 2, 1))->setChecked(true);
    optSMWJiban_->button(OptionPosition(r.SMWJiban, 2, 1))->setChecked(true);
    optSMWSounyu_->button(OptionPosition(r.SMWSounyu, 2, 1))->setChecked(true);
    // A stored diameter that the member database does not list leaves nothing chosen.
    cboSMWSakkoukei_->setCurrentIndex(-1);
    for (int i = 0; i < augers_.size(); ++i)
        if (r.SMWSakkouKei && augers_[i].first == *r.SMWSakkouKei)
            cboSMWSakkoukei_->setCurrentIndex(i);
    // Called outright because the signals do not cover every case: checking the core arrangement
    // emits no click, and an index that was already -1 emits no change.
    ShowCoreSpacing();
    // Remember the choices as loaded. CheckYaitajouken hands them to KhQuestion with the current
    // ones, and StoreInput renews them after each write.
    lastStepwise_ = chkHeni_->isChecked();
    lastDirect_ = optKh_->checkedId() == 0;
}

// Shows the core spacing for the chosen auger and arrangement, or hides the line when no auger is
// chosen. The arrangement is passed as button id plus 1, and the result is written with three
// decimals, so 0.9 reads 0.900 m.
void frmInpYaita::ShowCoreSpacing()
{
    const int index = cboSMWSakkoukei_->currentIndex();
    // isVisibleTo is asked instead of isVisible because the latter is false for everything while
    // the window itself is not yet shown. The window is laid out again only if the line appeared
    // or vanished.
    const bool wasShown = lblShinzaiKankaku_->isVisibleTo(this);
    lblShinzaiKankaku_->setVisible(index >= 0);
    if (index >= 0) {
        const double spacing = CoreSpacing(augers_[index].second, optSMWWarituke_->checkedId() + 1);
        lblShinzaiKankaku_->setText(QStringLiteral("芯材間隔    ") + QString::number(spacing, 'f', 3) +
                                    QStringLiteral(" m"));
    }
    if (wasShown != (index >= 0))
        LayOutAgain(Qt::Vertical);
}

// The distribution of earth pressure below the water level can be chosen only when the water
// pressure is considered separately, the second option. The tick itself is left as it is, so it
// returns unchanged when the option is switched back.
void frmInpYaita::EstablishByDbSui()
{
    const bool separate = optDbSui_->checkedId() == 1;
    common::SetControlsEnabled(separate, {chkDbDoatsu_, findChild<QLabel*>(QStringLiteral("lblDbDoatsu"))});
    DataChaned();
}

// Reshapes the window from the project's method, wall kind and standard. LayoutForWall makes the
// decisions, and this method only applies them. It runs at load, when the initial conditions
// change and when an option changes, so it must set both states of each control, not just the new
// one.
void frmInpYaita::EstablishByShokijoukenn()
{
    const ProgramValues& v = project_.values;
    // Only the three fields set here are filled in for the small-scale test; the rest of the
    // calculation input keeps its initial values.
    CalcInput in;
    in.DesignStandard = v.DesignStandard;
    in.CalcMethod = v.CalcMethod;
    in.Structure.Depth = v.ExcavationDepth;
    const WallLayout l =
        LayoutForWall(v.CalcMethod, v.WallKind, v.DesignStandard, IsShoukibo(in, project_.options), !siShown_);
    // Comparing each index with the layout's choice shows at most one frame, and none if the
    // choice lies outside 0 to 2. The reference texts, stresses and displacements below follow the
    // same pattern.
    for (int i = 0; i < 3; ++i)
        fraJiban_[static_cast<std::size_t>(i)]->setVisible(i == l.groundFrame);
    for (int i = 0; i < 6; ++i)
        txtSankouti_[static_cast<std::size_t>(i)]->setVisible(i == l.referenceBox);
    PlaceFrames(l);
    fraTeikouRitsu_->setVisible(l.sheetPile);
    fraDodomeKui_->setVisible(l.soldierPile);
    fraYokoyaita_->setVisible(l.soldierPile);
    fraSMW_->setVisible(l.smw);
    fraSoilCement_->setVisible(l.smw);
    common::SetControlsEnabled(l.widthFactors, {nmbShdHb_, nmbJudHb_, findChild<QLabel*>(QStringLiteral("lblShdHb")),
                                                findChild<QLabel*>(QStringLiteral("lblJudHb"))});
    common::SetControlsEnabled(l.lagShear, {nmbYkyitTau_, findChild<QLabel*>(QStringLiteral("lblYkyitTau"))});
    for (int i = 0; i < 2; ++i) {
        fraKyoyouOuryoku_[static_cast<std::size_t>(i)]->setVisible(i == l.stressFrame);
        fraKyoyouHeni_[static_cast<std::size_t>(i)]->setVisible(i == l.displacementFrame);
    }
    // Must precede EstablishByKh, which takes the enabled state of the first Kh button as its sign
    // that Kh input applies at all.
    common::SetControlsEnabled(!l.smallScaleOff,
                               {nmbHeni0_, chkHeni_, nmbDrN_, findChild<QLabel*>(QStringLiteral("lblDrN")),
                                optDrJbn_->button(0), optDrJbn_->button(1), optKh_->button(0), optKh_->button(1)});
    EstablishByKh();
    LayOutAgain(Qt::Vertical);
}

// Below the ground frame: the wall kind's frame, and beside it the lagging or the sheet pile's allowable
// stresses. The displacement frame stands below the kind's frame, or for a soil-mixing wall beside the soil
// cement that stands below its wall; the Kh frame comes below the displacement frame.
void frmInpYaita::PlaceFrames(const WallLayout& l)
{
    const QList<QWidget*> movable = {
        fraTeikouRitsu_,      fraDodomeKui_,        fraYokoyaita_,     fraSMW_,           fraSoilCement_,
        fraKyoyouOuryoku_[0], fraKyoyouOuryoku_[1], fraKyoyouHeni_[0], fraKyoyouHeni_[1], fraBaneK_};
    // Every movable frame is taken out before any is put back, since its cell may differ for the
    // new wall kind. Removing one that is not in the grid does nothing, which is the case on the
    // first call. The frames remain children of the body, so those not placed again still exist,
    // and their visibility is set by the caller.
    for (QWidget* frame : movable)
        frames_->removeWidget(frame);
    int column = 0;
    if (l.smw) {
        frames_->addWidget(fraSMW_, 1, 0, Qt::AlignTop);
        frames_->addWidget(fraSoilCement_, 2, 0, Qt::AlignTop);
        column = 1;
    } else {
        frames_->addWidget(l.soldierPile ? fraDodomeKui_ : fraTeikouRitsu_, 1, 0, Qt::AlignTop);
        // The candidates for the right column share one cell and span rows 1 to 3, so a tall frame
        // there does not push apart the wall, displacement and Kh frames stacked on the left.
        for (QWidget* beside : {static_cast<QWidget*>(fraYokoyaita_), static_cast<QWidget*>(fraKyoyouOuryoku_[0]),
                                static_cast<QWidget*>(fraKyoyouOuryoku_[1])})
            frames_->addWidget(beside, 1, 1, 3, 1, Qt::AlignTop);
    }
    for (QWidget* displacement : fraKyoyouHeni_)
        frames_->addWidget(displacement, 2, column, Qt::AlignTop);
    frames_->addWidget(fraBaneK_, 3, column, Qt::AlignTop);
}

// Enables the boxes of the chosen Kh method and greys the other's. If the option buttons
// themselves are disabled, both sets go grey whichever method is checked.
void frmInpYaita::EstablishByKh()
{
    const bool on = optKh_->button(0)->isEnabled();
    const bool direct = optKh_->checkedId() == 0;
    common::SetControlsEnabled(on && direct, khDirect_);
    common::SetControlsEnabled(on && !direct, khComputed_);
}

void frmInpYaita::EstablishBy(Reshape what)
{
    if (what == Reshape::InitialConditions)
        EstablishByShokijoukenn();
}

void frmInpYaita::ApplyOptionChange(const QString& option)
{
    (void)option;
    EstablishByShokijoukenn();
}

// Converts the shown numbers between SI and the old units and, with relabel, also changes unit
// captions, formula drawing and reference text. Without relabel only the numbers change.
void frmInpYaita::SetUnitType(bool si, bool relabel)
{
    if (relabel) {
        for (QLabel* unit : stressUnits_)
            unit->setText(si ? QStringLiteral("N/mm²") : QStringLiteral("kgf/cm²"));
        lblKh2_->setText(si ? QStringLiteral("kN/m³") : QStringLiteral("kgf/cm³"));
        lblKhEo2_->setText(si ? QStringLiteral("kN/m²") : QStringLiteral("kgf/cm²"));
        lblKhB2_->setText(si ? QStringLiteral("m") : QStringLiteral("cm"));
        text1_->setText(si ? QStringLiteral("(N/mm²)") : QStringLiteral("(kgf/cm²)"));
        Picture1_[0]->setVisible(si);
        Picture1_[1]->setVisible(!si);
    }
    // Conversion rewrites the texts, and each rewrite fires textChanged and so DataChaned. The
    // form counts as loading meanwhile, and the former state is put back afterwards, so a call
    // made during load does not end the loading early.
    const bool wasLoaded = Loaded();
    SetLoading(true);
    common::ConvertUnitBoxes(si, unitBoxes_, project_.options.SICnvrt);
    // Lengths use a fixed base of 10 instead of the SICnvrt option, because metres and centimetres
    // do not depend on the force conversion: 30 cm is 0.3 m under either setting.
    common::ConvertUnitBoxes(si, lengthBoxes_, 10);
    siShown_ = si;
    SetLoading(!wasLoaded);
    if (relabel) {
        const ProgramValues& v = project_.values;
        // Only the reference text is taken from this layout. The units choose between its SI and
        // old versions, while the frames stay as EstablishByShokijoukenn left them.
        const int box = LayoutForWall(v.CalcMethod, v.WallKind, v.DesignStandard, false, !si).referenceBox;
        for (int i = 0; i < 6; ++i)
            txtSankouti_[static_cast<std::size_t>(i)]->setVisible(i == box);
    }
}

// Tests the coefficients as typed, not as stored, against the soil layers in the project database.
// If the layers cannot be read, the test goes on with an empty list instead of stopping the input.
ZeroApparentK frmInpYaita::ZeroApparentCoefficientShown()
{
    QList<SoilLayerRow> layers;
    try {
        QStringList notes;
        layers = ReadSoilLayers(project_.Db(), notes);
    } catch (const platform::VbError&) {
        // An unreadable soil table is refused by the calculation's own check.
    }
    std::array<double, 3> k{};
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = nmbDbK_[i]->Value();
    return ZeroApparentCoefficient(project_.values.CalcMethod, project_.values.DesignStandard, layers, k);
}

// Returns true when the input is refused. Checks run in order and stop at the first failure:
// number ranges, zero apparent coefficients, then the auger diameter for wall kind 3 or the Kh
// question for the others. Earlier tips are cleared first, so that a corrected box does not keep
// its old one.
bool frmInpYaita::CheckYaitajouken(int mode)
{
    ClearErrorTips();
    QString message;
    if (platform::NumberBox* box = common::FirstNumberRangeError(this, message)) {
        ShowTip(mode, box, message);
        return true;
    }
    if (const ZeroApparentK zeroK = ZeroApparentCoefficientShown(); zeroK.box >= 0) {
        ShowTip(mode, nmbDbK_[static_cast<std::size_t>(zeroK.box)], zeroK.message);
        return true;
    }
    if (project_.values.WallKind == 3) {
        if (cboSMWSakkoukei_->currentIndex() < 0) {
            ShowTip(mode, cboSMWSakkoukei_, QStringLiteral("削孔径が選択されていません。"));
            return true;
        }
        return false;
    }
    const QString question = KhQuestion(chkHeni_->isChecked(), optKh_->checkedId() == 0, lastStepwise_, lastDirect_);
    // Nothing is asked when KhQuestion has no text or when the displacement option is greyed out
    // for this wall.
    if (question.isEmpty() || !chkHeni_->isEnabled())
        return false;
    if (Host().Dialogs().MsgBox(question, common::kMsgYesNo | common::kMsgQuestion, Host().ProgramTitle(), this) ==
        common::kMsgYes)
        return false;
    // Any answer but Yes refuses the input and puts the focus on the Kh method, the choice to
    // reconsider.
    optKh_->button(0)->setFocus();
    return true;
}

// Writes the controls into the wall record. The record is read afresh first, so fields that are
// not set here, or whose box is skipped as empty, keep their stored values. Boxes in hidden frames
// are stored too, and data for another wall kind therefore survive.
bool frmInpYaita::StoreInput()
{
    bool khChanged = false;
    const bool stored = StoreRows([&] {
        QStringList notes;
        WallSpecData r = ReadWallSpecData(project_.Db(), notes);
        PutNumber(r.Nchi, nmbDrN_);
        PutNumber(r.DbK0, nmbDbK_[0]);
        PutNumber(r.DbK1, nmbDbK_[1]);
        PutNumber(r.DbK2, nmbDbK_[2]);
        PutNumber(r.rz, nmbRz_);
        PutNumber(r.Ri, nmbRi_);
        // Same positions as unitBoxes_. The two null entries are the twin boxes nmbSgmU1_ and
        // nmbTauU1_: SgmU and TauU are taken from the first box of each pair, which relies on the
        // event filter having copied an edit across.
        OptNumber* units[] = {&r.SgmU,     &r.TauU,     nullptr,    &r.SgmS,    nullptr, &r.TauS,
                              &r.YkyitSgm, &r.YkyitTau, &r.SoilSgm, &r.SoilTau, &r.Kh,   &r.Eo};
        for (std::size_t i = 0; i < unitBoxes_.size(); ++i)
            if (units[i] && !unitBoxes_[i].box->IsEmpty())
                *units[i] = common::UnitBoxValue(unitBoxes_[i]);
        if (!nmbKhB_->IsEmpty())
            r.BB = common::UnitBoxValue(lengthBoxes_[0]);
        PutNumber(r.Heni0, nmbHeni0_);
        PutNumber(r.Heni1, nmbHeni1_);
        PutNumber(r.Alpha, nmbKhAlpha_);
        PutNumber(r.KuiPich, nmbKuiPich_);
        PutNumber(r.ShdKHb, nmbShdHb_);
        PutNumber(r.JudKHb, nmbJudHb_);
        r.GsJbn = static_cast<std::int16_t>(optGsJbn_->checkedId() + 1);
        r.DrJbn = static_cast<std::int16_t>(optDrJbn_->checkedId() + 1);
        r.DbSui = static_cast<std::int16_t>(optDbSui_->checkedId() + 1);
        r.KhKind = static_cast<std::int16_t>(optKh_->checkedId() + 1);
        r.SMWWari = static_cast<std::int16_t>(optSMWWarituke_->checkedId() + 1);
        r.SMWJiban = static_cast<std::int16_t>(optSMWJiban_->checkedId() + 1);
        r.SMWSounyu = static_cast<std::int16_t>(optSMWSounyu_->checkedId() + 1);
        r.DbDoatsu = chkDbDoatsu_->isChecked();
        r.ChikHeni = chkHeni_->isChecked();
        r.SokTeiko = chkSkteiko_->isChecked();
        // Without a choice the stored diameter is kept, including one that the member database no
        // longer lists. For wall kind 3 the check has already asked for a choice.
        if (cboSMWSakkoukei_->currentIndex() >= 0)
            r.SMWSakkouKei = static_cast<std::int16_t>(augers_[cboSMWSakkoukei_->currentIndex()].first);
        WriteWallSpecData(project_.Db(), r);
        // The comparison has to come before the assignment below it, or a change would never be
        // noticed.
        khChanged = *r.KhKind != project_.values.KhKind;
        project_.values.KhKind = *r.KhKind;
        lastStepwise_ = chkHeni_->isChecked();
        lastDirect_ = optKh_->checkedId() == 0;
    });
    // The soil window's grid depends on the Kh method, so it is reshaped if that changed, and only
    // after StoreRows has returned.
    if (khChanged)
        ReshapeOpenForm(kDosouTag, Reshape::SoilGrid);
    return stored;
}

bool frmInpYaita::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving either box of a twin pair copies its value into the other.
    if (event->type() == QEvent::FocusOut) {
        for (auto [a, b] : {std::pair{nmbSgmU0_, nmbSgmU1_}, std::pair{nmbTauU0_, nmbTauU1_}}) {
            // The swap lets one body serve both directions: leaving nmbSgmU1_ makes it a and
            // nmbSgmU0_ b. a and b are copies of the pointers, so the members stay as they were.
            // If 235 is typed in nmbSgmU1_, nmbSgmU0_ receives it and StoreInput finds it there.
            if (watched == b)
                std::swap(a, b);
            // Equal texts are left alone, which spares the other box a needless change. After a
            // copy its exact value must be renewed as well, or a later conversion of units would
            // start from the old number.
            if (watched == a && a->text() != b->text()) {
                b->SetNumber(a->text());
                for (common::UnitBox& u : unitBoxes_)
                    if (u.box == b)
                        u.exact = common::UnitBoxValue(u);
            }
        }
    }
    // The event is passed on in every case, so leaving a box still gets the base form's own
    // handling.
    return DovraneInputForm::eventFilter(watched, event);
}

// Gives the hint for the few controls that have their own text here, and no value for the rest.
// The hint for nmbJudHb_ depends on the design standard: standard 4 lists reference percentages by
// N value, so sand with N of 20 falls under 200%.
std::optional<QString> frmInpYaita::FocusHint(const QWidget* control) const
{
    if (control == nmbJudHb_)
        return project_.values.DesignStandard == 4 ? QStringLiteral(
                                                         "参考値   【砂】N>30→ 300%、30≧N>10→ 200%、N≦10→ 100%    "
                                                         "【粘土】 N>8→ 300%、8≧N>4→ 200%、N≦4→ 100%")
                                                   : QStringLiteral("掘削底面以下の考慮巾係数を入力して下さい｡");
    if (control == nmbKhEo_)
        return QStringLiteral(
            "地盤の変形係数 Eo の標準値を入力します。土層データで指定しない限りこの値が使用されます。");
    if (control == nmbRi_)
        return QStringLiteral("土留め壁の変位量の計算時の断面２次モーメント有効抵抗率。");
    if (control == nmbRz_)
        return QStringLiteral("土留め壁の応力計算時の断面係数、断面積の有効抵抗率。");
    if (control == optDbSui_->button(0) || control == optDbSui_->button(1))
        return QStringLiteral("透水係数が大きな砂地盤、粘性土層挟在砂質土等は別途考慮。(ﾄﾝﾈﾙ標準示方書P64 e)");
    return std::nullopt;
}

}  // namespace dovrane
