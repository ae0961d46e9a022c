#pragma once

// Message boxes, file and folder dialogs and held keys answered by the test: what the windows ask is
// recorded, and the answers are taken in order.

#include "common/ui/user_dialogs.h"

#include <QList>
#include <QStringList>

namespace suite_testing {

class RecordingDialogs : public common::UserDialogs {
public:
    QString FileDialog(QWidget*, const platform::FileDialogRequest& request) override
    {
        dialogs.append(request);
        const QString path = dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        if (request.picked && !path.isEmpty())
            request.picked(path);
        return path;
    }
    QString FolderDialog(QWidget*, const QString& start) override
    {
        folderStarts << start;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    Qt::KeyboardModifiers HeldKeys() override { return heldKeys; }

    QStringList prompts;  // every message box's text, in order
    QList<int> styles;    // and its style
    QStringList titles;   // and its caption
    QList<int> answers;   // the buttons the message boxes get, in order (then unanswered)
    int unanswered = common::kMsgOk;
    QList<platform::FileDialogRequest> dialogs;
    QStringList dialogAnswers;  // the paths the file dialogs give, in order (then cancelled)
    QStringList folderStarts;
    QStringList folderAnswers;  // the folders the folder dialogs give, in order (then cancelled)
    Qt::KeyboardModifiers heldKeys = Qt::NoModifier;
    bool realMessageBoxes = false;  // from now on the real boxes show (screenshots of them)

protected:
    int AnswerMsgBox(const QString& prompt, int style, const QString& title, QWidget* owner) override
    {
        if (realMessageBoxes)
            return common::DesktopDialogs().MsgBox(prompt, style, title, owner);
        prompts << prompt;
        styles << style;
        titles << title;
        return answers.isEmpty() ? unanswered : answers.takeFirst();
    }
};

}  // namespace suite_testing
