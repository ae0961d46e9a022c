/*
 * Assembles the program's command table by appending rows to one list in display order, mixing
 * shared helper groups with the program's own items. A row names its parent by string, and an
 * empty parent marks a top-level menu. The names and button keys are the same strings by which
 * frmMain later looks up and connects its commands, so a renamed row loses its handler.
 */
#include "halvren/app/command_table.h"

namespace halvren {

using namespace common::commands;

common::CommandTable HalvrenCommandTable()
{
    common::CommandTable t;
    AddFileMenuHead(t.menus);
    AddDrawingExportItems(t.menus);
    AddFileMenuTail(t.menus);
    AddEditMenu(t.menus);
    // These edit commands belong to single input forms; frmMain routes each of them to the bracing
    // or the plate form if that form is open.
    t.menus.insert(t.menus.end(), {
                                      Hidden("mnuEditCalcShiho", "mnuEdit", "支保工自動計算(&K)"),
                                      Hidden("mnuEditCalcPlate", "mnuEdit", "ﾌﾟﾚｰﾄ自動計算(&K)"),
                                      Hidden("mnuEditExchangeRing", "mnuEdit", "ﾘﾝｸﾞ交換(&G)"),
                                      Hidden("mnuEditCalcPlateWari", "mnuEdit", "プレート再計算(&K)"),
                                      Hidden("mnuEditPlatePreview", "mnuEdit", "ﾌﾟﾚｰﾄ割ﾌﾟﾚﾋﾞｭｰ(&R)"),
                                  });
    t.menus.push_back(Item("mnuView", "", "表示(&V)"));
    AddZoomItems(t.menus);
    // mnuDataPlate is itself a row under mnuData and the parent of the two plate rows after it,
    // which open the same plate form on tab 0 and tab 1.
    t.menus.insert(t.menus.end(), {
                                      Item("mnuViewOldUnit", "mnuView", "旧単位表示(&H)", {}, false, true, true),
                                      Bar("mnuViewBar2", "mnuView"),
                                      GridItem(),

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
    AddDrawingProgramTail(t, "3000*1000*200", true);
    // The order matters: frmMain::EnableDataMenus leaves the input toolbar's first action out of
    // its switching, so the initial-data button has to stay in front to remain usable before a
    // shape is stored.
    AddInputButton(t.inputToolbar, "Shoki", "件名､形状､サイズ、深さ等入力・修正", "初期");
    AddInputButton(t.inputToolbar, "Kaju", "安定計算時の土質、土圧係数、上載荷重等の入力・修正", "荷重");
    AddInputButton(t.inputToolbar, "Plate", "プレート、補強材の入力・修正", "ﾌﾟﾚｰﾄ");
    AddInputButton(t.inputToolbar, "Shiho", "縦梁、切梁、腹起し材の入力・修正", "支保工");
    AddInputButton(t.inputToolbar, "Fukko", "覆工構成の入力・修正", "覆工");
    return t;
}

}  // namespace halvren
