#include "halvren/app/command_table.h"

#include <cstring>

namespace halvren {

namespace {

using common::MenuItemSpec;
using common::ToolButtonSpec;

MenuItemSpec Item(const char* name, const char* parent, const char* caption, QKeySequence key = {}, bool enabled = true,
                  bool visible = true, bool checkable = false)
{
    return MenuItemSpec{QString::fromUtf8(name), QString::fromUtf8(parent), QString::fromUtf8(caption), key, enabled,
                        visible, checkable};
}

MenuItemSpec Off(const char* name, const char* parent, const char* caption, QKeySequence key = {})
{
    return Item(name, parent, caption, key, false);
}

MenuItemSpec Hidden(const char* name, const char* parent, const char* caption, bool enabled = true)
{
    return Item(name, parent, caption, {}, enabled, false);
}

MenuItemSpec Bar(const char* name, const char* parent, bool visible = true)
{
    return Item(name, parent, "-", {}, true, visible);
}

MenuItemSpec DataItem(const char* name, const char* parent, const char* caption)
{
    return Item(name, parent, caption, {}, false, true, true);
}

// Theme icons of the buttons that have one; the others (units, input forms, export formats) show their text.
QString ThemeIconFor(const char* key)
{
    static const std::pair<const char*, const char*> kIcons[] = {
        {"New", "document-new"},       {"Open", "document-open"},         {"Save", "document-save"},
        {"PrintPreview", "document-print-preview"}, {"Print", "document-print"}, {"Cut", "edit-cut"},
        {"Copy", "edit-copy"},         {"Paste", "edit-paste"},           {"AllClose", "window-close"},
        {"Calc", "accessories-calculator"}, {"Plot", "applications-graphics"}, {"ZoomOff", "zoom-fit-best"},
        {"ZoomIn", "zoom-in"},         {"ZoomOut", "zoom-out"},           {"ZoomRange", "edit-find"},
    };
    for (const auto& [button, icon] : kIcons)
        if (std::strcmp(button, key) == 0)
            return QString::fromLatin1(icon);
    return {};
}

ToolButtonSpec Button(const char* key, const char* tooltip, const char* text, bool enabled = true, bool checkable = false,
                      bool visible = true)
{
    return ToolButtonSpec{QString::fromUtf8(key), QString::fromUtf8(tooltip), QString::fromUtf8(text), ThemeIconFor(key),
                          checkable, false, visible, enabled};
}

ToolButtonSpec Spacer(const char* key, bool visible = true)
{
    return ToolButtonSpec{QString::fromUtf8(key), {}, {}, {}, false, true, visible, true};
}

} // namespace

common::CommandTable HalvrenCommandTable()
{
    common::CommandTable t;
    t.menus = {
        Item("mnuFile", "", "ﾌｧｲﾙ(&F)"),
        Item("mnuFileNew", "mnuFile", "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N)),
        Item("mnuFileOpen", "mnuFile", "開く(&O)", QKeySequence(Qt::CTRL | Qt::Key_O)),
        Off("mnuFileSave", "mnuFile", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)),
        Off("mnuFileSaveAs", "mnuFile", "名前を付けて保存(&A)..."),
        Bar("mnuFileBar1", "mnuFile"),
        Off("mnuFileExportPDF", "mnuFile", "PDFへｴｸｽﾎﾟｰﾄ(&P)..."),
        Off("mnuFileExportWord", "mnuFile", "Wordへｴｸｽﾎﾟｰﾄ(&W)..."),
        Bar("mnuFileBar2", "mnuFile"),
        Off("mnuFileZEP", "mnuFile", "『ゼプ』互換ファイル出力(&J)..."),
        Off("mnuFileDXF", "mnuFile", "DXFファイル出力(&D)..."),
        Bar("mnuFileBar3", "mnuFile"),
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
    };
    t.popupMenus = {QStringLiteral("mnuPopup"), QStringLiteral("mnuPopupFukko")};

    t.mainToolbar = {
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
    };
    t.inputToolbar = {
        Button("Shoki", "件名､形状､サイズ、深さ等入力・修正", "初期"),
        Button("Shoki2", "件名､形状､サイズ、深さ等入力・修正", "初期", true, true, false),
        Button("Kaju", "安定計算時の土質、土圧係数、上載荷重等の入力・修正", "荷重"),
        Button("Kaju2", "安定計算時の土質、土圧係数、上載荷重等の入力・修正", "荷重", true, true, false),
        Button("Plate", "プレート、補強材の入力・修正", "ﾌﾟﾚｰﾄ"),
        Button("Plate2", "プレート、補強材の入力・修正", "ﾌﾟﾚｰﾄ", true, true, false),
        Button("Shiho", "縦梁、切梁、腹起し材の入力・修正", "支保工"),
        Button("Shiho2", "縦梁、切梁、腹起し材の入力・修正", "支保工", true, true, false),
        Button("Fukko", "覆工構成の入力・修正", "覆工"),
        Button("Fukko2", "覆工構成の入力・修正", "覆工", true, true, false),
    };
    return t;
}

} // namespace halvren
