#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <vector>

namespace common {

// One menu item of a main window. Items are named as the program's controls ("mnuFileNew"); members of a
// control array carry their index: "mnuFileMRU(0)". A caption "-" is a separator.
struct MenuItemSpec {
    QString name;
    QString parent;  // the menu it belongs to; "" for a top-level menu
    QString caption;
    QKeySequence shortcut = {};
    bool enabled = true;
    bool visible = true;
    bool checkable = false;
};

// One toolbar button, by key; a spacer holds a place (for instance of a combo box).
struct ToolButtonSpec {
    QString key;
    QString tooltip;
    QString text;  // shown where the button has no icon
    QString icon;  // name in the freedesktop icon theme; "" for a button that shows its text
    bool checkable = false;
    bool spacer = false;
    bool visible = true;
    bool enabled = true;
};

struct CommandTable {
    std::vector<MenuItemSpec> menus;
    // Top-level menus that only pop up (not shown in the menu bar).
    QStringList popupMenus;
    std::vector<ToolButtonSpec> mainToolbar;
    std::vector<ToolButtonSpec> inputToolbar;
};

}  // namespace common

namespace common::commands {

// Builders of command-table rows.
MenuItemSpec Item(const char* name, const char* parent, const char* caption, QKeySequence key = {}, bool enabled = true,
                  bool visible = true, bool checkable = false);
MenuItemSpec Off(const char* name, const char* parent, const char* caption, QKeySequence key = {});
MenuItemSpec Hidden(const char* name, const char* parent, const char* caption, bool enabled = true);
MenuItemSpec Bar(const char* name, const char* parent, bool visible = true);
// A Data-menu item: checked while its input form is active, off until a file is open.
MenuItemSpec DataItem(const char* name, const char* parent, const char* caption);
ToolButtonSpec Button(const char* key, const char* tooltip, const char* text, bool enabled = true,
                      bool checkable = false, bool visible = true);
ToolButtonSpec Spacer(const char* key, bool visible = true);

// The blocks every program's main window has, in their places.
void AddFileMenuHead(std::vector<MenuItemSpec>& menus);  // ﾌｧｲﾙ(&F) from 新規作成 to the exports
void AddFileMenuTail(std::vector<MenuItemSpec>& menus);  // printing, the recent files and 終了
void AddEditMenu(std::vector<MenuItemSpec>& menus);      // 編集(&E) up to its hidden fourth separator
void AddWindowAndHelpMenus(std::vector<MenuItemSpec>& menus);
void AddGridPopup(std::vector<MenuItemSpec>& menus);  // the input grids' pop-up menu "mnuPopup"
// The main toolbar from 新規作成 to 計算開始.
void AddMainButtons(std::vector<ToolButtonSpec>& buttons);
// The blocks of the drawing programs: the drawing exports of the File menu with their separator; the
// zoom items of the View menu with their separator; the grid item; the deck-layout pop-up "mnuPopupFukko"
// with six kind items, the first captioned firstKind; the drawing buttons of the main toolbar (作図 and,
// shown in drawing mode, the zooms, the zoom box's place "cboZoom" and the exports).
void AddDrawingExportItems(std::vector<MenuItemSpec>& menus);
void AddZoomItems(std::vector<MenuItemSpec>& menus);
MenuItemSpec GridItem();
void AddDeckPopup(std::vector<MenuItemSpec>& menus, const char* firstKind);
void AddDrawingButtons(std::vector<ToolButtonSpec>& buttons, bool plotEnabled);
// The end of a drawing program's table after its Tool menu: the Window and Help menus, the grid and
// deck-layout pop-ups, and the main toolbar with the drawing buttons.
void AddDrawingProgramTail(CommandTable& table, const char* firstDeckKind, bool plotEnabled);
// An input-toolbar button and its pressed twin (key + "2").
void AddInputButton(std::vector<ToolButtonSpec>& buttons, const char* key, const char* tooltip, const char* text);

}  // namespace common::commands
