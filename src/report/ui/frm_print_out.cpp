/*
 * Shows a finished report as pages beside an outline tree, and turns toolbar buttons, popup
 * entries, shortcuts, Page Up/Down and outline clicks into changes of page, zoom and view mode.
 * Nearly all commands run through Toolbar1_ButtonClick, which changes view_ and then calls
 * UpdatePreviewStatus to refresh the status text, the paging buttons and, if asked, the selected
 * outline row. FitZoom is the lower zoom limit shared by the zoom steps, the view switches and the
 * layout, so it is measured again when the pane sizes may have changed. Page, zoom and scroll
 * position survive a hide in the host's PreviewMemory, while the pane width and visibility go to
 * the settings. The first focus on the view after each opening runs FirstActivation, and until
 * then scrolling does not touch the status or the outline.
 */
#include "report/ui/frm_print_out.h"

#include "platform/canvas/page_renderer.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/twips.h"
#include "report/ui/print_job.h"
#include "report/ui/report_host.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// These setting names are used for both reading and writing, so changing one drops the user's
// stored choice.
const QString kTreeWidthRatio = QStringLiteral("TreeWidthRatio");
const QString kTreeVisible = QStringLiteral("TreeVisible");
constexpr int kSplitterPx = 4;
constexpr int kTreeInsetPx = 3;
// Limits for the splitter in twips: the first is measured from the left edge of the window, the
// second from the right edge.
constexpr int kSplitterLeftLimitTw = 1500;
constexpr int kSplitterRightLimitTw = 3000;
using platform::kTwipsPerPixel;

// One choice of the view button's menu. The key is at once the action's object name, the argument
// of SetViewMode and the data of the button, so all of these must agree.
struct ViewEntry {
    const char* key;
    const char* caption;
    const char* tooltip;
    int image;
};
const ViewEntry kViewEntries[] = {
    {"OnePage", "1ﾍﾟｰｼﾞ(&V)", "１ページ表示", 7},
    {"TwoPage", "2ﾍﾟｰｼﾞ(&V)", "２ページ表示", 8},
    {"Thumbnail", "ｻﾑﾈｲﾙ(&V)", "サムネイル表示", 9},
};

// An unknown key gives the first entry, so callers can use the reference without a check, and
// "OnePage" has to stay first in the table.
const ViewEntry& EntryOf(const QString& key)
{
    for (const ViewEntry& e : kViewEntries)
        if (key == QLatin1String(e.key))
            return e;
    return kViewEntries[0];
}

// Reads a stored flag regardless of case and outer blanks: " true " and "-1" both give true. Text
// that is neither form of true or false, including empty text, gives the fallback.
bool ToBool(const QString& text, bool fallback)
{
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("TRUE") || t == QLatin1String("-1") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("FALSE") || t == QLatin1String("0"))
        return false;
    return fallback;
}

}  // namespace

frmPrintOut::frmPrintOut(ReportHost& host, QWidget* parent)
    : QWidget(parent), host_(host), toolbar_(new QToolBar(this)), popup_(new QMenu(this)), picTree_(new QWidget(this)),
      tree_(new QTreeWidget(picTree_)), imgSplitter_(new QWidget(this)), picSplitter_(new QWidget(this)),
      view_(new PreviewView(this))
{
    setObjectName(QStringLiteral("frmPrintOut"));
    setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
    view_->setObjectName(QStringLiteral("vsPrinter1"));
    tree_->setObjectName(QStringLiteral("vfaTreeIndex"));
    picTree_->setObjectName(QStringLiteral("picTree"));
    imgSplitter_->setObjectName(QStringLiteral("imgSplitter"));
    picSplitter_->setObjectName(QStringLiteral("picSplitter"));

    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->header()->setStretchLastSection(true);
    // A mouse click on a row that is already current does not change the current item, so clicks
    // need their own handler beside the one below.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!changingOutline_)
            OutlineRowClicked(item);
    });
    // This catches moves with the arrow keys. The focus test and changingOutline_ keep selections
    // made by SyncOutline from jumping to another page, and item is null when no row is current.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!changingOutline_ && item && tree_->hasFocus())
            OutlineRowClicked(item);
    });

    imgSplitter_->setCursor(Qt::SplitHCursor);
    imgSplitter_->installEventFilter(this);
    picSplitter_->setAutoFillBackground(true);
    {
        // The drag marker is the window colour darkened by 8 per channel and held at 0, so 240
        // becomes 232 and 5 becomes 0.
        QPalette p = picSplitter_->palette();
        const QColor bg = palette().color(QPalette::Window);
        p.setColor(QPalette::Window,
                   QColor(std::max(0, bg.red() - 8), std::max(0, bg.green() - 8), std::max(0, bg.blue() - 8)));
        picSplitter_->setPalette(p);
    }
    picSplitter_->hide();

    // Both builders must run before the view's signals are connected, because SetZoomEnabled and
    // SetPagingEnabled use the stored actions without a null check.
    BuildToolbar();
    BuildPopup();

    // Focus arrives at the view itself, while key presses may be seen at the view or its viewport,
    // so both are watched.
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    connect(view_, &PreviewView::pageClicked, this, &frmPrintOut::OnPageClicked);
    // Shift with a press switches between the two pointer shapes. The closed hand covers this
    // while the button is down, and the release shows the new shape through ApplyPointer.
    connect(view_, &PreviewView::pagePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers mods) {
        if (mods & Qt::ShiftModifier)
            PointerIcon = PointerIcon == 101 ? 103 : 101;
        view_->viewport()->setCursor(Qt::ClosedHandCursor);
    });
    connect(view_, &PreviewView::pageReleased, this, [this] { ApplyPointer(); });
    connect(view_, &PreviewView::zoomChanged, this, [this](int) { SetZoomEnabled(); });
    // Scrolling moves the outline selection along. The test for activated_ skips the scroll
    // changes that come from building and restoring the view.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible() && activated_)
            UpdatePreviewStatus(true);
    });

    // Form load.
    platform::AppSettings& settings = host_.Settings();
    TreeWidthRatio = settings.Number(platform::AppSettings::kSettings, kTreeWidthRatio, 0.15);
    // Written as a negated range test so that a NaN from the settings is also replaced by the
    // default, not only values outside 0 to 1.
    if (!(TreeWidthRatio > 0 && TreeWidthRatio < 1))
        TreeWidthRatio = 0.15;
    TreeVisible = ToBool(settings.Text(platform::AppSettings::kSettings, kTreeVisible, QStringLiteral("True")), true);
    // A child widget that has not been laid out has only a tiny default height, so anything up to
    // 100 pixels is replaced by 600.
    resize(20000 / kTwipsPerPixel, height() > 100 ? height() : 600);
    OnePageZoom = 0;
    MultiPageMode = 2;
    SetTreePaneButton();
    // LayoutPanes does nothing until this is set. The call that follows is therefore the first
    // real layout and the one that uses up firstLayout_.
    loaded_ = true;
    LayoutPanes();
}

// Saving goes through host_, so the host must outlive this window.
frmPrintOut::~frmPrintOut()
{
    SaveSettings();
}

// Six significant digits are enough, because SplitterReleased rounds the ratio to three decimals.
// The words True and False are forms that ToBool reads back.
void frmPrintOut::SaveSettings()
{
    platform::AppSettings& settings = host_.Settings();
    settings.SetText(platform::AppSettings::kSettings, kTreeWidthRatio, QString::number(TreeWidthRatio, 'g', 6));
    settings.SetText(platform::AppSettings::kSettings, kTreeVisible,
                     TreeVisible ? QStringLiteral("True") : QStringLiteral("False"));
}

void frmPrintOut::BuildToolbar()
{
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Creates one action, files it under its key and binds an Alt shortcut to it. The shortcut
    // triggers the action instead of calling the command directly, so a disabled button also
    // blocks its shortcut.
    auto add = [this](const QString& key, const QString& caption, const QString& tip, QKeySequence alt) {
        QAction* a = toolbar_->addAction(caption);
        a->setObjectName(key);
        a->setToolTip(tip.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : tip);
        buttons_.insert(key, a);
        auto* sc = new QShortcut(alt, this);
        connect(sc, &QShortcut::activated, a, &QAction::trigger);
        // Ctrl is read at the moment of the trigger, which lets Ctrl with Next or Previous go to
        // the last or first page.
        connect(a, &QAction::triggered, this,
                [this, key] { Toolbar1_ButtonClick(key, QApplication::keyboardModifiers() & Qt::ControlModifier); });
        return a;
    };
    add(QStringLiteral("Next"), QStringLiteral("次ページ(&N)"), {}, QKeySequence(Qt::ALT | Qt::Key_N));
    add(QStringLiteral("Previous"), QStringLiteral("前ページ(&P)"), {}, QKeySequence(Qt::ALT | Qt::Key_P));
    toolbar_->addSeparator();
    add(QStringLiteral("ZoomIn"), QStringLiteral("拡大(&I)"), {}, QKeySequence(Qt::ALT | Qt::Key_I));
    add(QStringLiteral("ZoomOut"), QStringLiteral("縮小(&O)"), {}, QKeySequence(Qt::ALT | Qt::Key_O));
    toolbar_->addSeparator();

    viewButton_ = new QToolButton(toolbar_);
    viewButton_->setObjectName(QStringLiteral("PageCount"));
    viewButton_->setPopupMode(QToolButton::MenuButtonPopup);
    viewButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* viewMenu = new QMenu(viewButton_);
    for (const ViewEntry& e : kViewEntries) {
        QAction* a = viewMenu->addAction(QString::fromUtf8(e.caption));
        a->setObjectName(QString::fromLatin1(e.key));
        const QString key = QString::fromLatin1(e.key);
        viewEntries_.insert(key, a);
        connect(a, &QAction::triggered, this, [this, key] { ViewDropDown(key); });
    }
    viewButton_->setMenu(viewMenu);
    QAction* viewAction = new QAction(QStringLiteral("表示頁数(&V)"), viewButton_);
    viewAction->setObjectName(QStringLiteral("PageCount"));
    viewButton_->setDefaultAction(viewAction);
    viewMenu->setParent(viewButton_);
    viewButton_->setMenu(viewMenu);
    buttons_.insert(QStringLiteral("PageCount"), viewAction);
    connect(viewAction, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(QStringLiteral("PageCount")); });
    auto* viewShortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_V), this);
    connect(viewShortcut, &QShortcut::activated, viewAction, &QAction::trigger);
    toolbar_->addWidget(viewButton_);
    // The button's data holds the view that the next press will switch to, not the view now shown.
    // It starts as "Thumbnail" to match the starting MultiPageMode of 2.
    viewButton_->defaultAction()->setData(QStringLiteral("Thumbnail"));
    viewButton_->defaultAction()->setText(QString::fromUtf8(EntryOf(QStringLiteral("Thumbnail")).caption));
    viewButton_->defaultAction()->setToolTip(QString::fromUtf8(EntryOf(QStringLiteral("Thumbnail")).tooltip));

    add(QStringLiteral("TreePane"), QStringLiteral("非表示(&R)"), QStringLiteral("目次の非表示"),
        QKeySequence(Qt::ALT | Qt::Key_R));
    toolbar_->addSeparator();
    add(QStringLiteral("Print"), QStringLiteral("頁印刷(&T)"), {}, QKeySequence(Qt::ALT | Qt::Key_T));
    add(QStringLiteral("Exit"), QStringLiteral("閉じる(&C)"), {}, QKeySequence(Qt::ALT | Qt::Key_C));
}

// Popup entries call the toolbar's command method so that both ways behave the same. They are kept
// in their own map because the toolbar uses the same keys for different actions.
void frmPrintOut::BuildPopup()
{
    popup_->setObjectName(QStringLiteral("mnuPopup"));
    auto add = [this](const QString& key, const QString& caption, std::function<void()> run) {
        QAction* a = popup_->addAction(caption);
        a->setObjectName(key);
        popupItems_.insert(key, a);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    add(QStringLiteral("Next"), QStringLiteral("次ページ(&N)"),
        [this] { Toolbar1_ButtonClick(QStringLiteral("Next")); });
    add(QStringLiteral("Previous"), QStringLiteral("前ページ(&P)"),
        [this] { Toolbar1_ButtonClick(QStringLiteral("Previous")); });
    // First and Last have no command of their own: they are Previous and Next with the ctrl
    // argument set.
    add(QStringLiteral("First"), QStringLiteral("先頭ページ(&T)"),
        [this] { Toolbar1_ButtonClick(QStringLiteral("Previous"), true); });
    add(QStringLiteral("Last"), QStringLiteral("最終ページ(&B)"),
        [this] { Toolbar1_ButtonClick(QStringLiteral("Next"), true); });
    popup_->addSeparator();
    add(QStringLiteral("ZoomIn"), QStringLiteral("拡大(&I)"),
        [this] { Toolbar1_ButtonClick(QStringLiteral("ZoomIn")); });
    add(QStringLiteral("ZoomOut"), QStringLiteral("縮小(&O)"),
        [this] { Toolbar1_ButtonClick(QStringLiteral("ZoomOut")); });
    popup_->addSeparator();
    add(QStringLiteral("Copy"), QStringLiteral("このﾍﾟｰｼﾞのコピー(&C)"), [this] { CopyPage(); });
}

// rows_ holds plain pointers to items that the tree owns and deletes here, so both must be emptied
// together.
void frmPrintOut::ClearOutline()
{
    tree_->clear();
    rows_.clear();
}

// Builds the tree from a flat list in report order. The first row becomes the root with level -1
// whatever level was passed, so it ranks below any level from 0 up. Searching backwards for a
// lower level finds the parent: after rows of level 1, 2 and 2, a new row of level 2 skips both 2s
// and goes under the 1.
void frmPrintOut::AddOutlineRow(const QString& text, int level, const QString& data)
{
    QTreeWidgetItem* item = nullptr;
    if (rows_.isEmpty()) {
        item = new QTreeWidgetItem(tree_);
        level = -1;
    } else {
        // The parent is the nearest earlier row of a lower level; the title row holds the chapters.
        QTreeWidgetItem* parent = rows_.front();
        for (auto it = rows_.crbegin(); it != rows_.crend(); ++it)
            if ((*it)->data(0, Qt::UserRole + 1).toInt() < level) {
                parent = *it;
                break;
            }
        item = new QTreeWidgetItem(parent);
    }
    item->setText(0, text);
    // The item carries its search text, its level and its index in rows_. OutlineRowClicked
    // recognises the title row by index 0.
    item->setData(0, Qt::UserRole, data);
    item->setData(0, Qt::UserRole + 1, level);
    item->setData(0, Qt::UserRole + 2, static_cast<int>(rows_.size()));
    rows_.push_back(item);
    tree_->expandAll();
}

int frmPrintOut::GetFitZoom()
{
    FitZoom = view_->FitZoom();
    return FitZoom;
}

// Restores the remembered place when the view first gets focus after an opening. HideWindow clears
// activated_, so this runs again for each reopening.
void frmPrintOut::FirstActivation()
{
    if (activated_)
        return;
    // Lets pending resize and layout events finish first, since the fit zoom depends on the final
    // size of the view.
    QApplication::processEvents();
    GetFitZoom();
    // The remembered page may come from a longer report, so it is used only if the present one has
    // that many pages.
    PreviewMemory& memory = host_.Preview();
    if (memory.PreviewLastPage > 0 && memory.PreviewLastPage <= view_->PageCount())
        view_->SetPreviewPage(memory.PreviewLastPage);
    SetPagingEnabled();
    view_->SetViewMode(kViewOnePage);
    // The value -1 stands for "fit to the window". With any other zoom the scroll position is set
    // after it, because the position was recorded at that zoom.
    if (memory.PreviewLastZoom == -1) {
        view_->SetZoom(FitZoom);
        MultiPageMode = 2;
    } else {
        view_->SetZoom(memory.PreviewLastZoom);
        view_->SetScroll(memory.PreviewScrollX, memory.PreviewScrollY);
    }
    // With refit false this leaves the zoom just restored alone and only brings the view button,
    // paging and status up to date.
    SetViewMode(QStringLiteral("OnePage"), false);
    PointerIcon = 101;
    ApplyPointer();
    UpdatePreviewStatus(true);
    SetZoomEnabled();
    activated_ = true;
}

// Zooming out ends at the fit zoom and zooming in at kMaxZoom. Both tests are strict, so a button
// goes grey exactly when its limit is reached.
void frmPrintOut::SetZoomEnabled()
{
    const bool out = view_->Zoom() > FitZoom;
    const bool in = view_->Zoom() < kMaxZoom;
    buttons_.value(QStringLiteral("ZoomOut"))->setEnabled(out);
    popupItems_.value(QStringLiteral("ZoomOut"))->setEnabled(out);
    buttons_.value(QStringLiteral("ZoomIn"))->setEnabled(in);
    popupItems_.value(QStringLiteral("ZoomIn"))->setEnabled(in);
}

// Keeps toolbar and popup in step. The Page Up and Page Down handling in eventFilter also relies
// on the enabled state set here.
void frmPrintOut::SetPagingEnabled()
{
    const bool prev = CanGoPrevious(view_->PreviewPage());
    const bool next = CanGoNext(view_->ViewMode(), view_->PreviewPage(), view_->PageCount(), view_->PagesInView());
    for (const QString& key : {QStringLiteral("Previous"), QStringLiteral("First")})
        popupItems_.value(key)->setEnabled(prev);
    buttons_.value(QStringLiteral("Previous"))->setEnabled(prev);
    for (const QString& key : {QStringLiteral("Next"), QStringLiteral("Last")})
        popupItems_.value(key)->setEnabled(next);
    buttons_.value(QStringLiteral("Next"))->setEnabled(next);
}

void frmPrintOut::StepZoom(int direction)
{
    // The namespace is needed because this member hides the free function of the same name. The
    // zoom remembered below is read back from the view, so it is the one in effect.
    const int zoom = report::StepZoom(view_->Zoom(), FitZoom, direction);
    view_->SetZoom(zoom);
    host_.Preview().PreviewLastZoom = view_->Zoom();
    SetZoomEnabled();
    UpdatePreviewStatus(false);
}

// Switches the view and makes the button offer the way back. With refit, a return to one page uses
// the zoom kept in OnePageZoom but never less than the fit: a kept 150 with a fit of 80 gives 150,
// a kept 60 gives 80. Without refit the zoom stays as it is.
void frmPrintOut::SetViewMode(const QString& key, bool refit)
{
    QString offered;
    if (key == QLatin1String("OnePage")) {
        if (refit) {
            GetFitZoom();
            if (OnePageZoom < FitZoom)
                OnePageZoom = FitZoom;
            view_->SetViewMode(kViewOnePage);
            view_->SetZoom(static_cast<int>(std::lround(OnePageZoom)));
        }
        // MultiPageMode remembers which multi-page view was last picked from the menu: 2 for
        // thumbnails, 1 for two pages.
        offered = MultiPageMode == 2 ? QStringLiteral("Thumbnail") : QStringLiteral("TwoPage");
    } else {
        // The zoom has to be kept before the mode changes below, and only when leaving the
        // one-page view, so that a switch between two pages and thumbnails does not overwrite it.
        if (view_->ViewMode() == kViewOnePage)
            OnePageZoom = view_->Zoom();
        offered = QStringLiteral("OnePage");
    }
    if (key == QLatin1String("TwoPage")) {
        view_->SetViewMode(kViewTwoPage);
    } else if (key == QLatin1String("Thumbnail")) {
        view_->SetViewMode(kViewThumbnail);
        // The start page depends on how many pages the thumbnail view holds, so the mode must be
        // set first.
        view_->SetPreviewPage(ThumbnailStartPage(view_->PreviewPage(), view_->PageCount(), view_->PagesInView()));
    } else {
        view_->SetViewMode(kViewOnePage);
    }
    const ViewEntry& e = EntryOf(offered);
    QAction* button = viewButton_->defaultAction();
    button->setText(QString::fromUtf8(e.caption));
    button->setData(offered);
    button->setToolTip(QString::fromUtf8(e.tooltip));
    SetPagingEnabled();
    UpdatePreviewStatus(false);
}

void frmPrintOut::ViewDropDown(const QString& key)
{
    // MultiPageMode may be set after the switch, since entering a multi-page view offers "OnePage"
    // without looking at it. Choosing "OnePage" from the menu leaves the last multi-page choice in
    // place.
    SetViewMode(key, true);
    if (key == QLatin1String("Thumbnail"))
        MultiPageMode = 2;
    else if (key == QLatin1String("TwoPage"))
        MultiPageMode = 1;
}

// The status text belongs to the host, so a hidden preview leaves it alone. Callers pass false for
// withOutline when the selected row should not be searched for again.
void frmPrintOut::UpdatePreviewStatus(bool withOutline)
{
    if (isVisible())
        host_.SetStatusText(PreviewStatusText(view_->ViewMode(), view_->PreviewPage(), view_->PageCount(),
                                              view_->PagesInView(), view_->Zoom(), FitZoom));
    SetPagingEnabled();
    if (withOutline)
        SyncOutline();
}

// Selects the row that belongs to the visible place in two passes. The first takes the earliest
// row whose search text is found on the current page, given the visible top. If there is none, the
// second goes back page by page and takes the last row whose caption is found, so a page 7 without
// a heading shows the last heading of page 6, or else of page 5. With no hit the selection is
// cleared.
void frmPrintOut::SyncOutline()
{
    if (rows_.isEmpty())
        return;
    // While this is set, the tree's handlers ignore the selection made below. Otherwise scrolling
    // would make the view jump to the heading.
    changingOutline_ = true;
    const platform::ReportCanvas& canvas = view_->Canvas();
    const int pageIndex = view_->PreviewPage() - 1;
    QTreeWidgetItem* found = nullptr;
    const double top = view_->VisibleTopTw();
    // Both passes leave out row 0, the title.
    for (int i = 1; i < rows_.size() && !found; ++i)
        if (canvas.FindText(pageIndex, rows_[i]->data(0, Qt::UserRole).toString(), top))
            found = rows_[i];
    for (int page = pageIndex; page >= 0 && !found; --page)
        for (int i = static_cast<int>(rows_.size()) - 1; i >= 1 && !found; --i)
            if (canvas.FindText(page, rows_[i]->text(0)))
                found = rows_[i];
    if (found) {
        tree_->setCurrentItem(found);
        tree_->scrollToItem(found);
    } else {
        tree_->clearSelection();
    }
    changingOutline_ = false;
}

// Goes to the first page that contains the row's search text, or to page 1 for the title row. If
// the text is not found, page and view stay as they are.
void frmPrintOut::OutlineRowClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int row = item->data(0, Qt::UserRole + 2).toInt();
    if (row == 0) {
        ShowPage(1);
    } else {
        const QString search = item->data(0, Qt::UserRole).toString();
        const platform::ReportCanvas& canvas = view_->Canvas();
        for (int page = 0; page < canvas.PageCount(); ++page) {
            if (const auto y = canvas.FindText(page, search)) {
                // The change to one page comes first, because the switch may alter the zoom and
                // the scroll below must apply to the final view.
                if (view_->ViewMode() != kViewOnePage)
                    SetViewMode(QStringLiteral("OnePage"), true);
                // Canvas pages count from 0 and preview pages from 1, so a hit at index 4 shows
                // page 5. The scroll stops 100 units above the hit to leave some space over the
                // heading.
                view_->SetPreviewPage(page + 1);
                view_->ScrollToPageY(*y - 100);
                break;
            }
        }
    }
    UpdatePreviewStatus(false);
}

void frmPrintOut::ShowPage(int page)
{
    view_->SetPreviewPage(page);
    UpdatePreviewStatus(true);
}

// The common entry for toolbar, popup and paging keys. A page step is one page in the one-page
// view and a whole screenful otherwise, and ctrl goes straight to the end in that direction. Going
// back is held at page 1: from page 4 with six pages in view, 4 - 6 gives 1.
void frmPrintOut::Toolbar1_ButtonClick(const QString& key, bool ctrl)
{
    const int page = view_->PreviewPage();
    if (key == QLatin1String("Next")) {
        const int step = view_->ViewMode() == kViewOnePage ? 1 : view_->PagesInView();
        ShowPage(ctrl ? view_->PageCount() : page + step);
    } else if (key == QLatin1String("Previous")) {
        const int step = view_->ViewMode() == kViewOnePage ? 1 : view_->PagesInView();
        ShowPage(ctrl ? 1 : std::max(1, page - step));
    } else if (key == QLatin1String("ZoomIn")) {
        // Zooming in from a multi-page view ends in the one-page view. Passing false for refit
        // keeps the zoom just stepped to from being replaced by OnePageZoom.
        StepZoom(+1);
        SetViewMode(QStringLiteral("OnePage"), false);
        view_->SetViewMode(kViewOnePage);
        UpdatePreviewStatus(false);
    } else if (key == QLatin1String("ZoomOut")) {
        StepZoom(-1);
    } else if (key == QLatin1String("PageCount")) {
        SetViewMode(viewButton_->defaultAction()->data().toString(), true);
    } else if (key == QLatin1String("TreePane")) {
        TreeVisible = !TreeVisible;
        SetTreePaneButton();
        LayoutPanes();
    } else if (key == QLatin1String("Print")) {
        PrintCurrentPage();
    } else if (key == QLatin1String("Exit")) {
        HideWindow();
    }
}

// The caption names what a press will do, so it reads "hide" while the outline is visible.
void frmPrintOut::SetTreePaneButton()
{
    QAction* a = buttons_.value(QStringLiteral("TreePane"));
    a->setText(TreeVisible ? QStringLiteral("非表示(&R)") : QStringLiteral("表示(&R)"));
    a->setToolTip(TreeVisible ? QStringLiteral("目次の非表示") : QStringLiteral("目次の表示"));
}

// The zoom is kept only if it is above the fit in the one-page view: 120 with a fit of 80 is
// stored as 120, while 80 is stored as -1. A reopening then fits the window at its size at that
// time.
void frmPrintOut::HideWindow()
{
    PreviewMemory& memory = host_.Preview();
    memory.PreviewLastPage = view_->PreviewPage();
    memory.PreviewLastZoom = view_->ViewMode() == kViewOnePage && view_->Zoom() > FitZoom ? view_->Zoom() : -1;
    memory.PreviewScrollX = view_->ScrollX();
    memory.PreviewScrollY = view_->ScrollY();
    // Cleared so that the next focus runs FirstActivation and scroll changes meanwhile are
    // ignored.
    activated_ = false;
    // Inside an MDI area the surrounding subwindow is hidden, since hiding just this widget would
    // leave its empty frame on screen.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    else
        hide();
    host_.PreviewClosed();
    host_.SetStatusText(QString());
}

void frmPrintOut::CopyPage()
{
    if (view_->PageCount() == 0)
        return;
    const QImage image = platform::RenderPageImage(view_->Document(), view_->PreviewPage() - 1, 150);
    QApplication::clipboard()->setImage(image);
}

// Prints one page by giving the same number as first and last. The job carries the report's title.
void frmPrintOut::PrintCurrentPage()
{
    if (view_->PageCount() == 0)
        return;
    PrintRange range;
    range.firstPage = range.lastPage = view_->PreviewPage();
    range.jobName = ReportTitle;
    PrintPages(host_, view_->Document(), range);
}

void frmPrintOut::PrintAll(const QString& jobName)
{
    PrintRange range;
    range.firstPage = 1;
    range.lastPage = view_->PageCount();
    range.jobName = jobName;
    PrintPages(host_, view_->Document(), range);
}

void frmPrintOut::ApplyPointer()
{
    view_->viewport()->setCursor(PointerIcon == 103 ? Qt::CrossCursor : Qt::PointingHandCursor);
}

// A plain right click opens the popup in any view. In a multi-page view, a left click or a click
// with Shift opens the clicked page alone, and the page is set before the mode so that the
// one-page view starts there.
void frmPrintOut::OnPageClicked(int page, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    if (button == Qt::RightButton && !shift) {
        popup_->popup(QCursor::pos());
        return;
    }
    if (view_->ViewMode() != kViewOnePage && (button == Qt::LeftButton || shift)) {
        view_->SetPreviewPage(page);
        SetViewMode(QStringLiteral("OnePage"), true);
        UpdatePreviewStatus(true);
    }
}

// Turns the release position into a share of the width, so the pane keeps its proportion when the
// window is resized. At x = 250 and a width of 1333 the ratio is 0.188, which LayoutPanes turns
// back into 250 pixels.
void frmPrintOut::SplitterReleased(int x)
{
    const int minX = kSplitterLeftLimitTw / kTwipsPerPixel;
    const int maxX = width() - kSplitterRightLimitTw / kTwipsPerPixel;
    // In a narrow window maxX can fall below minX, and std::clamp requires ordered limits, so the
    // upper one is raised to minX.
    x = std::clamp(x, minX, std::max(minX, maxX));
    if (width() > 0)
        TreeWidthRatio = std::round(static_cast<double>(x) / width() * 1000.0) / 1000.0;
    LayoutPanes();
}

// Places all children by hand, as there is no layout manager, and then corrects the zoom for the
// new view size.
void frmPrintOut::LayoutPanes()
{
    if (!loaded_)
        return;
    const int top = toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, 0, width(), top);
    const int h = std::max(0, height() - top);
    const int paneW = static_cast<int>(width() * TreeWidthRatio);
    picTree_->setVisible(TreeVisible);
    imgSplitter_->setVisible(TreeVisible);
    int viewLeft = 0;
    if (TreeVisible) {
        picTree_->setGeometry(0, top, paneW, h);
        tree_->setGeometry(0, 0, std::max(paneW - kTreeInsetPx, 100 / kTwipsPerPixel), std::max(0, h - kTreeInsetPx));
        imgSplitter_->setGeometry(paneW, top, kSplitterPx, h);
        // One pixel stays free after the splitter: with a pane of 200 the splitter covers 200 to
        // 203 and the view begins at 205. With the outline hidden the view takes the whole width.
        viewLeft = paneW + kSplitterPx + 1;
    }
    view_->setGeometry(viewLeft, top, std::max(0, width() - viewLeft), h);
    view_->RefreshLayout();
    // Between the constructor's layout and the activation only the geometry is set, and
    // FirstActivation does the zooming later.
    if (!activated_ && !firstLayout_)
        return;
    GetFitZoom();
    if (firstLayout_ && host_.Preview().PreviewLastZoom == -1) {
        view_->SetZoom(FitZoom);
        // After a resize a larger zoom chosen by the user is kept, and a one-page zoom is raised
        // only if it has dropped below the new fit. Thumbnails need a new start page because the
        // number that fits may have changed.
        firstLayout_ = false;
    } else if (view_->ViewMode() == kViewOnePage && view_->Zoom() < FitZoom) {
        view_->SetZoom(FitZoom);
    } else if (view_->ViewMode() == kViewThumbnail) {
        view_->SetPreviewPage(ThumbnailStartPage(view_->PreviewPage(), view_->PageCount(), view_->PagesInView()));
    }
    firstLayout_ = false;
}

void frmPrintOut::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutPanes();
}

void frmPrintOut::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayoutPanes();
}

void frmPrintOut::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (activated_)
        SetViewMode(QStringLiteral("OnePage"), true);
}

// Handles the view's first focus, the paging keys and the splitter drag. The focus event is passed
// on afterwards, so the view still reacts to it.
bool frmPrintOut::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && event->type() == QEvent::FocusIn && !activated_) {
        FirstActivation();
    } else if ((watched == view_ || watched == view_->viewport()) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        if (key->key() == Qt::Key_PageDown) {
            if (buttons_.value(QStringLiteral("Next"))->isEnabled())
                Toolbar1_ButtonClick(QStringLiteral("Next"), ctrl);
            // The key is consumed even when its button is disabled, so that the view does not
            // scroll by itself at the first or last page.
            return true;
        }
        if (key->key() == Qt::Key_PageUp) {
            if (buttons_.value(QStringLiteral("Previous"))->isEnabled())
                Toolbar1_ButtonClick(QStringLiteral("Previous"), ctrl);
            return true;
        }
    } else if (watched == imgSplitter_) {
        // During the drag only the marker moves, and the panes are laid out once on release. The
        // marker must be raised because the view was created later and would cover it.
        if (event->type() == QEvent::MouseButtonPress) {
            dragging_ = true;
            picSplitter_->setGeometry(imgSplitter_->geometry());
            picSplitter_->show();
            picSplitter_->raise();
            return true;
        }
        if (event->type() == QEvent::MouseMove && dragging_) {
            // The event's own position is relative to the splitter, so the global position is
            // mapped to this window, where the limits apply.
            const int x = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()).x();
            const int minX = kSplitterLeftLimitTw / kTwipsPerPixel;
            const int maxX = std::max(minX, width() - kSplitterRightLimitTw / kTwipsPerPixel);
            QRect r = picSplitter_->geometry();
            r.moveLeft(std::clamp(x, minX, maxX));
            picSplitter_->setGeometry(r);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && dragging_) {
            dragging_ = false;
            picSplitter_->hide();
            // Hiding does not change the geometry, so the marker's last position can still be read
            // here.
            SplitterReleased(picSplitter_->geometry().left());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace report
