/*
 * Builds the table of menus and toolbars for the main window. Shared helpers add the common
 * entries, and this program's own items are placed between them, so the order of the calls sets
 * the order of the menus. Once the list is complete, a second pass inserts one help item, removes
 * or hides shared entries and trims the main toolbar. The input buttons come last.
 */
#include "pelmarin/app/command_table.h"

#include <algorithm>

namespace pelmarin {

using namespace common::commands;

common::CommandTable PelmarinCommandTable()
{
    common::CommandTable t;
    AddFileMenuHead(t.menus);
    t.menus.push_back(Off("mnuFileImport", "mnuFile", "山留計算からのｲﾝﾎﾟｰﾄ(&I)..."));
    AddDrawingExportItems(t.menus);
    AddFileMenuTail(t.menus);
    AddEditMenu(t.menus);
    t.menus.push_back(Item("mnuView", "", "表示(&V)"));
    AddZoomItems(t.menus);
    // The second argument names the parent item, which is how deeper levels are formed:
    // mnuDataHiuchiSize hangs under mnuDataHiuchi, itself under mnuData. In this block a parent
    // stands before its children; keep that order when adding items.
    t.menus.insert(t.menus.end(), {
                                      GridItem(),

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
    AddDrawingProgramTail(t, "", false);
    // The shared helpers must have added mnuHelpTopic by now, because topic + 1 is valid only if
    // the search succeeds. The insertion can invalidate topic, so it is not used afterwards.
    const auto topic = std::find_if(t.menus.begin(), t.menus.end(), [](const common::MenuItemSpec& m) {
        return m.name == QLatin1String("mnuHelpTopic");
    });
    t.menus.insert(topic + 1, Item("mnuHelpImportInfo", "mnuHelp", "ｲﾝﾎﾟｰﾄ情報(&I)..."));
    // No report: its exports, page setup and the unit and calculation buttons are not this program's; the
    // preview and printer set-up items stay hidden.
    const QStringList absent = {QStringLiteral("mnuFileExportPDF"), QStringLiteral("mnuFileExportWord"),
                                QStringLiteral("mnuFileBar2"), QStringLiteral("mnuFilePrintPageSetup")};
    // Runs after the helpers, since an entry added later would escape the filter. Names are
    // compared exactly, and one that matches nothing has no effect.
    std::erase_if(t.menus, [&](const common::MenuItemSpec& m) { return absent.contains(m.name); });
    for (common::MenuItemSpec& m : t.menus) {
        if (m.name == QLatin1String("mnuFilePrintPreview") || m.name == QLatin1String("mnuFilePrinterSetup")) {
            m.visible = false;
        }
    }
    std::erase_if(t.mainToolbar, [](const common::ToolButtonSpec& b) {
        return b.key == QLatin1String("UnitChange") || b.key == QLatin1String("Calc");
    });
    // These keys have the same spelling as the tag constants in command_table.h, so change both
    // together.
    AddInputButton(t.inputToolbar, "Shoki", "件名､形状､サイズ、深さ等入力・修正", "初期");
    AddInputButton(t.inputToolbar, "HeiHari", "平面の切梁位置の入力・修正", "平面");
    AddInputButton(t.inputToolbar, "DanHari", "断面の支保工段位置の入力・修正", "断面");
    AddInputButton(t.inputToolbar, "Hiuchi", "火打ちのサイズと有無の入力・修正", "火打");
    AddInputButton(t.inputToolbar, "Buzai", "土留材、支保材の入力・修正", "部材");
    AddInputButton(t.inputToolbar, "Fukko", "覆工構成の入力・修正", "覆工");
    return t;
}

}  // namespace pelmarin
