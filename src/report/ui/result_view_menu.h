#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;

namespace report {

class PreviewView;
class ReportHost;

// The right-button menu of a run window's result view: 結果の印刷(&P) prints its page on the report
// printer without a dialog, 結果のコピー(&C) copies it to the clipboard as a picture. It opens on the
// release of the right button, only while `available` says so (once the run has shown its result).
class ResultViewMenu : public QObject {
    Q_OBJECT
public:
    ResultViewMenu(PreviewView& view, ReportHost& host, std::function<bool()> available,
                   std::function<QString()> jobName);

    QMenu* Menu() const { return menu_; }
    void PrintResult();
    void CopyResult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PreviewView& view_;
    // Kept apart from view_: the view's viewport sends events while the view is being destroyed.
    QObject* viewport_;
    ReportHost& host_;
    std::function<bool()> available_;
    std::function<QString()> jobName_;
    QMenu* menu_;
};

}  // namespace report
