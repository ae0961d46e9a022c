/*
 * Builds the rows of a main window's command table: menu items, pop-up menus and toolbar buttons
 * as plain data, with no widget made here. Small makers such as Item, Off and Button fill one row
 * with its starting state, and the Add functions append fixed blocks of rows to the caller's
 * vector. Rows are tied together by name alone: an item names its parent, so the text must match
 * the parent's row exactly. The order of the calls is the order of the rows, and a second call of
 * a block appends its rows again.
 */
#include "common/ui/command_table.h"

#include <cstring>
#include <utility>

namespace common::commands {

MenuItemSpec Item(const char* name, const char* parent, const char* caption, QKeySequence key, bool enabled,
                  bool visible, bool checkable)
{
    // The values are given by position and must follow the order of the fields in MenuItemSpec.
    // Names and captions are copied into QStrings, so the caller's buffers need not outlive the
    // call; they are read as UTF-8, which the Japanese captions depend on.
    return MenuItemSpec{QString::fromUtf8(name),
                        QString::fromUtf8(parent),
                        QString::fromUtf8(caption),
                        key,
                        enabled,
                        visible,
                        checkable};
}

MenuItemSpec Off(const char* name, const char* parent, const char* caption, QKeySequence key)
{
    return Item(name, parent, caption, key, false);
}

MenuItemSpec Hidden(const char* name, const char* parent, const char* caption, bool enabled)
{
    // The {} is the empty shortcut, passed only to reach the flags behind it. Enabled and visible
    // are separate, so a hidden item is still enabled unless the caller says otherwise.
    return Item(name, parent, caption, {}, enabled, false);
}

MenuItemSpec Bar(const char* name, const char* parent, bool visible)
{
    return Item(name, parent, "-", {}, true, visible);
}

MenuItemSpec DataItem(const char* name, const char* parent, const char* caption)
{
    // The three flags are enabled, visible and checkable: the item starts disabled, in view and
    // able to carry a check mark.
    return Item(name, parent, caption, {}, false, true, true);
}

// Theme icons of the buttons that have one; the others (units, input forms, export formats) show their text.
QString ThemeIconFor(const char* key)
{
    // Keys are matched whole and with case: "Zoom" finds nothing though "ZoomIn" is listed. A new
    // button needs a row here only if it is to show an icon; without one the name stays empty and
    // the button needs a text.
    static const std::pair<const char*, const char*> kIcons[] = {
        {"New", "document-new"},
        {"Open", "document-open"},
        {"Save", "document-save"},
        {"PrintPreview", "document-print-preview"},
        {"Print", "document-print"},
        {"Cut", "edit-cut"},
        {"Copy", "edit-copy"},
        {"Paste", "edit-paste"},
        {"AllClose", "window-close"},
        {"Calc", "accessories-calculator"},
        {"Plot", "applications-graphics"},
        {"ZoomOff", "zoom-fit-best"},
        {"ZoomIn", "zoom-in"},
        {"ZoomOut", "zoom-out"},
        {"ZoomRange", "edit-find"},
    };
    for (const auto& [button, icon] : kIcons)
        if (std::strcmp(button, key) == 0)
            return QString::fromLatin1(icon);
    return {};
}

ToolButtonSpec Button(const char* key, const char* tooltip, const char* text, bool enabled, bool checkable,
                      bool visible)
{
    // The fields of ToolButtonSpec stand in another order than the parameters: checkable, spacer,
    // visible, enabled here against enabled, checkable, visible above. All are bool, so a swap
    // would still compile.
    return ToolButtonSpec{QString::fromUtf8(key),
                          QString::fromUtf8(tooltip),
                          QString::fromUtf8(text),
                          ThemeIconFor(key),
                          checkable,
                          false,
                          visible,
                          enabled};
}

ToolButtonSpec Spacer(const char* key, bool visible)
{
    return ToolButtonSpec{QString::fromUtf8(key), {}, {}, {}, false, true, visible, true};
}

void AddFileMenuHead(std::vector<MenuItemSpec>& menus)
{
    // The mnuFile row comes first, and the rows of AddFileMenuTail and AddDrawingExportItems name
    // it as their parent. New and Open start enabled; saving and the exports start disabled.
    menus.insert(menus.end(), {
                                  Item("mnuFile", "", "ﾌｧｲﾙ(&F)"),
                                  Item("mnuFileNew", "mnuFile", "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N)),
                                  Item("mnuFileOpen", "mnuFile", "開く(&O)", QKeySequence(Qt::CTRL | Qt::Key_O)),
                                  Off("mnuFileSave", "mnuFile", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)),
                                  Off("mnuFileSaveAs", "mnuFile", "名前を付けて保存(&A)..."),
                                  Bar("mnuFileBar1", "mnuFile"),
                                  Off("mnuFileExportPDF", "mnuFile", "PDFへｴｸｽﾎﾟｰﾄ(&P)..."),
                                  Off("mnuFileExportWord", "mnuFile", "Wordへｴｸｽﾎﾟｰﾄ(&W)..."),
                                  Bar("mnuFileBar2", "mnuFile"),
                              });
}

void AddFileMenuTail(std::vector<MenuItemSpec>& menus)
{
    // The four recent-file rows start hidden and without caption, and mnuFileBar6 is hidden with
    // them, so that with no recent file only mnuFileBar5 stands before the exit item.
    menus.insert(menus.end(), {
                                  Item("mnuFilePrinterSetup", "mnuFile", "ﾌﾟﾘﾝﾀの設定(&U)..."),
                                  Off("mnuFilePrintPageSetup", "mnuFile", "ﾍﾟｰｼﾞ設定(&U)..."),
                                  Off("mnuFilePrintPreview", "mnuFile", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
                                  Off("mnuFilePrint", "mnuFile", "印刷(&P)...", QKeySequence(Qt::CTRL | Qt::Key_P)),
                                  Bar("mnuFileBar5", "mnuFile"),
                                  Hidden("mnuFileMRU(0)", "mnuFile", ""),
                                  Hidden("mnuFileMRU(1)", "mnuFile", ""),
                                  Hidden("mnuFileMRU(2)", "mnuFile", ""),
                                  Hidden("mnuFileMRU(3)", "mnuFile", ""),
                                  Bar("mnuFileBar6", "mnuFile", false),
                                  Item("mnuFileExit", "mnuFile", "終了(&X)"),
                              });
}

void AddEditMenu(std::vector<MenuItemSpec>& menus)
{
    // mnuEditBar2 is hidden together with the three items after it, so mnuEditBar3 alone divides
    // 削除 from すべて選択. Showing those items without the bar would run them straight on from 削除.
    menus.insert(menus.end(),
                 {
                     Item("mnuEdit", "", "編集(&E)"),
                     Off("mnuEditUndo", "mnuEdit", "元に戻す(&U)", QKeySequence(Qt::CTRL | Qt::Key_Z)),
                     Bar("mnuEditBar1", "mnuEdit"),
                     Off("mnuEditCut", "mnuEdit", "切り取り(&T)", QKeySequence(Qt::CTRL | Qt::Key_X)),
                     Off("mnuEditCopy", "mnuEdit", "ｺﾋﾟｰ(&C)", QKeySequence(Qt::CTRL | Qt::Key_C)),
                     Off("mnuEditPaste", "mnuEdit", "貼り付け(&P)", QKeySequence(Qt::CTRL | Qt::Key_V)),
                     Off("mnuEditClear", "mnuEdit", "削除", QKeySequence(Qt::Key_Delete)),
                     Bar("mnuEditBar2", "mnuEdit", false),
                     Hidden("mnuEditUnderCopy", "mnuEdit", "下方向へコピー(&L)"),
                     Hidden("mnuEditInsert", "mnuEdit", "挿入(&i)"),
                     Hidden("mnuEditDelete", "mnuEdit", "削除(&D)"),
                     Bar("mnuEditBar3", "mnuEdit"),
                     Off("mnuEditSelectAll", "mnuEdit", "すべて選択(&A)", QKeySequence(Qt::CTRL | Qt::Key_A)),
                     Bar("mnuEditBar4", "mnuEdit", false),
                 });
}

void AddWindowAndHelpMenus(std::vector<MenuItemSpec>& menus)
{
    menus.insert(menus.end(), {
                                  Item("mnuWindow", "", "ｳｨﾝﾄﾞｳ(&W)"),
                                  Item("mnuWindowCascade", "mnuWindow", "重ねて表示(&C)"),
                                  Item("mnuWindowAllClose", "mnuWindow", "全入力ｳｨﾝﾄﾞｳを閉じる(&Q)"),

                                  Item("mnuHelp", "", "ﾍﾙﾌﾟ(&H)"),
                                  Item("mnuHelpThisWindow", "mnuHelp", "現在処理のヘルプ", QKeySequence(Qt::Key_F1)),
                                  Item("mnuHelpTopic", "mnuHelp", "ﾄﾋﾟｯｸの検索(&H)..."),
                                  Bar("mnuHelpBar1", "mnuHelp"),
                                  Item("mnuHelpWebInfo", "mnuHelp", "製品ｻﾎﾟｰﾄWeb(&W)"),
                                  Bar("mnuHelpBar2", "mnuHelp"),
                                  Item("mnuHelpAbout", "mnuHelp", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                              });
}

void AddGridPopup(std::vector<MenuItemSpec>& menus)
{
    // The rows have no shortcuts: the keys stand in the Edit menu's rows, and "Del" in the 消去
    // caption is only text. The same key on two active actions is ambiguous in Qt, and then
    // neither is triggered.
    menus.insert(menus.end(), {
                                  Item("mnuPopup", "", "ポップアップ１"),
                                  Item("mnuPopupUndo", "mnuPopup", "元に戻す(&U)"),
                                  Bar("mnuPopupBar1", "mnuPopup"),
                                  Off("mnuPopupCut", "mnuPopup", "切り取り(&T)"),
                                  Off("mnuPopupCopy", "mnuPopup", "ｺﾋﾟｰ(&C)"),
                                  Off("mnuPopupPaste", "mnuPopup", "貼り付け(&P)"),
                                  Item("mnuPopupClear", "mnuPopup", "消去      Del"),
                                  Bar("mnuPopupBar2", "mnuPopup"),
                                  Item("mnuPopupUnderCopy", "mnuPopup", "下方向へコピー(&L)"),
                                  Item("mnuPopupInsert", "mnuPopup", "挿入(&i)"),
                                  Item("mnuPopupDelete", "mnuPopup", "削除(&D)"),
                                  Bar("mnuPopupBar3", "mnuPopup"),
                                  Item("mnuPopupSelectall", "mnuPopup", "すべて選択(&A)"),
                              });
}

void AddMainButtons(std::vector<ToolButtonSpec>& buttons)
{
    // A single flag after the text means disabled. UnitChange is off and checkable, Calc on and
    // checkable, so these two can stay pressed while the others are plain push buttons.
    buttons.insert(buttons.end(), {
                                      Button("New", "新規作成", "新規"),
                                      Button("Open", "開く", "開く"),
                                      Button("Save", "保存", "保存", false),
                                      Button("PrintPreview", "印刷ﾌﾟﾚﾋﾞｭｰ", "ﾌﾟﾚﾋﾞｭｰ", false),
                                      Button("Print", "印刷", "印刷", false),
                                      Button("Cut", "切り取り", "切取", false),
                                      Button("Copy", "ｺﾋﾟｰ", "ｺﾋﾟｰ", false),
                                      Button("Paste", "貼り付け", "貼付", false),
                                      Button("UnitChange", "SI⇔旧 表示単位変換", "SI⇔旧", false, true),
                                      Button("AllClose", "全入力ｳｨﾝﾄﾞｳを閉じる", "全閉", false),
                                      Button("Calc", "計算開始", "計算", true, true),
                                  });
}

void AddDrawingExportItems(std::vector<MenuItemSpec>& menus)
{
    menus.insert(menus.end(), {
                                  Off("mnuFileZEP", "mnuFile", "『ゼプ』互換ファイル出力(&J)..."),
                                  Off("mnuFileDXF", "mnuFile", "DXFファイル出力(&D)..."),
                                  Bar("mnuFileBar3", "mnuFile"),
                              });
}

void AddZoomItems(std::vector<MenuItemSpec>& menus)
{
    // No function here adds the mnuView row, so the caller must supply it; the same holds for
    // GridItem.
    menus.insert(menus.end(), {
                                  Off("mnuViewZoomOff", "mnuView", "全体表示(&A)"),
                                  Off("mnuViewZoomIn", "mnuView", "画面表示拡大(&I)"),
                                  Off("mnuViewZoomOut", "mnuView", "画面表示縮小(&O)"),
                                  Off("mnuViewZoomRange", "mnuView", "指定範囲の拡大(&R)"),
                                  Bar("mnuViewBar1", "mnuView"),
                              });
}

MenuItemSpec GridItem()
{
    // Unlike the rows of DataItem, this checkable item starts enabled.
    return Item("mnuViewGrid", "mnuView", "グリッド(&G)", {}, true, true, true);
}

void AddDeckPopup(std::vector<MenuItemSpec>& menus, const char* firstKind)
{
    menus.insert(menus.end(), {
                                  Item("mnuPopupFukko", "", "覆工ポップアップ"),
                                  Item("mnuPopupFukkoOn", "mnuPopupFukko", "この覆工板を設置する"),
                                  Item("mnuPopupFukkoOff", "mnuPopupFukko", "この覆工板を設置しない"),
                                  Bar("mnuPopupFukkoBar1", "mnuPopupFukko"),
                              });
    // Gives mnuPopupFukkoType(0) to mnuPopupFukkoType(5), all disabled and hidden, even the first,
    // which alone has a caption.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "mnuPopupFukkoType(" + QByteArray::number(i) + ')';
        menus.push_back(Item(name.constData(), "mnuPopupFukko", i == 0 ? firstKind : "", {}, false, false));
    }
}

void AddDrawingButtons(std::vector<ToolButtonSpec>& buttons, bool plotEnabled)
{
    // Only Plot is in view at first. The zooms and exports are both hidden and disabled, so
    // showing them is not enough to make them usable; the spacers, cboZoom among them, are hidden
    // but enabled.
    buttons.insert(buttons.end(), {
                                      Button("Plot", "作図開始", "作図", plotEnabled, true),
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
}

void AddInputButton(std::vector<ToolButtonSpec>& buttons, const char* key, const char* tooltip, const char* text)
{
    buttons.push_back(Button(key, tooltip, text));
    // Key "Load" gives the twin "Load2", so no other button may use that key. The twin is hidden
    // but enabled and checkable, with the same tooltip and text, so the two can change places
    // without a change of wording.
    const QByteArray twin = QByteArray(key) + '2';
    buttons.push_back(Button(twin.constData(), tooltip, text, true, true, false));
}

void AddDrawingProgramTail(CommandTable& table, const char* firstDeckKind, bool plotEnabled)
{
    // The caller's own menus must already be in the table, as these blocks append behind them.
    AddWindowAndHelpMenus(table.menus);
    AddGridPopup(table.menus);
    AddDeckPopup(table.menus, firstDeckKind);
    // This assignment replaces the list, while the vectors grow, so a program's further pop-up
    // menus must be added after this call. The two names must equal the top rows of AddGridPopup
    // and AddDeckPopup, as this list is what marks a top-level menu as a pop-up.
    table.popupMenus = {QStringLiteral("mnuPopup"), QStringLiteral("mnuPopupFukko")};
    AddMainButtons(table.mainToolbar);
    AddDrawingButtons(table.mainToolbar, plotEnabled);
}

}  // namespace common::commands
