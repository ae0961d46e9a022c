/*
 * Builds the main window's menus and toolbars as data and holds the ordered table of input
 * windows. Shared helpers supply the common menus around the program's own entries, and items find
 * their parent by name. The names are a contract with the main window, which connects commands by
 * them and forms some from "mnuData" and a window's tag. The position in the window table is the
 * number by which the check before calculation addresses a window and its box.
 */
#include "dovrane/app/command_table.h"

#include <array>

namespace dovrane {

using namespace common::commands;

common::CommandTable DovraneCommandTable()
{
    common::CommandTable t;
    AddFileMenuHead(t.menus);
    AddFileMenuTail(t.menus);
    AddEditMenu(t.menus);
    t.menus.push_back(Item("mnuEditDosoCopy", "mnuEdit", "主働側ﾃﾞｰﾀｺﾋﾟｰ(&C)", {}, false, false));
    // The main window enables and disables the data items by the "mnuData" prefix, so a new input
    // command needs that prefix to follow along. The second argument names the parent, which makes
    // mnuDataDosou and mnuDataBuzai submenus with their tab commands below them.
    t.menus.insert(t.menus.end(), {
                                      Item("mnuData", "", "ﾃﾞｰﾀ(&D)"),
                                      DataItem("mnuDataShoki", "mnuData", "初期条件(&I)"),
                                      Bar("mnuDataBar1", "mnuData"),
                                      DataItem("mnuDataKouzo", "mnuData", "構造載荷条件(&K)"),
                                      DataItem("mnuDataYaita", "mnuData", "矢板諸元(&Y)"),
                                      DataItem("mnuDataAntei", "mnuData", "安定条件(&A)"),
                                      DataItem("mnuDataShiho", "mnuData", "支保工条件(&S)"),
                                      DataItem("mnuDataKiribari", "mnuData", "切梁位置(&H)"),
                                      Off("mnuDataDosou", "mnuData", "土層条件(&D)"),
                                      DataItem("mnuDataDosouShudou", "mnuDataDosou", "主働側(&S)"),
                                      DataItem("mnuDataDosouJudou", "mnuDataDosou", "受働側（&J)"),
                                      Off("mnuDataBuzai", "mnuData", "部材選択(&B)"),
                                      DataItem("mnuDataBuzaiDodome", "mnuDataBuzai", "土留め材(&D)"),
                                      DataItem("mnuDataBuzaiHaraokoshi", "mnuDataBuzai", "腹起し材(&H)"),
                                      DataItem("mnuDataBuzaiKiribari", "mnuDataBuzai", "切梁材(&K)"),
                                      DataItem("mnuDataBuzaiHiuchi", "mnuDataBuzai", "火打材(&U)"),

                                      Item("mnuTool", "", "ﾂｰﾙ(&T)"),
                                      Off("mnuToolCalculate", "mnuTool", "計算(&C)"),
                                      Item("mnuToolOldUnit", "mnuTool", "旧単位表示(&H)", {}, false, true, true),
                                      Bar("mnuToolBar1", "mnuTool"),
                                      Item("mnuToolOption", "mnuTool", "ｵﾌﾟｼｮﾝ(&O)..."),
                                  });
    AddWindowAndHelpMenus(t.menus);
    AddGridPopup(t.menus);
    t.popupMenus = {QStringLiteral("mnuPopup")};

    AddMainButtons(t.mainToolbar);
    // The keys must equal the window tags, since a click is resolved by comparing the two. 初期条件
    // belongs first: the main window leaves the first action of this toolbar alone when it
    // switches the others.
    AddInputButton(t.inputToolbar, "Shoki", "件名､土留めﾀｲﾌﾟ､種別、検討規準等入力・修正", "初期");
    AddInputButton(t.inputToolbar, "Kouzo", "床付深､水位、上載荷重の入力・修正", "構造");
    AddInputButton(t.inputToolbar, "Yaita", "矢板諸元の入力・修正", "矢板");
    AddInputButton(t.inputToolbar, "Antei", "ヒービング､ボイリングの入力・修正", "安定");
    AddInputButton(t.inputToolbar, "Shiho", "支保工条件の入力・修正", "支保工");
    AddInputButton(t.inputToolbar, "Kiribari", "切梁位置の入力・修正", "切梁");
    AddInputButton(t.inputToolbar, "Dosou", "土層条件の入力・修正", "土層");
    AddInputButton(t.inputToolbar, "Buzai", "部材選択の入力・修正", "部材");
    return t;
}

const InputWindowEntry& InputWindow(int position)
{
    // Built on the first call and kept until the program ends, so references to an entry or its
    // tag may be held. Reordering the rows moves the check boxes too: 3 is 安定条件, 4 支保工条件 and 5
    // 切梁位置.
    static const std::array<InputWindowEntry, kInputWindowCount> windows{{
        {kShokiTag, "frmInpShoki", "初期条件", "初 期 条 件"},
        {kKouzoTag, "frmInpKouzo", "構造載荷条件", "構 造 条 件"},
        {kYaitaTag, "frmInpYaita", "矢板諸元", "矢 板 諸 元"},
        {kAnteiTag, "frmInpAntei", "安定条件", "安 定 条 件"},
        {kShihoTag, "frmInpShiho", "支保工条件", "支保工条件"},
        {kKiribariTag, "frmInpKiribari", "切梁位置", "切 梁 位 置"},
        {kDosouTag, "frmInpDosou", "土層条件", "土 層 条 件"},
        {kBuzaiTag, "frmInpBuzai", "部材選択", "部 材 選 択"},
    }};
    // at() throws for a position outside 0 to 7; a negative one becomes a huge index and throws as
    // well.
    return windows.at(static_cast<std::size_t>(position));
}

}  // namespace dovrane
