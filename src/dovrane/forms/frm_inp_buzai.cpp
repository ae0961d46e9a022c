/*
 * Lets the user choose the wall, wale, strut and corner-brace members on four tabs that share one
 * set of controls, moved from page to page. records_ keeps one record per tab and current_ is the
 * working copy of the one shown: SetTabEnv copies a record out and fills the controls from it,
 * SaveTab reads the controls back. SaveTab therefore has to run before tab_ changes and before the
 * records are checked or stored. The lists come from the member catalogue, narrowed by category
 * and then by type, and chosen members are kept out of the available list. When the reading fails,
 * failed_ is set and loading, saving and storing of tabs do nothing.
 */
#include "dovrane/forms/frm_inp_buzai.h"

#include "common/core/msg_box_style.h"
#include "common/ui/input_form_host.h"
#include "common/ui/input_helpers.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/form_fields.h"
#include "platform/fonts/font_registry.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/list_tab_stops.h"
#include "platform/widgets/twips.h"

#include <QButtonGroup>
#include <QStyle>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace dovrane {

namespace {

const QString kTitle = QStringLiteral("部材選択");
// The index is the tab number used throughout, so the order must agree with records_, pages_ and
// the group arrays in LoadMembers and StoreInput. SetDodome later replaces the first caption with
// one for the wall kind.
const char* const kTabNames[kMemberTabCount] = {"土留め材", "腹起し材", "切梁材", "火打材"};
const char* const kPageNames[kMemberTabCount] = {"picDodome", "picHaraokoshi", "picKiriBari", "picHiuchi"};
constexpr int kTipTimeMs = 2500;

// Turns list rows back into id and text pairs. The id is read from Qt::UserRole, where ShowEntries
// put it; an item added in another way would come back with id 0.
QList<MemberEntry> ListEntries(const QListWidget* list)
{
    QList<MemberEntry> entries;
    for (int i = 0; i < list->count(); ++i)
        entries << MemberEntry{list->item(i)->data(Qt::UserRole).toInt(), list->item(i)->text()};
    return entries;
}

// Rebuilds the list from scratch, which deletes the old items and loses the selection and current
// row. Callers that want to keep a position read it before this call and select it again
// afterwards.
void ShowEntries(QListWidget* list, const QList<MemberEntry>& entries)
{
    list->clear();
    for (const MemberEntry& e : entries) {
        // Giving the list as parent appends the item and hands its ownership to the list.
        auto* item = new QListWidgetItem(e.text, list);
        item->setData(Qt::UserRole, e.id);
    }
}

// Selects one entry: index limited to the list; with atLeastFirst a list without a selection shows its first.
void SelectEntry(QListWidget* list, int index, bool atLeastFirst)
{
    list->clearSelection();
    // With 3 entries an index of 5 becomes row 2. An empty list gives -1 whatever the index, and
    // an index of -1 stays -1 unless atLeastFirst turns it into 0.
    int row = std::min(index, list->count() - 1);
    if (row < 0 && atLeastFirst && list->count() > 0)
        row = 0;
    list->setCurrentRow(row, row >= 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
}

// Walks from the top, so the rows come out in ascending order, whatever order the user clicked
// them in.
QList<int> SelectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

}  // namespace

// The controls are built before the records are read because SetTabEnv writes into them, and
// unknown members are dropped before the first tab is filled, so that no list starts from an id
// the catalogue lacks. The window opens on tab 0; the remembered tab is chosen after SetTabEnv has
// settled which tabs are enabled.
frmInpBuzai::frmInpBuzai(FormHost& host, Project& project) : DovraneInputForm(host, project, kBuzaiTag, kAreaBuzai)
{
    setWindowTitle(QStringLiteral("部材選択の入力"));
    BuildControls();
    SetEnterMovesFocus(true);
    LoadMembers();
    // After a failed read ChangeTab returns at once, so the remembered tab is set directly.
    // MenuSuffix and HelpContextID then still answer for that tab.
    if (failed_)
        tab_ = std::clamp(Host().RememberedTab(kBuzaiTag), 0, kMemberTabCount - 1);
    const QString note = failed_ ? QString() : DropUnknownMembers();
    if (!failed_)
        SetTabEnv();
    FinishLoad();
    // A remembered tab may belong to a support that is now switched off. ChangeTab(2) without
    // struts ends in SetTabEnv, which finds tab 2 disabled and puts tab_ back to 0. A check run
    // stays on the first tab until a failure calls for another.
    if (!failed_ && !CheckRunning() && Host().RememberedTab(kBuzaiTag) != tab_)
        ChangeTab(std::clamp(Host().RememberedTab(kBuzaiTag), 0, kMemberTabCount - 1));
    if (!note.isEmpty()) {
        // The dropped members are a change of the stored data: storing writes the list without them.
        DataChaned();
        if (!CheckRunning())
            Host().Dialogs().MsgBox(note, common::kMsgOkOnly | common::kMsgInformation, kTitle, this);
    }
}

// Creates a single raw/lease row and a single selection panel for the four tabs. The pages start
// with nothing but a stretch, and SetTabEnv moves the panels in. Signals are connected at the end,
// because adding the first tab already emits currentChanged.
void frmInpBuzai::BuildControls()
{
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    stbBuzai_ = new QTabWidget(body);
    stbBuzai_->setObjectName(QStringLiteral("stbBuzai"));
    for (int i = 0; i < kMemberTabCount; ++i) {
        auto* page = new QWidget(stbBuzai_);
        page->setObjectName(QString::fromLatin1(kPageNames[i]));
        auto* layout = new QVBoxLayout(page);
        // The panels sit 120 twips below the tabs.
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(margins.left(), platform::TwipsToPixels(120), margins.right(), margins.bottom());
        // The stretch stays last, as the panels are inserted at positions 0 and 1. It takes up the
        // spare height, so the panels stay at the top of the page.
        layout->addStretch(1);
        pages_[static_cast<std::size_t>(i)] = page;
        stbBuzai_->addTab(page, QString::fromUtf8(kTabNames[i]));
    }
    column->addWidget(stbBuzai_);

    picKind_ = new QWidget(body);
    picKind_->setObjectName(QStringLiteral("picKind"));
    auto* kind = new QHBoxLayout(picKind_);
    kind->setContentsMargins(0, 0, 0, 0);
    kind->addWidget(NewLabel(picKind_, "部材種別", "lblKind"));
    // Button ids count from 0 while the record's material counts from 1: the lease button has id 1
    // and is stored as material 2. The option group for the selection type below follows the same
    // rule.
    optKind_ = NewOptionGroup(picKind_, "optKind", {"生  材", "リース材"});
    for (QAbstractButton* button : optKind_->buttons())
        kind->addWidget(button);
    kind->addStretch(1);

    picSelect_ = new QWidget(body);
    picSelect_->setObjectName(QStringLiteral("picSelect"));
    auto* grid = new QGridLayout(picSelect_);
    grid->setContentsMargins(0, 0, 0, 0);
    optSelect_ = NewOptionGroup(picSelect_, "optSelect", {"部材の自動選択", "指定部材から選択"});
    grid->addWidget(optSelect_->button(0), 0, 0, 1, 3);
    auto* series = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // The captions stay empty here because they depend on the tab and the wall kind;
        // SetupControls writes them.
        chkSelect_[static_cast<std::size_t>(i)] = NewCheckBox(picSelect_, QStringLiteral("chkSelect%1").arg(i), "");
        series->addWidget(chkSelect_[static_cast<std::size_t>(i)]);
    }
    series->addStretch(1);
    series->setContentsMargins(platform::TwipsToPixels(300), 0, 0, 0);
    grid->addLayout(series, 1, 0, 1, 3);
    grid->addWidget(optSelect_->button(1), 2, 0, 1, 3);
    auto* type = new QHBoxLayout;
    type->setContentsMargins(platform::TwipsToPixels(300), 0, 0, 0);
    lblSelect_[0] = NewLabel(picSelect_, "部材タイプ(&P):", "lblSelect0");
    cboSelect_ = new QComboBox(picSelect_);
    cboSelect_->setObjectName(QStringLiteral("cboSelect"));
    cboSelect_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblSelect_[0]->setBuddy(cboSelect_);
    type->addWidget(lblSelect_[0]);
    type->addWidget(cboSelect_);
    type->addStretch(1);
    grid->addLayout(type, 3, 0, 1, 3);

    lblSelect_[1] = NewLabel(picSelect_, "選択可能な部材(&A):", "lblSelect1");
    lblSelect_[2] = NewLabel(picSelect_, "選択された部材(&S):", "lblSelect2");
    grid->addWidget(lblSelect_[1], 4, 0);
    grid->addWidget(lblSelect_[2], 4, 2);
    // Wide enough for the longest text, a wide-flange lease section; as tall as eight entries.
    const QString widest = QStringLiteral("Ｈ－１０００×１０００　 (広幅 ﾘｰｽ)");
    for (int i = 0; i < 2; ++i) {
        auto* list = new QListWidget(picSelect_);
        list->setObjectName(QStringLiteral("lstSelect%1").arg(i));
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Sheet-pile names are padded with full-width blanks before the tab of "W=": the widths line up in
        // a fixed-pitch Japanese face with the list-box tab stops (in the UI face Ⅱ and Ⅲ differ in width).
        QFont fixed = list->font();
        fixed.setFamily(platform::ResolveFontFamily(QStringLiteral("ＭＳ ゴシック")));
        list->setFont(fixed);
        platform::UseListBoxTabStops(list);
        // The frame, the scroll bar and a little slack are added to the text width, so that the
        // longest name is not cut off once a vertical scroll bar appears.
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(widest) + 2 * list->frameWidth() +
                              list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
        list->setMinimumHeight(list->fontMetrics().lineSpacing() * 8 + 2 * list->frameWidth() + 4);
        lstSelect_[static_cast<std::size_t>(i)] = list;
        // Label 0 belongs to the type box, so list 0 goes with label 1 and list 1 with label 2.
        // The buddy makes Alt+A and Alt+S jump to the lists.
        lblSelect_[static_cast<std::size_t>(i + 1)]->setBuddy(list);
    }
    grid->addWidget(lstSelect_[0], 5, 0);
    grid->addWidget(lstSelect_[1], 5, 2);
    auto* moves = new QVBoxLayout;
    const char* const captions[4] = {">", ">>", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), picSelect_);
        button->setObjectName(QStringLiteral("cmdSelect%1").arg(i));
        button->setAutoDefault(false);
        cmdSelect_[static_cast<std::size_t>(i)] = button;
        moves->addWidget(button);
        // The number of the button carries its meaning into MoveMembersBy: 0 and 1 move to the
        // chosen list, 2 and 3 move back, and the odd ones move the whole list.
        connect(button, &QPushButton::clicked, this, [this, i] { MoveMembersBy(i); });
    }
    moves->addStretch(1);
    grid->addLayout(moves, 5, 1);
    picKind_->hide();
    SetBody(body);

    // tabSignalsOff_ tells a tab change by the user from one made by the code. Without it, the tab
    // moves inside SetTabEnv would enter ChangeTab again and save controls that are not filled
    // yet.
    connect(stbBuzai_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!tabSignalsOff_)
            ChangeTab(index);
    });
    connect(optKind_, &QButtonGroup::idClicked, this, [this] { OnKindClicked(); });
    connect(optSelect_, &QButtonGroup::idClicked, this, [this] { OnSelectClicked(); });
    // clicked is used rather than toggled because setChecked does not emit it: filling the boxes
    // in SetupControls does not mark the data as changed.
    for (QCheckBox* check : chkSelect_)
        connect(check, &QCheckBox::clicked, this, [this, check] {
            // A soldier-pile wall always allows its wide-flange series.
            if (check == chkSelect_[0] && Context().SoldierPiles() && !check->isChecked())
                check->setChecked(true);
            ClearErrorTips();
            DataChaned();
        });
    // This signal also fires when SetupControls clears and refills the box. The Loaded() test
    // skips those, since category_ and the chosen list are not ready then and the caller runs
    // FillAvailable itself afterwards.
    connect(cboSelect_, &QComboBox::currentIndexChanged, this, [this] {
        if (Loaded())
            FillAvailable();
    });
    // Mouse presses inside a list widget arrive at its viewport, so the filter has to sit there
    // and not on the list.
    for (QWidget* control : {static_cast<QWidget*>(cboSelect_), static_cast<QWidget*>(lstSelect_[0]->viewport())})
        control->installEventFilter(this);
    for (QAbstractButton* button : optKind_->buttons() + optSelect_->buttons())
        button->installEventFilter(this);
    for (QCheckBox* check : chkSelect_)
        check->installEventFilter(this);
}

// Reads the catalogue, then the project's stored members, and fills records_ only after both reads
// have succeeded. An error in either sets failed_, which the other methods test before they touch
// a record.
void frmInpBuzai::LoadMembers()
{
    try {
        catalogue_ = ReadMemberCatalogue(Host().MemberDatabasePath());
        QStringList notes;
        const MemberData stored = ReadMemberData(project_.Db(), notes);
        // The groups stand in tab order. StoreInput uses the same order; if the two differed, one
        // tab's members would be written into another tab's group.
        const MemberGroup* groups[kMemberTabCount] = {&stored.Dd, &stored.Hr, &stored.Kr, &stored.Hi};
        for (int i = 0; i < kMemberTabCount; ++i)
            records_[static_cast<std::size_t>(i)] = RecordFromGroup(*groups[i]);
    } catch (const platform::VbError& e) {
        failed_ = true;
        Host().Dialogs().MsgBox(e.description() + QStringLiteral("|処理を継続できません。"),
                                common::kMsgOkOnly | common::kMsgCritical, kTitle, this);
    }
}

// Members that the member database no longer has are dropped from the records; the note names them.
QString frmInpBuzai::DropUnknownMembers()
{
    QStringList lines;
    for (int i = 0; i < kMemberTabCount; ++i) {
        MemberTabRecord& r = records_[static_cast<std::size_t>(i)];
        QStringList kept;
        QStringList dropped;
        // An id that is not a number is dropped just like one the catalogue does not know. With 12
        // in the catalogue, the ids "12", "x" and "40" leave "12" in the record and put "x, 40"
        // into the note. The kept ids stay in their order.
        for (const QString& id : r.ids) {
            bool ok = false;
            const int number = id.toInt(&ok);
            (ok && catalogue_.HasMember(number) ? kept : dropped) << id;
        }
        if (!dropped.isEmpty())
            lines << QStringLiteral("　") + QString::fromUtf8(kTabNames[i]) + QStringLiteral("　部材番号 ") +
                         dropped.join(QStringLiteral(", "));
        r.ids = kept;
    }
    if (lines.isEmpty())
        return {};
    return QStringLiteral("次の部材は部材テーブルに無いため、選択された部材から外しました。|") +
           lines.join(QLatin1Char('|'));
}

// Describes the tab shown now: the lease flag is read from the option button and the wall data
// from the project. A caller asking about another tab has to replace tab and lease, as
// CheckBuzaijouken does.
MemberTabContext frmInpBuzai::Context() const
{
    const ProgramValues& v = project_.values;
    MemberTabContext c;
    c.tab = tab_;
    c.wallKind = v.WallKind;
    c.calcMethod = v.CalcMethod;
    c.lspOk = lspOk_;
    // The wall tab has no raw/lease choice, but the hidden buttons may still hold the choice of
    // the support tab shown before, so tab 0 must be ruled out first.
    c.lease = tab_ != 0 && optKind_->checkedId() == 1;
    return c;
}

// The result depends on tab_ and the lease button through Context(), so both must be set before
// the call.
QList<MemberEntry> frmInpBuzai::Entries(const QString& table) const
{
    return MemberEntries(catalogue_, table, Context());
}

int frmInpBuzai::HelpContextID() const
{
    return MemberHelpTopic(tab_, project_.values.WallKind);
}

// Until the window has been placed in an MDI subwindow the cast gives null and the answer is
// false, so no toolbar button is changed for it.
bool frmInpBuzai::IsActiveForm() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
}

// The flag is set to false afterwards instead of being restored. A call from within a stretch that
// needs the signals off would switch them on too early, which is why SetTabEnv calls this after
// its own stretch has ended.
void frmInpBuzai::ShowTabQuietly(int tab)
{
    tabSignalsOff_ = true;
    stbBuzai_->setCurrentIndex(tab);
    tabSignalsOff_ = false;
}

// The order matters: SaveTab writes to records_[tab_], so it must run while tab_ still names the
// tab being left. SetTabEnv may then fall back to tab 0, and MenuSuffix is asked after it so that
// the menu matches the tab really shown.
void frmInpBuzai::ChangeTab(int tab)
{
    if (failed_)
        return;
    ClearErrorTips();
    SaveTab();
    tab_ = tab;
    SetTabEnv();
    // The Data menu checks the item of the tab shown, so that closing the window unchecks that one.
    if (IsActiveForm())
        Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
}

// Ignores numbers out of range, the tab already shown and disabled tabs. The tab widget itself is
// moved by ShowTabQuietly on the way through SetTabEnv.
void frmInpBuzai::SelectTab(int tab)
{
    if (tab >= 0 && tab < kMemberTabCount && tab != tab_ && stbBuzai_->isTabEnabled(tab))
        ChangeTab(tab);
}

void frmInpBuzai::SaveTab()
{
    if (failed_)
        return;
    // On the wall tab the buttons do not belong to the record, so its stored material is left as
    // it is.
    if (tab_ != 0)
        current_.material = optKind_->checkedId() + 1;
    current_.selType = optSelect_->checkedId() + 1;
    current_.ids = IdsOf(ListEntries(lstSelect_[1]));
    // In automatic mode EnablingRules has cleared both current rows to -1. Reading them then would
    // overwrite the positions kept for the return to the list mode.
    if (current_.selType == 2) {
        current_.availableIndex = lstSelect_[0]->currentRow();
        current_.selectedIndex = lstSelect_[1]->currentRow();
    }
    // The box counts from 0 and the record from 1: the third type has index 2 and is saved as 3.
    current_.memberType = cboSelect_->currentIndex() + 1;
    for (std::size_t i = 0; i < 3; ++i)
        current_.series[i] = chkSelect_[i]->isChecked();
    records_[static_cast<std::size_t>(tab_)] = current_;
}

// Fits the tabs to the calculation method and the supports in use, then loads the record of the
// shown tab into the controls. Calculation method 2 disables the three support tabs, whatever the
// support flags say.
void frmInpBuzai::SetTabEnv()
{
    if (failed_)
        return;
    // The loading state is put back as it was found: a call made while loading is already on
    // leaves it on for its caller, and one made on a loaded window ends it.
    const bool wasLoaded = Loaded();
    SetLoading(true);
    const ProgramValues& v = project_.values;
    const bool braced = v.CalcMethod != 2;
    const bool enabled[kMemberTabCount] = {true, braced && v.HasWales, braced && v.HasStruts,
                                           braced && v.HasCornerBraces};
    // Switching the current tab off moves the tab widget's own selection: that is no tab change here.
    tabSignalsOff_ = true;
    for (int i = 1; i < kMemberTabCount; ++i)
        stbBuzai_->setTabEnabled(i, enabled[i]);
    tabSignalsOff_ = false;
    // The tab shown can have been disabled just now. The wall tab is the fallback because it is
    // enabled in each case.
    if (!enabled[tab_])
        tab_ = 0;
    ShowTabQuietly(tab_);
    // This replaces the working copy without saving it. Callers that need the values in the
    // controls call SaveTab first, as ChangeTab and EstablishBy do.
    current_ = records_[static_cast<std::size_t>(tab_)];
    if (tab_ == 0)
        lspOk_ = project_.options.LspOk;
    // SetupControls has to come first: FillAvailable reads the type box, the chosen list and
    // category_, which are set there.
    SetupControls();
    FillAvailable();
    if (tab_ == 0) {
        SetDodome();
    } else {
        auto* layout = static_cast<QVBoxLayout*>(pages_[static_cast<std::size_t>(tab_)]->layout());
        // Inserting a widget into this layout takes it from the page it was on before. The row
        // goes to position 0 and the panel to 1, both above the stretch.
        layout->insertWidget(0, picKind_);
        layout->insertWidget(1, picSelect_);
        picKind_->show();
    }
    // The support tabs are taller by their raw/lease row: the window grows to hold them once the layouts
    // have taken the moved panels in.
    QTimer::singleShot(0, this, [this] {
        // Grows the window by what is missing and does not shrink it. A form of 400×300 with a
        // minimum hint of 380×340 expands to 400×340, so 0×40 is added to the subwindow, whose
        // frame is thus left out of the sum.
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
            window->resize(window->size() + minimumSizeHint().expandedTo(size()) - size());
    });
    SetLoading(!wasLoaded);
}

// Brings the panel to the wall page and notes the wall kind its caption was made for. EstablishBy
// compares against that note to find out whether the kind has changed since.
void frmInpBuzai::SetDodome()
{
    tab_ = 0;
    ShowTabQuietly(0);
    wallKindShown_ = project_.values.WallKind;
    stbBuzai_->setTabText(0, WallTabCaption(wallKindShown_));
    picKind_->hide();
    static_cast<QVBoxLayout*>(pages_[0]->layout())->insertWidget(0, picSelect_);
}

// Fills the controls from current_. It must run with loading on, because clearing and filling the
// type box fires its change signal.
void frmInpBuzai::SetupControls()
{
    // The button is set before Context() is called, since the lease flag, and with it the captions
    // and tables below, is read from it.
    if (tab_ != 0)
        optKind_->button(current_.material - 1)->setChecked(true);
    const MemberTabContext c = Context();
    const QStringList captions = SeriesCaptions(c);
    cboSelect_->clear();
    for (int i = 0; i < MemberTypeCount(c); ++i)
        cboSelect_->addItem(captions[i]);
    const std::array<bool, 3> allowed = AllowedSeries(c);
    // Three captions are needed here even when the type box offers fewer types. A series that is
    // not allowed shows unchecked, so the next SaveTab records it as off: stored on, on, off with
    // only the first allowed becomes on, off, off.
    for (std::size_t i = 0; i < 3; ++i) {
        chkSelect_[i]->setText(captions[static_cast<int>(i)]);
        chkSelect_[i]->setChecked(current_.series[i] && allowed[i]);
    }
    if (c.SoldierPiles())
        current_.memberType = 1;
    // A stored type beyond the present number of types falls back to the first: type 3 in a box
    // with 2 entries gives index 0, while type 2 gives index 1.
    cboSelect_->setCurrentIndex(current_.memberType <= cboSelect_->count() ? current_.memberType - 1 : 0);
    optSelect_->button(current_.selType - 1)->setChecked(true);
    // category_ must match the present context before the chosen ids are filtered by it. An id
    // outside the category is left off the list, and the next SaveTab writes the record without
    // it.
    category_ = Entries(CategoryTable(c));
    ShowEntries(lstSelect_[1], KeepCategoryMembers(current_.ids, category_));
    // The available list is not filled yet, so rows are neither read nor restored here;
    // FillAvailable selects them from current_ afterwards.
    EnablingRules(false);
}

// Switches between the two ways of choosing: series boxes for the automatic choice, or type box,
// lists and move buttons for chosen members. With rememberSelections the rows survive the switch
// through current_: rows 4 and 1 are saved on going to automatic and selected again on coming
// back.
void frmInpBuzai::EnablingRules(bool rememberSelections)
{
    const MemberTabContext c = Context();
    const bool listed = optSelect_->checkedId() == 1;
    QList<QWidget*> lists{lstSelect_[0], lstSelect_[1], lblSelect_[1], lblSelect_[2]};
    QList<QWidget*> type{cboSelect_, lblSelect_[0]};
    if (listed) {
        common::SetControlsEnabled(false, {chkSelect_[0], chkSelect_[1], chkSelect_[2]});
        common::SetControlsEnabled(!c.SoldierPiles(), type);
        common::SetControlsEnabled(true, lists);
        if (rememberSelections) {
            SelectEntry(lstSelect_[0], current_.availableIndex, true);
            SelectEntry(lstSelect_[1], current_.selectedIndex, true);
        }
        EnableMoveButtons();
        return;
    }
    // The rows have to be read before the loop below clears them.
    if (rememberSelections) {
        current_.availableIndex = lstSelect_[0]->currentRow();
        current_.selectedIndex = lstSelect_[1]->currentRow();
    }
    for (QListWidget* list : lstSelect_)
        SelectEntry(list, -1, false);
    const std::array<bool, 3> allowed = AllowedSeries(c);
    for (std::size_t i = 0; i < 3; ++i)
        chkSelect_[i]->setEnabled(allowed[i]);
    common::SetControlsEnabled(false, lists + type);
    for (QPushButton* button : cmdSelect_)
        button->setEnabled(false);
}

// Goes by what the lists hold, not by what is selected in them. It has to be called again after
// each change of the lists' contents.
void frmInpBuzai::EnableMoveButtons()
{
    const bool listed = optSelect_->checkedId() == 1;
    const bool available = listed && lstSelect_[0]->count() > 0;
    const bool selected = listed && lstSelect_[1]->count() > 0;
    cmdSelect_[0]->setEnabled(available);
    cmdSelect_[1]->setEnabled(available);
    cmdSelect_[2]->setEnabled(selected);
    cmdSelect_[3]->setEnabled(selected);
}

// Rebuilds both lists for the type in the box. Chosen members are tested against the whole
// category and not the type, so members of another type stay chosen when the type changes.
void frmInpBuzai::FillAvailable()
{
    const MemberTabContext c = Context();
    typeList_ = Entries(TypeTable(c, cboSelect_->currentIndex() + 1));
    // The chosen members are checked against the category first, so that a member dropped from the chosen
    // list shows among the available ones again.
    const QList<MemberEntry> selected = KeepCategoryMembers(IdsOf(ListEntries(lstSelect_[1])), category_);
    ShowEntries(lstSelect_[1], selected);
    ShowEntries(lstSelect_[0], AvailableMembers(typeList_, selected));
    EnableMoveButtons();
    const bool listed = optSelect_->checkedId() == 1;
    // The rows come from current_ and are limited by SelectEntry, as the new list may be shorter.
    // In automatic mode -1 leaves both lists without a selection.
    SelectEntry(lstSelect_[0], listed ? current_.availableIndex : -1, listed);
    SelectEntry(lstSelect_[1], listed ? current_.selectedIndex : -1, listed);
}

void frmInpBuzai::MoveMembersBy(int button)
{
    const bool toSelected = button < 2;
    QListWidget* source = lstSelect_[toSelected ? 0 : 1];
    QListWidget* target = lstSelect_[toSelected ? 1 : 0];
    QList<int> rows;
    if (button == 1 || button == 3) {
        for (int i = 0; i < source->count(); ++i)
            rows << i;
    } else {
        rows = SelectedRows(source);
    }
    const int limit = toSelected ? kMaxSelectedMembers : kMaxAvailableMembers;
    // Read before ShowEntries rebuilds the list and loses the current row.
    const int sourceRow = source->currentRow();
    // The move is worked out on copies and the lists are then filled from the result. The limit
    // belongs to the receiving list, so its value depends on the direction.
    const MemberMove m = MoveMembers(ListEntries(source), ListEntries(target), rows, typeList_, limit);
    ShowEntries(source, m.source);
    ShowEntries(target, m.target);
    if (m.overLimit)
        ErrorTip()->DispErrorTipBox(SelectionLimitMessage(limit), target, QRect(), kTipTimeMs);
    // The source keeps its position as far as it can: after moving row 4, the last of 5 entries, 4
    // are left and row 3 is selected. The target selects what was inserted last.
    SelectEntry(source, sourceRow < 0 ? 0 : sourceRow, false);
    SelectEntry(target, m.lastInserted, false);
    EnableMoveButtons();
    DataChaned();
    // EnableMoveButtons has just disabled the buttons of an emptied list, so the focus goes to the
    // list that still has entries.
    if (source->count() == 0 && target->count() > 0)
        target->setFocus();
    else if (target->count() == 0 && source->count() > 0)
        source->setFocus();
}

// Raw and lease sections have different categories, so category_ is read again before
// FillAvailable drops the chosen members outside it. The rows are saved first because
// FillAvailable selects from current_, not from the lists.
void frmInpBuzai::OnKindClicked()
{
    if (!Loaded())
        return;
    DataChaned();
    if (optSelect_->checkedId() == 1) {
        current_.availableIndex = lstSelect_[0]->currentRow();
        current_.selectedIndex = lstSelect_[1]->currentRow();
    }
    category_ = Entries(CategoryTable(Context()));
    FillAvailable();
}

void frmInpBuzai::OnSelectClicked()
{
    if (!Loaded())
        return;
    DataChaned();
    EnablingRules(true);
}

void frmInpBuzai::AfterChangeLSPMode()
{
    // Elsewhere the wall tab takes the option when it is set up again; the check reads it at once.
    lspOk_ = project_.options.LspOk;
    if (failed_ || tab_ != 0 || project_.values.WallKind != 1)
        return;
    const bool wasLoaded = Loaded();
    SetLoading(true);
    // SetupControls rebuilds the controls from current_, so what the user has set must be taken
    // into it first or it would be lost.
    SaveTab();
    SetupControls();
    FillAvailable();
    SetLoading(!wasLoaded);
}

void frmInpBuzai::EstablishBy(Reshape what)
{
    if (what != Reshape::Supports || failed_)
        return;
    // What the current tab shows is kept before the tabs follow the new method, wall kind or supports.
    SaveTab();
    // A new wall kind brings the wall tab to the front. SetDodome then runs and updates
    // wallKindShown_, so that the next call does not see the same change again.
    if (project_.values.WallKind != wallKindShown_)
        tab_ = 0;
    SetTabEnv();
    if (IsActiveForm())
        Host().InputToolbarButtonUpDown(Tag(), true, MenuSuffix());
}

void frmInpBuzai::ApplyOptionChange(const QString& option)
{
    if (option == QLatin1String("LspOk"))
        AfterChangeLSPMode();
}

void frmInpBuzai::Activated(bool on)
{
    if (failed_) {
        // Cancel is clicked from the event loop, after the activation has returned, so that the
        // window does not close in the middle of being activated.
        if (on)
            QTimer::singleShot(0, this, [this] { cmdCancel()->click(); });
        return;
    }
    if (on) {
        // None of the window's controls takes an Edit command: what the window before left on goes off, and
        // the poll that would follow a text box stays off.
        Host().SetInputClipBordTimer(false);
        Host().ResetGridEditMenus();
    } else {
        SaveTab();
    }
}

bool frmInpBuzai::CheckInput()
{
    if (failed_) {
        // The check before a calculation stops: the member database is unusable.
        if (CheckRunning())
            Host().CancelCheck();
        return false;
    }
    SaveTab();
    // CheckBuzaijouken returns true for a failure, CheckInput true for good input, hence the
    // negation.
    return !CheckBuzaijouken(2);
}

// Checks the records, not the controls, so SaveTab must have run before. It stops at the first
// failing tab, shows the message there and returns true; false means that the tabs in use passed.
bool frmInpBuzai::CheckBuzaijouken(int mode)
{
    ClearErrorTips();
    const ProgramValues& v = project_.values;
    const bool braced = v.CalcMethod != 2;
    // The records of switched-off supports are kept and written but not checked: their tabs cannot be
    // chosen, so a failure there could never be mended.
    const bool used[kMemberTabCount] = {true, braced && v.HasWales, braced && v.HasStruts, braced && v.HasCornerBraces};
    for (int t = 0; t < kMemberTabCount; ++t) {
        if (!used[t])
            continue;
        const MemberTabRecord& record = records_[static_cast<std::size_t>(t)];
        // Context() describes the shown tab. Tab and lease are replaced by those of the checked
        // record, because the option buttons say nothing about a tab that is not shown.
        MemberTabContext c = Context();
        c.tab = t;
        c.lease = t != 0 && record.material == 2;
        const MemberCheck result = CheckMemberTab(record, c, catalogue_);
        if (result == MemberCheck::Passed)
            continue;
        // The controls are shared, so the failing tab has to be loaded before a tip can point at
        // its check box or list.
        if (t != tab_)
            ChangeTab(t);
        if (result == MemberCheck::NoSeries) {
            ShowTip(mode, chkSelect_[0], QStringLiteral("選択する部材が有りません"));
        } else {
            QListWidget* list = lstSelect_[1];
            // The tip area is a strip at the top of the list; at 96 dpi the 120 and 600 twips are
            // 8 and 40 pixels.
            const QRect area(platform::TwipsToPixels(120), 0, list->width(), platform::TwipsToPixels(600));
            if (mode == 2)
                ShowCheckError(list, QStringLiteral("選択された部材が有りません"), area, lstSelect_[0]);
            else
                Host().ShowErrorTip(mode, this, list, QStringLiteral("選択された部材が有りません"), area,
                                    lstSelect_[0]);
        }
        return true;
    }
    return false;
}

bool frmInpBuzai::StoreInput()
{
    // A window whose member database could not be read has nothing to store.
    if (failed_)
        return true;
    SaveTab();
    return StoreRows([this] {
        QStringList notes;
        // The stored data is read again and the records are put into it before writing, so what
        // StoreRecord does not set keeps its stored value. The last argument is true for the three
        // supports and false for the wall.
        MemberData d = ReadMemberData(project_.Db(), notes);
        MemberGroup* groups[kMemberTabCount] = {&d.Dd, &d.Hr, &d.Kr, &d.Hi};
        for (int i = 0; i < kMemberTabCount; ++i)
            StoreRecord(records_[static_cast<std::size_t>(i)], *groups[i], i != 0);
        WriteMemberData(project_.Db(), d);
    });
}

// Clears an old error tip as soon as the user turns to a control that could mend it. The event is
// passed on to the base class in either case, so the control still receives its normal handling.
bool frmInpBuzai::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (control && isAncestorOf(control)) {
        if (event->type() == QEvent::FocusIn) {
            if (control == cboSelect_ || optKind_->buttons().contains(control) ||
                optSelect_->buttons().contains(control))
                ClearErrorTips();
        } else if (event->type() == QEvent::MouseButtonPress && control == lstSelect_[0]->viewport()) {
            ClearErrorTips();
        }
    }
    return DovraneInputForm::eventFilter(watched, event);
}

// Gives texts for the support tabs; on the wall tab and for other controls the optional stays
// empty.
std::optional<QString> frmInpBuzai::FocusHint(const QWidget* control) const
{
    if (tab_ == 0)
        return {};
    if (optKind_->buttons().contains(control))
        return QStringLiteral("リースを選択した場合、H-200×200～H-500×500が対象で、それ以外は生材が使用されます。");
    if (optSelect_->buttons().contains(control) ||
        std::find(chkSelect_.begin(), chkSelect_.end(), control) != chkSelect_.end())
        return QStringLiteral("部材検討は、広幅材では3本までの複数段で行われ、中細幅材では1本使用のみで行われます。");
    return {};
}

}  // namespace dovrane
