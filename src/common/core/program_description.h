#pragma once

#include <QString>

namespace common {

// What a program is called and which version it is: the splash, the about box, the second-copy lock and
// the version stamped into its data files read it here.
struct ProgramDescription {
    QString name;
    QString title;  // the caption
    int major = 0;
    int minor = 0;
    int revision = 0;
};

}  // namespace common
