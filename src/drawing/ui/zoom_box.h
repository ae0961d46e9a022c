#pragma once

// The zoom box of a drawing program's main toolbar: its entries, its place at the "cboZoom" button and the
// value it asks for.

#include <functional>

class QAction;
class QComboBox;

namespace common {
class MdiMainWindow;
}

namespace drawing {

// The entries of the zoom box and their values (888888 page width, 999999 whole drawing).
struct ZoomEntry {
    const char* text;
    int value;
};
inline constexpr ZoomEntry kZoomEntries[] = {
    {"400%", 400}, {"200%", 200}, {"150%", 150},           {"100%", 100},        {"75%", 75},
    {"50%", 50},   {"25%", 25},   {"ﾍﾟｰｼﾞ幅基準", 888888}, {"全体表示", 999999},
};

struct ZoomBox {
    QComboBox* box = nullptr;
    QAction* action = nullptr;  // its place on the toolbar, hidden until the drawing window shows it
};

// Puts the zoom box on the main toolbar at the "cboZoom" button; apply runs when an entry is chosen or a
// value typed and confirmed. A typed value is applied, not added to the list.
ZoomBox AddZoomBox(common::MdiMainWindow& main, std::function<void()> apply);

// The zoom the box asks for: an entry's value, or the number typed as Val reads it ("130%" is 130); 0 when
// the text is no zoom.
int ZoomBoxValue(const QComboBox& box);

}  // namespace drawing
