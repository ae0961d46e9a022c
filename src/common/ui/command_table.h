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

} // namespace common
