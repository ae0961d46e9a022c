#pragma once

// The 換算係数 box of a program's options dialog, tried as a user would: the dialog opened through its menu
// command in the real event loop, a factor typed on another tab's visit, OK pressed.

#include "platform/widgets/error_tip_box.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace suite_testing {

// The dialog takes 0 (no old units) and gravity as it is on earth and stores it; any other factor, or a
// text that is no number, gets the message naming 換算係数 at the box on its own tab, and nothing is stored.
// tip: the dialog's error tip (a member of the dialog or of its base); stored: the project's factor.
template <class Dialog, class TipOwner>
void ExpectTheConversionFactorIsZeroOrGravityOnEarth(QAction* command, platform::ErrorTipBox* TipOwner::*tip,
                                                     const std::function<double()>& stored)
{
    const double before = stored();
    const struct {
        const char* text;
        bool taken;
    } typed[] = {{"9.08", false}, {"-9.8", false}, {"98.0665", false}, {"9.8 m/s2", false}, {"9.7", true}, {"", true}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.text);
        bool stayedOpen = false;
        int tab = -1;
        QString message;
        QString target;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }));
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            dialog->tbsOptions->setCurrentIndex(dialog->tbsOptions->count() - 1);
            dialog->cmbSIConvert->setEditText(QString::fromUtf8(t.text));
            dialog->cmdOK->click();
            stayedOpen = dialog->isVisible();
            tab = dialog->tbsOptions->currentIndex();
            const platform::ErrorTipBox* box = dialog->*tip;
            message = box->Text();
            target = box->Target() ? box->Target()->objectName() : QString();
            if (stayedOpen)
                dialog->cmdCancel->click();
        });
        command->trigger();
        if (t.taken) {
            EXPECT_FALSE(stayedOpen);
            EXPECT_DOUBLE_EQ(stored(), QString::fromUtf8(t.text).toDouble());
            continue;
        }
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(tab, 0) << "the tab of the box";
        EXPECT_TRUE(message.startsWith(QStringLiteral("換算係数"))) << message.toStdString();
        EXPECT_EQ(target.toStdString(), "cmbSIConvert");
        EXPECT_DOUBLE_EQ(stored(), before) << "nothing stored";
    }
}

}  // namespace suite_testing
