#pragma once

#include "pelmarin/data/project.h"
#include "pelmarin/forms/project_input_form.h"

#include <QElapsedTimer>
#include <QPointer>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace common {
class GridCellEditor;
class SpinPair;
}  // namespace common

namespace platform {
class FlexGrid;
class SketchCanvas;
}  // namespace platform

namespace pelmarin {

// 部材データの入力: the wall (sheet piles with the end piles of the four corners, or soldier piles with timber
// lagging) and the shoring members of every support stage.
class frmInpBuzai : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpBuzai(common::InputFormHost& host, Project& project);
    ~frmInpBuzai() override;

    void SetUpByShokiData() override;
    void GridInitialize() override;
    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override;
    void GridAfterAction() override;
    void SelectTab(int tab) override;
    int CurrentTab() const override;
    QString MenuSuffix() const override;
    int HelpContextID() const override;
    void Activated(bool on) override;
    bool Minimisable() const override { return false; }

    // True when the check found an error or the engineer chose to stay.
    bool CheckBuzaiJouken(int mode);
    void UpdateBuzaiData(ShaftDrawingData& record, bool apply);
    void SetCellColor();

    // 端部自動選択.
    void cmdAutoSelect_Click();
    // A corner button (0..3): opens its picker, or closes it when it is open or has just closed.
    void cmdCorner_Click(int corner);
    int CornerTypeOf(int corner) const { return cornerTypes_[static_cast<std::size_t>(corner)]; }
    // The message of a member cell; empty when it is valid or empty.
    QString CheckShihoCell(int row, int col) const;
    // The status hint of a member-grid column (2..7); empty for the others.
    QString ColumnHint(int col) const;

    platform::FlexGrid* vfaShiho() const { return vfaShiho_; }
    common::GridCellEditor* CellEditor() const { return editor_; }
    QListWidget* vfaCorner() const { return vfaCorner_; }
    QToolButton* cmdCorner(int corner) const { return cmdCorner_[static_cast<std::size_t>(corner)]; }
    platform::SketchCanvas* drwYaita() const { return drwYaita_; }

protected:
    bool CheckInput() override { return !CheckBuzaiJouken(2); }
    bool StoreInput() override
    {
        UpdateBuzaiData(project_.records.data, true);
        return true;
    }
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What a member cell holds besides its text: the member it stands for while the text is unchanged (the
    // entry the engineer picked, or a member read from the record that the list does not hold).
    struct CellMember {
        QString text;
        MemberSpec spec;
    };

    void BuildControls();
    QWidget* BuildSheetPilePage();
    QWidget* BuildSoldierPilePage();
    void FillPileLists();
    void ReadBuzaiData();
    void DrawCornerSketch();
    void PlaceCornerControls();
    void SetCornerType(int corner, int type);
    void ShowCornerPicker(int corner);
    void HideCornerPicker();
    void TakeCornerChoice();
    // Shows the whole-pile question after a passing check; true when the check fails by the answer.
    bool AskSheetPileFit(const ShaftDrawingData& scratch);
    // The shoring members as the grid names them (two sharing a height told apart), and the entry a name
    // picks: -1 for an empty text, -2 for a name not in the list.
    QStringList ShoringNames() const;
    int ShoringIndex(const QString& text) const;
    CellMember& Cell(int row, int col);
    MemberSpec CellSpec(int row, int col);
    void CommitCell(int row, int col, const QString& text, bool changed);

    QTabWidget* stbBuzai_ = nullptr;
    QStackedWidget* wallPages_ = nullptr;
    QWidget* picYaita_ = nullptr;
    QWidget* picOyagui_ = nullptr;
    QWidget* picShiho_ = nullptr;
    QComboBox* cboYaita_ = nullptr;
    platform::NumberBox* nmbYaitaL_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::array<QRadioButton*, 3> optCornerType_{};
    QButtonGroup* cornerGroup_ = nullptr;
    QPushButton* cmdAutoSelect_ = nullptr;
    platform::SketchCanvas* drwYaita_ = nullptr;
    std::array<QToolButton*, 4> cmdCorner_{};
    std::array<QLabel*, 4> imgCorner_{};
    QListWidget* vfaCorner_ = nullptr;
    QComboBox* cboOyagui_ = nullptr;
    platform::NumberBox* nmbOyaguiL_ = nullptr;
    platform::NumberBox* nmbKuiSpan_ = nullptr;
    platform::NumberBox* nmbYokoYaitL_ = nullptr;
    platform::NumberBox* nmbYokoYaitB_ = nullptr;
    platform::NumberBox* nmbYokoYaitT_ = nullptr;
    platform::FlexGrid* vfaShiho_ = nullptr;
    common::GridCellEditor* editor_ = nullptr;
    QList<common::SpinPair*> pairs_;

    SheetPileList sheetPiles_;
    MemberList soldierPiles_;
    MemberList shoring_;
    QStringList shoringNames_;
    CheckCatalogue catalogue_;
    std::array<int, 4> cornerTypes_{};
    std::array<std::array<CellMember, 8>, kMaxStages + 1> cells_{};
    int pickerCorner_ = -1;
    Qt::MouseButton pickerButton_ = Qt::NoButton;
    QElapsedTimer pickerClosed_;
    QPointer<QWidget> pickerReturn_;
    bool askAgain_ = false;
};

}  // namespace pelmarin
