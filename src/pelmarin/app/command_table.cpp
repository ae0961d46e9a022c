#include "pelmarin/app/command_table.h"

#include <algorithm>

namespace pelmarin {

using namespace common::commands;

common::CommandTable PelmarinCommandTable()
{
    common::CommandTable t;
    AddFileMenuHead(t.menus);
    t.menus.insert(t.menus.end(), {
                                      Off("mnuFileImport", "mnuFile", "山留計算からのｲﾝﾎﾟｰﾄ(&I)..."),
                                      Off("mnuFileZEP", "mnuFile", "『ゼプ』互換ファイル出力(&J)..."),
                                      Off("mnuFileDXF", "mnuFile", "DXFファイル出力(&D)..."),
                                      Bar("mnuFileBar3", "mnuFile"),
                                  });
    AddFileMenuTail(t.menus);
    AddEditMenu(t.menus);
    t.menus.insert(t.menus.end(), {
                                      Item("mnuView", "", "表示(&V)"),
                                      Off("mnuViewZoomOff", "mnuView", "全体表示(&A)"),
                                      Off("mnuViewZoomIn", "mnuView", "画面表示拡大(&I)"),
                                      Off("mnuViewZoomOut", "mnuView", "画面表示縮小(&O)"),
                                      Off("mnuViewZoomRange", "mnuView", "指定範囲の拡大(&R)"),
                                      Bar("mnuViewBar1", "mnuView"),
                                      Item("mnuViewGrid", "mnuView", "グリッド(&G)", {}, true, true, true),

                                      Item("mnuData", "", "ﾃﾞｰﾀ(&D)"),
                                      DataItem("mnuDataShoki", "mnuData", "初期データ(&I)"),
                                      DataItem("mnuDataHeiHari", "mnuData", "平面梁位置データ(&H)"),
                                      DataItem("mnuDataDanHari", "mnuData", "断面梁位置データ(&D)"),
                                      Off("mnuDataHiuchi", "mnuData", "火打ちデータ(&U)"),
                                      DataItem("mnuDataHiuchiSize", "mnuDataHiuchi", "火打ちサイズ(&S)"),
                                      DataItem("mnuDataHiuchiUmu", "mnuDataHiuchi", "火打ち有無(&E)"),
                                      Off("mnuDataBuzai", "mnuData", "部材データ(&B)"),
                                      DataItem("mnuDataBuzaiYamadome", "mnuDataBuzai", "土留材(&Y)"),
                                      DataItem("mnuDataBuzaiShiho", "mnuDataBuzai", "支保材(&S)"),
                                      Off("mnuDataFukko", "mnuData", "覆工データ(&F)"),
                                      DataItem("mnuDataFukkoHaichi", "mnuDataFukko", "覆工配置(&H)"),
                                      DataItem("mnuDataFukkoShiho", "mnuDataFukko", "覆工支保材(&S)"),

                                      Item("mnuTool", "", "ﾂｰﾙ(&T)"),
                                      Off("mnuToolPlot", "mnuTool", "作図開始(&P)"),
                                      Bar("mnuToolBar1", "mnuTool"),
                                      Item("mnuToolOption", "mnuTool", "ｵﾌﾟｼｮﾝ(&O)..."),
                                  });
    AddWindowAndHelpMenus(t.menus);
    const auto topic = std::find_if(t.menus.begin(), t.menus.end(), [](const common::MenuItemSpec& m) {
        return m.name == QLatin1String("mnuHelpTopic");
    });
    t.menus.insert(topic + 1, Item("mnuHelpImportInfo", "mnuHelp", "ｲﾝﾎﾟｰﾄ情報(&I)..."));
    AddGridPopup(t.menus);
    t.menus.insert(t.menus.end(), {
                                      Item("mnuPopupFukko", "", "覆工ポップアップ"),
                                      Item("mnuPopupFukkoOn", "mnuPopupFukko", "この覆工板を設置する"),
                                      Item("mnuPopupFukkoOff", "mnuPopupFukko", "この覆工板を設置しない"),
                                      Bar("mnuPopupFukkoBar1", "mnuPopupFukko"),
                                      Item("mnuPopupFukkoType(0)", "mnuPopupFukko", "", {}, false, false),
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
                             Button("Plot", "作図開始", "作図", false, true),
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
    // No report: its exports, page setup and the unit and calculation buttons are not this program's; the
    // preview and printer set-up items stay hidden.
    const QStringList absent = {QStringLiteral("mnuFileExportPDF"), QStringLiteral("mnuFileExportWord"),
                                QStringLiteral("mnuFileBar2"), QStringLiteral("mnuFilePrintPageSetup")};
    std::erase_if(t.menus, [&](const common::MenuItemSpec& m) { return absent.contains(m.name); });
    for (common::MenuItemSpec& m : t.menus) {
        if (m.name == QLatin1String("mnuFilePrintPreview") || m.name == QLatin1String("mnuFilePrinterSetup")) {
            m.visible = false;
        }
    }
    std::erase_if(t.mainToolbar, [](const common::ToolButtonSpec& b) {
        return b.key == QLatin1String("UnitChange") || b.key == QLatin1String("Calc");
    });
    AddInputButton(t.inputToolbar, "Shoki", "件名､形状､サイズ、深さ等入力・修正", "初期");
    AddInputButton(t.inputToolbar, "HeiHari", "平面の切梁位置の入力・修正", "平面");
    AddInputButton(t.inputToolbar, "DanHari", "断面の支保工段位置の入力・修正", "断面");
    AddInputButton(t.inputToolbar, "Hiuchi", "火打ちのサイズと有無の入力・修正", "火打");
    AddInputButton(t.inputToolbar, "Buzai", "土留材、支保材の入力・修正", "部材");
    AddInputButton(t.inputToolbar, "Fukko", "覆工構成の入力・修正", "覆工");
    return t;
}

}  // namespace pelmarin
