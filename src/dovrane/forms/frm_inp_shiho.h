/*
 * Declares the form for support conditions. Its Establish methods derive the enabled state of the
 * boxes from the check boxes, so they can be called again at any time with the same result. Paired
 * members are arrays in which index 0 is case 1 and index 1 is case 2.
 */
#pragma once

#include "dovrane/forms/dovrane_input_form.h"

#include <array>

class QCheckBox;

namespace platform {
class NumberBox;
}

namespace dovrane {

// 支保工条件の入力: the load cases of the wales and struts and the corner braces that the member checks use.
class frmInpShiho : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpShiho(FormHost& host, Project& project);

    void EstablishByHaraokoshi();
    // Takes 0 or 1, used directly as an array index.
    void EstablishByJikuryokuUmu(int index);
    void EstablishByKiribari();
    void EstablishByHiuchi();
    bool CheckShihokoujouken(int mode);

protected:
    // The check reports true for an error, hence the negation.
    bool CheckInput() override { return !CheckShihokoujouken(2); }
    bool StoreInput() override;

private:
    void BuildControls();
    void ShowShihoData();

    std::array<QCheckBox*, 2> chkHrCase_{};
    std::array<QCheckBox*, 2> chkHrNF_{};
    std::array<platform::NumberBox*, 2> nmbHrW_{};
    std::array<platform::NumberBox*, 2> nmbHrL_{};
    std::array<QCheckBox*, 2> chkKrCase_{};
    std::array<platform::NumberBox*, 2> nmbKrLi_{};
    std::array<platform::NumberBox*, 2> nmbKrLo_{};
    std::array<platform::NumberBox*, 2> nmbKrW_{};
    QCheckBox* chkHiuchi_ = nullptr;
    platform::NumberBox* nmbHiW_ = nullptr;
    platform::NumberBox* nmbHiL_ = nullptr;
    platform::NumberBox* nmbHiA_ = nullptr;
};

}  // namespace dovrane
