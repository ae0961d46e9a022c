/*
 * Handles the general conditions of a project: titles, date, memo and three groups of options. The
 * constructor builds the controls and fills them from the initial row, with defaults for an empty
 * planner or date. StoreInput writes the row, works out which of the three options differ from the
 * shared program values, and updates those values. ApplyCascade then reshapes or closes the open
 * forms that depend on them. The date has a check of its own, run from the event filter when the
 * focus leaves its box.
 */
#include "dovrane/forms/frm_inp_shoki.h"

#include "common/core/msg_box_style.h"
#include "common/core/shell_settings.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/command_table.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/form_fields.h"
#include "dovrane/check/initial_rules.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/error_tip_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dovrane {

namespace {

constexpr int kMemoLength = 200;

QLineEdit* TextBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    return box;
}

// A control array of option buttons, their ids the positions; shown in the order given.
template <std::size_t N>
QGroupBox* OptionFrame(QWidget* parent, const QString& caption, const char* name,
                       const std::array<const char*, N>& captions, const std::array<int, N>& shownOrder,
                       std::array<QRadioButton*, N>& buttons, QButtonGroup*& group)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    group = new QButtonGroup(frame);
    // Here i is at once the array index, the button id and the position of the caption, whatever
    // order the buttons are shown in.
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        buttons[i]->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
        group->addButton(buttons[i], static_cast<int>(i));
    }
    // Only the layout follows shownOrder. With {5, 0, 1, 2, 3, 4} button 5 stands on top but keeps
    // id 5, so the stored number does not depend on the display.
    for (int position : shownOrder)
        layout->addWidget(buttons[static_cast<std::size_t>(position)]);
    layout->addStretch(1);
    return frame;
}

}  // namespace

frmInpShoki::frmInpShoki(FormHost& host, Project& project) : DovraneInputForm(host, project, kShokiTag, kAreaShoki)
{
    setWindowTitle(QStringLiteral("初期条件の入力"));
    // eventFilter reads this property when the date box loses the focus, so that going to this
    // button does not start the date check.
    cmdCancel()->setProperty("Tag", QStringLiteral("Cancel"));
    BuildControls();
    SetEnterMovesFocus(true);
    ShowShokiData();
    FinishLoad();
}

void frmInpShoki::BuildControls()
{
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    txtTitle_ = TextBox(body, "txtTitle", 50);
    txtPlanner_ = TextBox(body, "txtPlanner", 35);
    txtInpDate_ = TextBox(body, "txtInpDate", 10);
    KeepHintOnLeave(txtInpDate_);  // leaving the date checks it instead
    txtInpDate_->setAlignment(Qt::AlignCenter);
    // Wide enough for a full date in the current font, with 24 pixels to spare.
    txtInpDate_->setFixedWidth(txtInpDate_->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 24);
    grid->addWidget(new QLabel(QStringLiteral("工事件名"), body), 0, 0);
    grid->addWidget(txtTitle_, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("設計者"), body), 1, 0);
    grid->addWidget(txtPlanner_, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("作成年月日"), body), 2, 0);
    grid->addWidget(txtInpDate_, 2, 1, Qt::AlignLeft);

    auto* frames = new QHBoxLayout;
    frames->addWidget(OptionFrame<2>(body, QStringLiteral("土留めタイプ"), "optDtype", {"支保工タイプ", "自立タイプ"},
                                     {0, 1}, optDtype_, grpDtype_));
    frames->addWidget(OptionFrame<3>(body, QStringLiteral("土留め種別"), "optDKind", {"鋼矢板", "横矢板", "SMW"},
                                     {0, 1, 2}, optDKind_, grpDKind_));
    // The first caption begins with a ditto mark, which has to stand right below the entry it
    // repeats. That entry is button 5, so 5 is shown first and 0 second.
    frames->addWidget(OptionFrame<6>(body, QStringLiteral("検討規準"), "optDkijun",
                                     {"      〃         (旧基準)", "日本道路協会", "首都高速道路公団", "土  木  学  会",
                                      "建設省(近畿地建）", "日本下水道事業団"},
                                     {5, 0, 1, 2, 3, 4}, optDkijun_, grpDkijun_));
    grid->addLayout(frames, 3, 0, 1, 4);

    txtMemo_ = new QPlainTextEdit(body);
    txtMemo_->setObjectName(QStringLiteral("txtMemo"));
    // Tab moves on to the next control instead of entering a tab character in the memo.
    txtMemo_->setTabChangesFocus(true);
    txtMemo_->setFixedHeight(txtMemo_->fontMetrics().lineSpacing() * 4 + 12);
    grid->addWidget(new QLabel(QStringLiteral("メモ"), body), 4, 0, Qt::AlignTop);
    grid->addWidget(txtMemo_, 4, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    SetBody(body);

    for (QLineEdit* box : {txtTitle_, txtPlanner_, txtInpDate_})
        connect(box, &QLineEdit::textChanged, this, [this] { DataChaned(); });
    connect(txtMemo_, &QPlainTextEdit::textChanged, this, [this] {
        // The memo field holds at most 200 characters.
        if (txtMemo_->toPlainText().size() > kMemoLength) {
            // Cuts the surplus from the end of the text, wherever the typing took place: with 205
            // characters the last 5 go. The removal fires this handler again, but the text then
            // has 200 characters and the test fails, so it does not loop.
            QTextCursor cursor = txtMemo_->textCursor();
            cursor.movePosition(QTextCursor::End);
            cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                                static_cast<int>(txtMemo_->toPlainText().size() - kMemoLength));
            cursor.removeSelectedText();
        }
        DataChaned();
    });
    // idClicked comes from the user's clicks, so checking the buttons during the fill does not
    // pass through here.
    for (QButtonGroup* group : {grpDtype_, grpDKind_, grpDkijun_})
        connect(group, &QButtonGroup::idClicked, this, [this] { DataChaned(); });
    for (QWidget* control : std::initializer_list<QWidget*>{txtTitle_, txtPlanner_, txtInpDate_, txtMemo_})
        control->installEventFilter(this);
}

void frmInpShoki::ShowShokiData()
{
    QStringList notes;
    const InitialData r = ReadInitialData(project_.Db(), notes);
    txtTitle_->setText(ReadText(r.Title));
    QString planner = ReadText(r.Planner);
    // The fallback is used just for an empty planner. It goes into the box like typed text, so the
    // next store writes it to the row.
    if (planner.isEmpty()) {
        const QString setting = common::GetAppSetting(Host().Settings(), QStringLiteral("DefaultPlanner"), QString());
        planner = DefaultPlanner(setting, platform::RegisteredOrganization(), platform::RegisteredUserName());
    }
    txtPlanner_->setText(planner);
    // A stored text that is no date is shown as it is: the check then refuses it.
    const QString date = r.InpDate.trimmed();
    // An empty date becomes today's. A date that can be parsed is rewritten with two-digit month
    // and day, such as 2020/04/01.
    const QDate stored = date.isEmpty() ? QDate::currentDate() : ParseInputDate(date);
    txtInpDate_->setText(stored.isValid() ? stored.toString(QStringLiteral("yyyy/MM/dd")) : date);
    txtMemo_->setPlainText(ReadText(r.Memo));
    // OptionPosition gets the stored number and the count of buttons. Its result is used as an
    // index without a further test, so it has to lie between 0 and the count minus 1.
    optDtype_[static_cast<std::size_t>(OptionPosition(r.Type, 2))]->setChecked(true);
    optDKind_[static_cast<std::size_t>(OptionPosition(r.kind, 3))]->setChecked(true);
    optDkijun_[static_cast<std::size_t>(OptionPosition(r.KIJUN, 6))]->setChecked(true);
}

bool frmInpShoki::CheckShokijouken(int mode)
{
    ClearErrorTips();
    // An empty message means that the date is accepted. The method answers true when it has shown
    // an error.
    const QString message = InputDateError(txtInpDate_->text(), QDate::currentDate());
    if (message.isEmpty())
        return false;
    ShowTip(mode, txtInpDate_, message);
    return true;
}

bool frmInpShoki::StoreInput()
{
    ProgramValues& v = project_.values;
    bool methodChanged = false, kindChanged = false, standardChanged = false;
    const bool stored = StoreRows([&] {
        QStringList notes;
        // The stored row is the starting point, so fields not set below survive the write.
        InitialData r = ReadInitialData(project_.Db(), notes);
        // The table layer appends the one blank every stored text ends with.
        r.Title = txtTitle_->text();
        r.Planner = txtPlanner_->text();
        r.InpDate = txtInpDate_->text();
        // The three options are stored as the button id plus 1; OptionPosition turns them back
        // into positions at the next load.
        r.Type = static_cast<std::int16_t>(grpDtype_->checkedId() + 1);
        r.kind = static_cast<std::int16_t>(grpDKind_->checkedId() + 1);
        r.KIJUN = static_cast<std::int16_t>(grpDkijun_->checkedId() + 1);
        r.Memo = txtMemo_->toPlainText();
        WriteInitialData(project_.Db(), r);
        // The comparisons must come before the assignments below, or the flags would always be
        // false. With kind 1 in the program values and 2 chosen, kindChanged is set and WallKind
        // then becomes 2.
        methodChanged = *r.Type != v.CalcMethod;
        kindChanged = *r.kind != v.WallKind;
        standardChanged = *r.KIJUN != v.DesignStandard;
        v.CalcMethod = *r.Type;
        v.WallKind = *r.kind;
        v.DesignStandard = *r.KIJUN;
        v.ReportTitle = ReadText(r.Title);
    });
    // Other forms are touched only after a successful store, and by then the program values they
    // work from are the new ones.
    if (stored)
        ApplyCascade(methodChanged, kindChanged, standardChanged);
    return stored;
}

void frmInpShoki::ApplyCascade(bool methodChanged, bool kindChanged, bool standardChanged)
{
    // The rule function decides who is affected, and this method just carries it out. One store
    // can set several results, so each is tested by itself and a form may be told more than once.
    const InitialCascade c = CascadeForInitialStore(methodChanged, kindChanged, standardChanged);
    common::InputFormHost& host = Host();
    if (c.structureWater)
        ReshapeOpenForm(kKouzoTag, Reshape::WaterLevel);
    if (c.wallForm)
        ReshapeOpenForm(kYaitaTag, Reshape::InitialConditions);
    if (c.stability)
        ReshapeOpenForm(kAnteiTag, Reshape::InitialConditions);
    if (c.stabilityHeaving)
        ReshapeOpenForm(kAnteiTag, Reshape::Heaving);
    if (c.stabilityBoiling)
        ReshapeOpenForm(kAnteiTag, Reshape::Boiling);
    if (c.soilGrid)
        ReshapeOpenForm(kDosouTag, Reshape::SoilGrid);
    // These two forms are closed, not reshaped. One that is not open is not found and is passed
    // over.
    if (c.closeStrutAndSupport)
        for (const QString& tag : {kKiribariTag, kShihoTag})
            if (common::InputFormBase* form = host.FindInputForm(tag))
                host.UnloadInputForm(form);
    if (c.supportStatus) {
        Host().SihokouStatus();
        ReshapeOpenForm(kBuzaiTag, Reshape::Supports);
    }
    // Comes last, so the toolbar is brought up to date after any forms have been closed.
    host.InputToolbarButtonEnabled();
}

bool frmInpShoki::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == txtTitle_ || control == txtPlanner_ || control == txtInpDate_ || control == txtMemo_) {
        // Selects the old text on entry, so typing replaces it. The memo is no QLineEdit, so its
        // text is left unselected.
        if (event->type() == QEvent::FocusIn) {
            if (auto* box = qobject_cast<QLineEdit*>(control))
                box->selectAll();
        } else if (event->type() == QEvent::FocusOut && control == txtInpDate_) {
            // Leaving the date checks it, unless the focus goes to a control that stops or cancels.
            const QWidget* next = QApplication::focusWidget();
            const QString tag = next ? next->property("Tag").toString().toLower() : QString();
            if (!tag.contains(QLatin1String("cancel")) && !tag.contains(QLatin1String("stop")) &&
                !tag.contains(QLatin1String("nocheck")))
                CheckShokijouken(4);
        } else if (control == txtInpDate_ &&
                   (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
            // A key or a click in the date box means the user is correcting it, so the tip gets
            // out of the way.
            ErrorTip()->HideTip();
        }
    }
    // The event is not consumed here; the base class still decides on it.
    return DovraneInputForm::eventFilter(watched, event);
}

std::optional<QString> frmInpShoki::FocusHint(const QWidget* control) const
{
    if (control == txtTitle_)
        return QStringLiteral("工事件名を60文字以内で入力して下さい。");
    if (control == txtPlanner_)
        return QStringLiteral("設計者及び部署名を30文字以内で入力して下さい。印刷はされません。");
    if (control == txtInpDate_)
        return QStringLiteral("作成年月日は印刷されません。");
    if (control == txtMemo_)
        return QStringLiteral("このデータに関するメモがあれば入力して下さい。印刷はされません。");
    // The option buttons have no hint here, so they end up with no value.
    return std::nullopt;
}

}  // namespace dovrane
