#pragma once

#include "pelmarin/app/shell_services.h"

namespace pelmarin {

// 山留計算からのｲﾝﾎﾟｰﾄ and ｲﾝﾎﾟｰﾄ情報 of the main window.
class DovraneImportWindows : public ImportWindows {
public:
    // The file choice, the summary and, on ｲﾝﾎﾟｰﾄ, the copy into the project. A refusal or a failure
    // tells why and changes nothing.
    void Import(frmMain& main) override;
    // The information of the last import, which 情報ｸﾘｱ clears.
    void ShowImportInfo(frmMain& main) override;

    // The file the user chose (completed and existing), or "" when none; tells why a name is refused.
    static QString ChooseDovrFile(frmMain& main);
};

}  // namespace pelmarin
