#pragma once

class QCoreApplication;

namespace platform {

// Qt's own texts (standard buttons, file and print dialogs) in Japanese, from the system's Qt
// translations; false when they are not installed, and Qt's English texts stay.
bool InstallJapaneseQtTexts(QCoreApplication& app);

}  // namespace platform
