#pragma once

#include "report/ui/preview_view.h"
#include "report/ui/printer_defaults.h"

#include <QMap>
#include <QWidget>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace report {

class ReportHost;

// The print preview: the report's pages (vsPrinter1) beside its outline (vfaTreeIndex), with paging,
// zoom steps, one-page, two-page and thumbnail views, printing and copying of the page shown. The
// report is written into vsPrinter1's canvas while the window is hidden; "Exit" only hides it.
class frmPrintOut : public QWidget {
    Q_OBJECT
public:
    explicit frmPrintOut(ReportHost& host, QWidget* parent = nullptr);
    ~frmPrintOut() override;

    PreviewView* vsPrinter1() const { return view_; }
    platform::ReportCanvas& ReportPrinter() { return view_->Canvas(); }
    QTreeWidget* vfaTreeIndex() const { return tree_; }
    QWidget* picTree() const { return picTree_; }
    QWidget* imgSplitter() const { return imgSplitter_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QAction* Button(const QString& key) const { return buttons_.value(key); }
    QToolButton* ViewButton() const { return viewButton_; }
    QMenu* mnuPopup() const { return popup_; }
    QAction* PopupItem(const QString& key) const { return popupItems_.value(key); }

    // The report as it was built: its title, and the printer it was laid out for.
    QString ReportTitle;
    PrinterDefaults CalcTimePrinter;
    int ReportPageCount() const { return view_->PageCount(); }

    // Outline rows in report order; the first is the title row. data is the search text ("$" + text on
    // the title row).
    void ClearOutline();
    void AddOutlineRow(const QString& text, int level, const QString& data);

    // State of the window.
    int FitZoom = 0;
    double OnePageZoom = 0;
    int MultiPageMode = 2;
    int PointerIcon = 101;
    double TreeWidthRatio = 0.15;
    bool TreeVisible = true;
    bool Activated() const { return activated_; }

    int GetFitZoom();
    void FirstActivation();
    void StepZoom(int direction);
    void SetViewMode(const QString& key, bool refit);
    void UpdatePreviewStatus(bool withOutline);
    void Toolbar1_ButtonClick(const QString& key, bool ctrl = false);
    void ViewDropDown(const QString& key);
    void ShowPage(int page);
    void OutlineRowClicked(QTreeWidgetItem* item);
    void CopyPage();
    void PrintCurrentPage();
    // The whole report at once under the job name, without a dialog.
    void PrintAll(const QString& jobName);
    // Splitter release at x pixels from the window's left edge.
    void SplitterReleased(int x);
    void LayoutPanes();
    // "Exit": remembers the page, zoom and scroll, hides the window and gives the main window back its state.
    void HideWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void BuildPopup();
    void SetTreePaneButton();
    void SetPagingEnabled();
    void SetZoomEnabled();
    void SyncOutline();
    void ApplyPointer();
    void OnPageClicked(int page, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void SaveSettings();

    ReportHost& host_;
    QToolBar* toolbar_;
    QToolButton* viewButton_ = nullptr;
    QMap<QString, QAction*> buttons_;
    QMap<QString, QAction*> popupItems_;
    QMap<QString, QAction*> viewEntries_;
    QMenu* popup_;
    QWidget* picTree_;
    QTreeWidget* tree_;
    QWidget* imgSplitter_;
    QWidget* picSplitter_;
    PreviewView* view_;
    QList<QTreeWidgetItem*> rows_;
    bool loaded_ = false;
    bool activated_ = false;
    bool dragging_ = false;
    bool changingOutline_ = false;
    bool firstLayout_ = true;
};

}  // namespace report
