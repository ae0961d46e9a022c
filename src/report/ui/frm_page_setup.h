#pragma once

#include "common/core/page_setup_values.h"
#include "report/ui/page_setup_control.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace platform {
class ErrorTipBox;
class NumberBox;
class UpDown;
}  // namespace platform

namespace report {

class ReportHost;

// What the program gives the page-setup dialog: its page check, the control of each check item, where
// the option record's change flag is, and how the blank template is written.
struct PageSetupProgram {
    // The failing item (0 when all pass) with its message, or "NmbRng" for a range failure.
    std::function<int(const common::PageSetupValues&, QString& message)> check;
    std::function<PageSetupControl(int item)> controlOf;
    // Called with the values each time the dialog is read into the record (it then drops the report).
    std::function<void(const common::PageSetupValues&)> stored;
    // The blank template of new data files and how the values go into it.
    QString templatePath;
    std::function<bool(const QString& path, const common::PageSetupValues&)> writeTemplate;
    bool* optionsModified = nullptr;
    QStringList fonts;
};

// The page setup: colour, page frame, margins, page number, header and footer items and the report-title
// options of the option record.
class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    frmPageSetup(ReportHost& host, common::PageSetupValues& record, PageSetupProgram program,
                 QWidget* parent = nullptr);

    QTabWidget* tbsPageSetup() const { return tabs_; }
    QRadioButton* optColor(int i) const { return optColor_[i]; }
    QRadioButton* optPageBorder(int i) const { return optPageBorder_[i]; }
    QLabel* imgPageWaku() const { return imgPageWaku_; }
    platform::NumberBox* nmbMargin(int i) const { return nmbMargin_[i]; }
    platform::UpDown* updnMargin(int i) const { return updnMargin_[i]; }
    QComboBox* cmbHeaderFooter(int i) const { return cmbHeaderFooter_[i]; }
    QComboBox* cmbFontName(int i) const { return cmbFontName_[i]; }
    QComboBox* cmbFontSize(int i) const { return cmbFontSize_[i]; }
    QCheckBox* chkFontBold(int i) const { return chkFontBold_[i]; }
    QCheckBox* chkFontItalic(int i) const { return chkFontItalic_[i]; }
    QComboBox* cmbPageNumbFormat() const { return cmbPageNumbFormat_; }
    platform::NumberBox* nmbStartPageNumb() const { return nmbStartPageNumb_; }
    platform::UpDown* updnStartPageNumb() const { return updnStartPageNumb_; }
    QLineEdit* txtHeaderFooter() const { return txtHeaderFooter_; }
    QCheckBox* chkBackGround() const { return chkBackGround_; }
    QCheckBox* chkNoHeadTitle() const { return chkNoHeadTitle_; }
    QCheckBox* chkNoKenmei() const { return chkNoKenmei_; }
    QCheckBox* chkHatch() const { return chkHatch_; }
    platform::ErrorTipBox* ErrorTipBox() const { return errorTip_; }

    bool PageSetupChangedHere() const { return changedHere_; }

    bool CheckPageSetupStatus(int mode);
    void ReadPageSetupForm(common::PageSetupValues& record);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSetDefault_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPages();
    void Load();
    void ItemEnabled(int item);
    void TitleOptionsEnabled();
    void Changed();
    void ShowFramePicture();
    QWidget* ControlOf(PageSetupControl control, int& tab) const;

    ReportHost& host_;
    common::PageSetupValues& record_;
    PageSetupProgram program_;
    QTabWidget* tabs_;
    std::array<QRadioButton*, 2> optColor_{};
    std::array<QRadioButton*, 3> optPageBorder_{};
    QLabel* imgPageWaku_ = nullptr;
    std::array<platform::NumberBox*, 4> nmbMargin_{};
    std::array<platform::UpDown*, 4> updnMargin_{};
    std::array<QComboBox*, 3> cmbHeaderFooter_{};
    std::array<QComboBox*, 3> cmbFontName_{};
    std::array<QComboBox*, 3> cmbFontSize_{};
    std::array<QCheckBox*, 3> chkFontBold_{};
    std::array<QCheckBox*, 3> chkFontItalic_{};
    QComboBox* cmbPageNumbFormat_ = nullptr;
    platform::NumberBox* nmbStartPageNumb_ = nullptr;
    platform::UpDown* updnStartPageNumb_ = nullptr;
    QLineEdit* txtHeaderFooter_ = nullptr;
    QCheckBox* chkBackGround_ = nullptr;
    QCheckBox* chkNoHeadTitle_ = nullptr;
    QCheckBox* chkNoKenmei_ = nullptr;
    QCheckBox* chkHatch_ = nullptr;
    platform::ErrorTipBox* errorTip_ = nullptr;
    bool loading_ = true;
    bool changedHere_ = false;
    bool modifiedAtOpen_ = false;
};

// A picture of a page frame: 1 none, 2 lines above and below, 3 a box.
QPixmap PageFramePicture(int border);

// Writes into the template through writer, lifting a read-only attribute for the moment; false when the
// template is missing, hidden or a folder.
bool WriteIntoTemplate(const QString& path, const std::function<bool(const QString&)>& writer);

}  // namespace report
