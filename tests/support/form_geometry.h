#pragma once

// Geometry checks of a window's controls: nothing clipped, nothing overlapping, grid headers readable.

#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/up_down.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace suite_testing {

// The widgets a user sees and reads: those inside compound controls are the compound's own business.
inline QList<QWidget*> Leaves(QWidget* form)
{
    QList<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        bool inside = false;
        for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
            inside = inside || qobject_cast<platform::FlexGrid*>(p) || qobject_cast<QComboBox*>(p) ||
                     qobject_cast<platform::UpDown*>(p) || qobject_cast<platform::ErrorTipBox*>(p) ||
                     qobject_cast<QAbstractButton*>(p) || qobject_cast<QListWidget*>(p);
        if (!inside && !qobject_cast<platform::ErrorTipBox*>(w))
            out << w;
    }
    return out;
}

inline QString Describe(QWidget* w)
{
    const auto* label = qobject_cast<QLabel*>(w);
    const auto* button = qobject_cast<QAbstractButton*>(w);
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             label    ? label->text()
             : button ? button->text()
                      : QString());
}

// Every visible control lies inside the form, labels and buttons get their minimum size, and no two overlap.
// A form shows more than minimumControls controls outside its grids (fewer means it was not built).
inline void ExpectNoClipOrOverlap(QWidget* form, int minimumControls = 10)
{
    const QList<QWidget*> leaves = Leaves(form);
    ASSERT_GT(leaves.size(), minimumControls);
    const QRect bounds = form->rect();
    for (QWidget* w : leaves) {
        const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
        EXPECT_TRUE(bounds.contains(r)) << Describe(w).toStdString();
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << "clipped: " << Describe(w).toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << "clipped: " << Describe(w).toStdString();
        }
    }
    for (int i = 0; i < leaves.size(); ++i)
        for (int j = i + 1; j < leaves.size(); ++j) {
            const QRect a(leaves[i]->mapTo(form, QPoint(0, 0)), leaves[i]->size());
            const QRect b(leaves[j]->mapTo(form, QPoint(0, 0)), leaves[j]->size());
            EXPECT_FALSE(a.intersects(b))
                << Describe(leaves[i]).toStdString() << " overlaps " << Describe(leaves[j]).toStdString();
        }
    // Grid headers are read too: each fits its column.
    for (platform::FlexGrid* grid : form->findChildren<platform::FlexGrid*>())
        for (int c = 1; c < grid->Cols(); ++c) {
            if (grid->ColWidth(c) == 0)
                continue;
            for (const QString& line : grid->TextMatrix(0, c).split(QLatin1Char('\n')))
                EXPECT_LE(grid->horizontalHeader()->fontMetrics().horizontalAdvance(line), grid->ColWidth(c))
                    << line.toStdString();
        }
}

// The window at its natural size, checked, and saved as name_<dpi>dpi.png in folder.
inline void CheckLayoutAndSavePicture(QWidget* form, const QString& name, const QString& folder,
                                      int minimumControls = 10)
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        window->adjustSize();
    QApplication::processEvents();
    EXPECT_GE(form->width(), form->minimumSizeHint().width());
    EXPECT_GE(form->height(), form->minimumSizeHint().height());
    ExpectNoClipOrOverlap(form, minimumControls);
    const QString file = QDir(folder).filePath(QStringLiteral("%1_%2dpi.png").arg(name).arg(form->logicalDpiY()));
    EXPECT_TRUE(form->grab().save(file));
}

}  // namespace suite_testing
