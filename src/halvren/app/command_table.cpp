#include "halvren/app/command_table.h"

namespace halvren {

using namespace common::commands;

common::CommandTable HalvrenCommandTable()
{
    common::CommandTable t;
    AddFileMenuHead(t.menus);
    t.menus.insert(t.menus.end(), {
                                      Off("mnuFileZEP", "mnuFile", "『ゼプ』互換ファイル出力(&J)..."),
                                      Off("mnuFileDXF", "mnuFile", "DXFファイル出力(&D)..."),
                                      Bar("mnuFileBar3", "mnuFile"),
                                  });
    AddFileMenuTail(t.menus);
    AddEditMenu(t.menus);
    t.menus.insert(t.menus.end(), {
                                      Hidden("mnuEditCalcShiho", "mnuEdit", "支保工自動計算(&K)"),
                                      Hidden("mnuEditCalcPlate", "mnuEdit", "ﾌﾟﾚｰﾄ自動計算(&K)"),
                                      Hidden("mnuEditExchangeRing", "mnuEdit", "ﾘﾝｸﾞ交換(&G)"),
                                      Hidden("mnuEditCalcPlateWari", "mnuEdit", "プレート再計算(&K)"),
                                      Hidden("mnuEditPlatePreview", "mnuEdit", "ﾌﾟﾚｰﾄ割ﾌﾟﾚﾋﾞｭｰ(&R)"),

                                      Item("mnuView", "", "表示(&V)"),
                                      Off("mnuViewZoomOff", "mnuView", "全体表示(&A)"),
                                      Off("mnuViewZoomIn", "mnuView", "画面表示拡大(&I)"),
                                      Off("mnuViewZoomOut", "mnuView", "画面表示縮小(&O)"),
                                      Off("mnuViewZoomRange", "mnuView", "指定範囲の拡大(&R)"),
                                      Bar("mnuViewBar1", "mnuView"),
                                      Item("mnuViewOldUnit", "mnuView", "旧単位表示(&H)", {}, false, true, true),
                                      Bar("mnuViewBar2", "mnuView"),
                                      Item("mnuViewGrid", "mnuView", "グリッド(&G)", {}, true, true, true),

                                      Item("mnuData", "", "ﾃﾞｰﾀ(&D)"),
                                      DataItem("mnuDataShoki", "mnuData", "初期データ(&I)"),
                                      DataItem("mnuDataKaju", "mnuData", "荷重データ(&K)"),
                                      Off("mnuDataPlate", "mnuData", "プレートデータ(&Y)"),
                                      DataItem("mnuDataPlateKind", "mnuDataPlate", "プレート種別(&K)"),
                                      DataItem("mnuDataPlateSection", "mnuDataPlate", "プレート割付(&S)"),
                                      DataItem("mnuDataShiho", "mnuData", "支保工データ(&S)"),
                                      DataItem("mnuDataFukko", "mnuData", "覆工データ(&F)"),

                                      Item("mnuTool", "", "ﾂｰﾙ(&T)"),
                                      Item("mnuToolCalculate", "mnuTool", "計算開始(&C)"),
                                      Item("mnuToolPlot", "mnuTool", "作図開始(&P)"),
                                      Bar("mnuToolBar1", "mnuTool"),
                                      Item("mnuToolOption", "mnuTool", "ｵﾌﾟｼｮﾝ(&O)..."),
                                  });
    AddWindowAndHelpMenus(t.menus);
    AddGridPopup(t.menus);
    t.menus.insert(t.menus.end(), {
                                      Item("mnuPopupFukko", "", "覆工ポップアップ"),
                                      Item("mnuPopupFukkoOn", "mnuPopupFukko", "この覆工板を設置する"),
                                      Item("mnuPopupFukkoOff", "mnuPopupFukko", "この覆工板を設置しない"),
                                      Bar("mnuPopupFukkoBar1", "mnuPopupFukko"),
                                      Item("mnuPopupFukkoType(0)", "mnuPopupFukko", "3000*1000*200", {}, false, false),
                                      Item("mnuPopupFukkoType(1)", "mnuPopupFukko", "", {}, false, false),
                                      Item("mnuPopupFukkoType(2)", "mnuPopupFukko", "", {}, false, false),
                                      Item("mnuPopupFukkoType(3)", "mnuPopupFukko", "", {}, false, false),
                                      Item("mnuPopupFukkoType(4)", "mnuPopupFukko", "", {}, false, false),
                                      Item("mnuPopupFukkoType(5)", "mnuPopupFukko", "", {}, false, false),
                                  });
    t.popupMenus = {QStringLiteral("mnuPopup"), QStringLiteral("mnuPopupFukko")};

    AddMainButtons(t.mainToolbar);
    t.mainToolbar.insert(t.mainToolbar.end(),
                         {
                             Button("Plot", "作図開始", "作図", true, true),
                             Spacer("PlotSpc1", false),
                             Button("ZoomOff", "全体表示", "全体", false, false, false),
                             Button("ZoomIn", "画面表示拡大", "拡大", false, false, false),
                             Button("ZoomOut", "画面表示縮小", "縮小", false, false, false),
                             Button("ZoomRange", "範囲指定で画面表示拡大", "範囲", false, false, false),
                             Spacer("cboZoom", false),
                             Spacer("PlotSpc2", false),
                             Button("ZEP", "『ゼプ』互換ファイル出力", "ゼプ", false, false, false),
                             Button("DXF", "DXFファイル出力", "DXF", false, false, false),
                         });
    AddInputButton(t.inputToolbar, "Shoki", "件名､形状､サイズ、深さ等入力・修正", "初期");
    AddInputButton(t.inputToolbar, "Kaju", "安定計算時の土質、土圧係数、上載荷重等の入力・修正", "荷重");
    AddInputButton(t.inputToolbar, "Plate", "プレート、補強材の入力・修正", "ﾌﾟﾚｰﾄ");
    AddInputButton(t.inputToolbar, "Shiho", "縦梁、切梁、腹起し材の入力・修正", "支保工");
    AddInputButton(t.inputToolbar, "Fukko", "覆工構成の入力・修正", "覆工");
    return t;
}

}  // namespace halvren
