#pragma once

#include <QString>

namespace common {

// How the main window's caption names the open data file beside the program's title.
enum class FileCaption {
    TitleThenBaseName,  // "ライナープレート - oval"
    BaseNameThenTitle,  // "oval - 山留計算"
    FileNameThenTitle,  // "closed_sheet_pile.ksd - 仮設立坑図"
};

// What a program is called and which version it is: the splash, the about box, the second-copy lock and
// the version stamped into its data files read it here.
struct ProgramDescription {
    QString name;
    QString title;  // the caption
    int major = 0;
    int minor = 0;
    int revision = 0;
    FileCaption fileCaption = FileCaption::BaseNameThenTitle;
};

}  // namespace common
