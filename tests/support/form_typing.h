#pragma once

// Finding the controls of an input form by name and typing into them as a user does.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace suite_testing {

template <class W>
W* ChildOf(QWidget* form, const QString& name)
{
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Select all, type, and leave the text there.
inline void TypeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // QTest types ASCII only; other text goes in as an input method would commit it.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(box, text);
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->insert(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->insertPlainText(text);
}

}  // namespace suite_testing
