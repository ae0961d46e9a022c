/*
 * Builds an editable zoom box that calls apply when an entry is activated or Return is pressed,
 * and turns its current text into a number on request.
 */
#include "drawing/ui/zoom_box.h"

#include "common/ui/mdi_main_window.h"
#include "platform/vb/numbers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

namespace drawing {

ZoomBox AddZoomBox(common::MdiMainWindow& main, std::function<void()> apply)
{
    ZoomBox z;
    z.box = new QComboBox(&main);
    z.box->setObjectName(QStringLiteral("cboZoom"));
    z.box->setEditable(true);
    z.box->setInsertPolicy(QComboBox::NoInsert);
    for (const ZoomEntry& entry : kZoomEntries)
        z.box->addItem(QString::fromUtf8(entry.text), entry.value);
    z.action = main.tbToolBar()->insertWidget(main.MainButton(QStringLiteral("cboZoom")), z.box);
    z.action->setObjectName(QStringLiteral("cboZoomWidget"));
    z.action->setVisible(false);
    QObject::connect(z.box, &QComboBox::activated, &main, [apply](int) { apply(); });
    QObject::connect(z.box->lineEdit(), &QLineEdit::returnPressed, &main, [apply] { apply(); });
    return z;
}

int ZoomBoxValue(const QComboBox& box)
{
    const int index = box.findText(box.currentText());
    const double typed = platform::Val(box.currentText());
    // An entry's stored value wins over the typed reading, so "ﾍﾟｰｼﾞ幅基準" gives 888888 although its
    // text holds no number. "130%" matches no entry and falls through to Val, giving 130; a typed
    // 0 gives 0.
    if (index >= 0)
        return box.itemData(index).toInt();
    return typed >= 1 && typed <= 999999 ? platform::CLng(typed) : 0;
}

}  // namespace drawing
