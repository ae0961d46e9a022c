/*
 * Runs the main window of an MDI program and is the host that its input forms call back.
 * BuildCommands turns a command table into menus and toolbars looked up by name; a name absent
 * from the table gives null, which the setters here accept. A form enters through DataFormOpen,
 * which lists it in inputForms_ and wraps it in a sub window, and leaves through the Close event
 * in eventFilter and ChildFormUnload. Edit commands go to the focused grid, the focused line edit
 * or the active drawing. growToFitForms_ and placedByProgram_ tell a size the program gave from
 * one the user left.
 */
#include "common/ui/mdi_main_window.h"

#include "common/ui/program_application.h"

#include "common/core/msg_box_style.h"
#include "common/core/shell_settings.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/frm_about.h"
#include "common/ui/file_commands.h"
#include "common/ui/input_form.h"
#include "common/ui/program_application.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/scroll_pane.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScreen>
#include <QStatusBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace common {

namespace {

bool ClipboardHasText()
{
    // Text that is present but empty counts as none, so Paste is not offered for a clipboard that
    // would insert nothing.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

// Toolbar icons come from the desktop's icon theme, or from Adwaita (a freely licensed theme) on a desktop
// without one (only the bare "hicolor" base, or no platform theme at all).
void UseIconTheme()
{
    // The icon folders of the standard data locations are added behind the paths Qt already knows,
    // each once, so the search order Qt set up stays in force.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory))
        if (!paths.contains(dir))
            paths << dir;
    QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    else
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

// The theme's icon; without an icon theme on the machine, the pictures Qt itself carries where it has one.
QIcon ButtonIcon(const QString& themeName)
{
    if (themeName.isEmpty())
        return {};
    static const std::pair<const char*, QStyle::StandardPixmap> kBundled[] = {
        {"document-new", QStyle::SP_FileIcon},
        {"document-open", QStyle::SP_DialogOpenButton},
        {"document-save", QStyle::SP_DialogSaveButton},
        {"window-close", QStyle::SP_DialogCloseButton},
        {"zoom-fit-best", QStyle::SP_TitleBarNormalButton},
    };
    QIcon fallback;
    for (const auto& [name, pixmap] : kBundled)
        if (themeName == QLatin1String(name))
            fallback = QApplication::style()->standardIcon(pixmap);
    // The picture from the style serves only where the theme has no icon of that name. A name
    // outside the small table has no such fallback and may give a null icon.
    const QIcon themed = QIcon::fromTheme(themeName, fallback);
    // The themes draw their icons grey already, and the style's greyed copy of a grey icon looks the same:
    // a disabled button shows its picture faded instead.
    QIcon icon;
    for (const int size : {16, 22, 24, 32}) {
        const QPixmap normal = themed.pixmap(size, size);
        if (normal.isNull())
            continue;
        QPixmap faded(normal.size());
        // The copy is sized in device pixels and takes over the pixel ratio, so the drawing below
        // covers it whole: a picture of 32 device pixels at ratio 2 is drawn as 16 units on a copy
        // of the same 16 units.
        faded.setDevicePixelRatio(normal.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(faded, QIcon::Disabled);
    }
    return icon.isNull() ? themed : icon;
}

// Null is accepted, so callers can pass the result of a lookup straight in: a program's table need
// not hold each command the shared code names. An action that already has the wanted state is left
// alone.
void SetEnabled(QAction* action, bool on)
{
    if (action && action->isEnabled() != on)
        action->setEnabled(on);
}

void SetVisible(QAction* action, bool on)
{
    if (action)
        action->setVisible(on);
}

}  // namespace

// Without dialogs from the caller the window uses its own desktop_. Dialogs that are passed in are
// kept only as a pointer, so they must last as long as this window uses them.
MdiMainWindow::MdiMainWindow(const CommandTable& table, UserDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs ? dialogs : &desktop_)
{
    setObjectName(QStringLiteral("frmMain"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    // A child window reaching past the area's edge is scrolled to, as an MDI frame with scroll bars allows:
    // an input window taller than a small main window keeps its OK and キャンセル within reach.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    // Resize events of the viewport reach eventFilter this way, which scrolls to the active input
    // window.
    mdiArea_->viewport()->installEventFilter(this);
    BuildCommands(table);
    ConnectEditCommands();
    // The reporter holds this window, so the destructor replaces it with an empty one before
    // anything else.
    SetUnhandledErrorReporter([this](const QString& message) { ShowUnhandledError(message); });

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    panel1_ = new QLabel(bar);
    panel1_->setMinimumWidth(platform::TwipsToPixels(1200));
    panel2_ = new QLabel(bar);
    panel2_->setObjectName(QStringLiteral("StatusPanel2"));
    bar->addWidget(panel1_);
    bar->addWidget(panel2_, 1);
    for (const QString& text : {QStringLiteral("CAPS"), QStringLiteral("NUM")}) {
        auto* panel = new QLabel(text, bar);
        panel->setObjectName(text);
        // The lock-key state cannot be read on this window system: the panels stay greyed.
        panel->setEnabled(false);
        bar->addPermanentWidget(panel);
    }
    // The progress bar is a child of the status bar but is not added to its layout. It lies over
    // the free part of the second panel, and PlaceProgressBar has to set its geometry again
    // whenever the text or the size changes.
    progress_ = new QProgressBar(bar);
    progress_->setObjectName(QStringLiteral("pgbInStatusBar"));
    progress_->setTextVisible(false);
    progress_->hide();

    const QScreen* screen = QGuiApplication::primaryScreen();
    lowColorDisplay_ = screen && screen->depth() <= 8;

    // timer1_ repeats and runs only between the two calls of SetInputClipBordTimer. tmrResize_
    // fires once and is started anew by each qualifying resize, so a drawing is redrawn 200 ms
    // after the last change of size and not at each step of a drag.
    timer1_.setInterval(200);
    connect(&timer1_, &QTimer::timeout, this, &MdiMainWindow::PollEditState);
    tmrResize_.setInterval(200);
    tmrResize_.setSingleShot(true);
    connect(&tmrResize_, &QTimer::timeout, this, [this] {
        if (DrawingMode())
            drawingMode_->Redraw();
        platform::YieldToEvents();
    });

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ScrollToControl(now); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        auto* form = window ? qobject_cast<InputFormBase*>(window->widget()) : nullptr;
        // The old form is released before the new one is pressed. The order matters: a release
        // unchecks all checkable Data items, so done second it would take the mark off the form
        // just activated. When no window is active, form is null and only the release happens.
        if (activeForm_ && activeForm_ != form) {
            InputToolbarButtonUpDown(activeForm_->Tag(), false, activeForm_->MenuSuffix());
            activeForm_->Activated(false);
        }
        if (form && form != activeForm_) {
            InputToolbarButtonUpDown(form->Tag(), true, form->MenuSuffix());
            form->Activated(true);
        }
        activeForm_ = form;
    });
}

MdiMainWindow::~MdiMainWindow()
{
    SetUnhandledErrorReporter({});
    // From here on ScrollToControl returns at once and eventFilter no longer questions forms that
    // close.
    unloading_ = true;
    // Hiding the window while it is taken down still moves the focus: no call may reach this half-gone object.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    mdiArea_->disconnect(this);
    mdiArea_->viewport()->removeEventFilter(this);
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        window->removeEventFilter(this);
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MdiMainWindow::DeleteChildWindows()
{
    // The windows go before the main window's members: activation changes on the way must not reach a form
    // that is already deleted, nor commands of a window that is closing.
    mdiArea_->disconnect(this);
    // The list is emptied before the windows go, so that a Close event on the way finds no form to
    // question or unload. Each form is deleted with its sub window, and subWindowList returns a
    // list of its own, which the deletions do not disturb.
    inputForms_.clear();
    activeForm_ = nullptr;
    for (QMdiSubWindow* child : mdiArea_->subWindowList())
        delete child;
}

void MdiMainWindow::BuildCommands(const CommandTable& table)
{
    // A first pass collects the names that other rows give as their parent. A row with such a name
    // becomes a menu and the rest become plain actions, so the table needs no mark for menus.
    QStringList parents;
    for (const MenuItemSpec& spec : table.menus)
        if (!spec.parent.isEmpty() && !parents.contains(spec.parent))
            parents << spec.parent;

    // Parents must stand before their children in the table. An item listed before its parent is
    // left out, and a sub menu listed before its parent is made but hung nowhere.
    for (const MenuItemSpec& spec : table.menus) {
        QAction* action = nullptr;
        if (parents.contains(spec.name)) {
            auto* menu = new QMenu(spec.caption, this);
            menu->setObjectName(spec.name);
            menus_.insert(spec.name, menu);
            action = menu->menuAction();
            // A pop-up takes its state back from its parent when a progress window disables and enables the
            // main window, and hands it to its title: a menu switched off stays off only when its pop-up is.
            connect(action, &QAction::changed, menu, [menu, action] {
                if (menu->isEnabled() != action->isEnabled())
                    menu->setEnabled(action->isEnabled());
            });
            if (spec.parent.isEmpty()) {
                // Pop-up menus stay off the menu bar and are reached through PopupMenu. The names
                // kept in topLevelMenus_ are those MenuToolbarEnabled leaves alone, so the bar's
                // titles stay enabled during a job while their items are locked.
                if (!table.popupMenus.contains(spec.name)) {
                    menuBar()->addMenu(menu);
                    topLevelMenus_ << spec.name;
                }
            } else if (QMenu* parent = menus_.value(spec.parent)) {
                parent->addMenu(menu);
            }
        } else {
            QMenu* parent = menus_.value(spec.parent);
            if (!parent)
                continue;
            if (spec.caption == QLatin1String("-")) {
                action = parent->addSeparator();
            } else {
                action = parent->addAction(spec.caption);
                action->setShortcut(spec.shortcut);
                action->setShortcutContext(Qt::WindowShortcut);
                action->setCheckable(spec.checkable);
            }
        }
        action->setObjectName(spec.name);
        action->setEnabled(spec.enabled);
        action->setVisible(spec.visible);
        // Separators and the titles of menus are stored by name too, which is how a separator such
        // as mnuEditBar2 can be shown and hidden like a command.
        actions_.insert(spec.name, action);
    }

    auto buildToolbar = [this](QToolBar* bar, const std::vector<ToolButtonSpec>& buttons,
                               QMap<QString, QAction*>& map) {
        for (const ToolButtonSpec& spec : buttons) {
            QAction* action = nullptr;
            if (spec.spacer) {
                action = bar->addSeparator();
            } else {
                action = bar->addAction(ButtonIcon(spec.icon), spec.text);
                action->setToolTip(spec.tooltip);
                action->setCheckable(spec.checkable);
            }
            action->setObjectName(spec.key);
            action->setVisible(spec.visible);
            action->setEnabled(spec.enabled);
            map.insert(spec.key, action);
        }
    };
    // The theme must be set before the buttons are built: ButtonIcon draws its pictures at once,
    // so a theme chosen later would not reach them.
    UseIconTheme();
    mainToolbar_ = addToolBar(QString());
    mainToolbar_->setObjectName(QStringLiteral("tbToolBar"));
    // Icons with their tooltips; a button without an icon shows its text.
    mainToolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    buildToolbar(mainToolbar_, table.mainToolbar, mainButtons_);
    addToolBarBreak();
    inputToolbar_ = addToolBar(QString());
    inputToolbar_->setObjectName(QStringLiteral("tbInputToolbar"));
    buildToolbar(inputToolbar_, table.inputToolbar, inputButtons_);
    inputToolbar_->hide();
    connect(inputToolbar_, &QToolBar::actionTriggered, this, [this](QAction* button) {
        // Each form may have two buttons, the plain key and the key with a 2 behind it, of which
        // one shows at a time. Both give the same command: "Loads2" and "Loads" arrive as "Loads".
        // A plain key must therefore not end in 2 itself.
        QString key = button->objectName();
        if (key.endsWith(QLatin1Char('2')))
            key.chop(1);
        InputButtonClicked(key);
    });
}

void MdiMainWindow::ConnectEditCommands()
{
    struct EditCommand {
        const char* suffix;
        void (MdiMainWindow::*handler)();
        bool changes;  // the command changes the form's values
    };
    const EditCommand commands[] = {
        {"Undo", &MdiMainWindow::EditUndo, true},
        {"Cut", &MdiMainWindow::EditCut, true},
        {"Copy", &MdiMainWindow::EditCopy, false},
        {"Paste", &MdiMainWindow::EditPaste, true},
        {"Clear", &MdiMainWindow::EditClear, true},
        {"UnderCopy", &MdiMainWindow::EditUnderCopy, true},
        {"Insert", &MdiMainWindow::EditInsert, true},
        {"Delete", &MdiMainWindow::EditDelete, true},
        {"SelectAll", &MdiMainWindow::EditSelectAll, false},
    };
    for (const EditCommand& command : commands) {
        const QString name = QString::fromLatin1(command.suffix);
        // The pop-up menu spells this one name with a small a, and lookups distinguish case.
        const QString popupName = name == QLatin1String("SelectAll") ? QStringLiteral("Selectall") : name;
        // One handler serves the Edit menu, the pop-up and the toolbar button, and a place that
        // lacks the command is skipped. The lambda copies the table row, because the table is a
        // local that ends with this method.
        for (QAction* action :
             {Menu(QStringLiteral("mnuEdit") + name), Menu(QStringLiteral("mnuPopup") + popupName), MainButton(name)})
            if (action)
                connect(action, &QAction::triggered, this, [this, command] {
                    // An error tip is ended before the command changes a value. Copy and SelectAll
                    // only read or select, so they leave the tip standing.
                    if (InputFormBase* form = ActiveInputForm(); form && command.changes)
                        form->EndErrorTipForChange();
                    (this->*command.handler)();
                });
    }
    if (QMenu* popup = menus_.value(QStringLiteral("mnuPopup")))
        connect(popup, &QMenu::aboutToShow, this, [this] { SetPasteEnabled(true); });
    // The Window menu offers its items only while input forms are open.
    if (QMenu* window = menus_.value(QStringLiteral("mnuWindow")))
        connect(window, &QMenu::aboutToShow, this, [this] {
            SetEnabled(Menu(QStringLiteral("mnuWindowCascade")), !inputForms_.empty());
            SetEnabled(Menu(QStringLiteral("mnuWindowAllClose")), !inputForms_.empty());
        });
}

// Ties a handler to a menu command by name. A program without that command simply gets no
// connection, and the connection ends with this window because the window is its context object.
void MdiMainWindow::On(const QString& name, const std::function<void()>& handler)
{
    if (QAction* action = Menu(name))
        connect(action, &QAction::triggered, this, handler);
}

void MdiMainWindow::ConnectToolbarTwins(const std::vector<std::pair<QString, QString>>& twins)
{
    for (const auto& [key, item] : twins)
        if (QAction* button = MainButton(key))
            connect(button, &QAction::triggered, this, [this, item = item] {
                // The item is looked up at each click. Its signal is emitted directly instead of
                // through trigger(), which does nothing on a disabled action, so it is the
                // button's own enabled state that decides whether the command can be given.
                if (QAction* action = Menu(item)) {
                    // A checkable item keeps its own mark; the button only asks for the command.
                    if (action->isCheckable())
                        action->toggle();
                    emit action->triggered(action->isChecked());
                }
            });
}

// The program description is copied, but the settings are held by reference and read only when the
// support command is chosen. They must outlive this window's menus.
void MdiMainWindow::ConnectShellCommands(const ProgramDescription& program, const platform::AppSettings& settings)
{
    program_ = program;
    setWindowTitle(program.title);
    On(QStringLiteral("mnuFileNew"), [this] { FileNew(); });
    On(QStringLiteral("mnuFileOpen"), [this] { FileOpen(); });
    On(QStringLiteral("mnuFileSave"), [this] { FileSave(); });
    On(QStringLiteral("mnuFileSaveAs"), [this] { FileSaveAs(); });
    for (int i = 0; i < kRecentFileCount; ++i)
        On(QStringLiteral("mnuFileMRU(%1)").arg(i), [this, i] { OpenRecentFile(i); });
    On(QStringLiteral("mnuFileExit"), [this] { close(); });

    On(QStringLiteral("mnuWindowCascade"), [this] { mdiArea_->cascadeSubWindows(); });
    On(QStringLiteral("mnuWindowAllClose"), [this] { CloseAllInputWindow(true); });

    // There is no help viewer on this platform: a context goes to the contents, which say so.
    for (const char* item : {"mnuHelpThisWindow", "mnuHelpTopic"})
        On(QString::fromLatin1(item), [this] {
            EndDrawingSubModes();
            ShowHelpUnavailable(program_.name);
        });
    On(QStringLiteral("mnuHelpWebInfo"),
       [this, &settings] { OpenSupportWeb(GetAppSetting(settings, QStringLiteral("SupportWebAddress"), QString())); });
    On(QStringLiteral("mnuHelpAbout"), [this] {
        EndDrawingSubModes();
        frmAbout about(program_.name, program_.title, program_.major, program_.minor, program_.revision, this);
        about.exec();
    });
}

void MdiMainWindow::ShowFileCaption(const QString& path)
{
    // completeBaseName cuts only the last suffix: "plan.v2.dat" shows as "plan.v2" in the first
    // two styles and as "plan.v2.dat" in the third.
    const QFileInfo file(path);
    const QString separator = QStringLiteral(" - ");
    switch (program_.fileCaption) {
    case FileCaption::TitleThenBaseName: setWindowTitle(ProgramTitle() + separator + file.completeBaseName()); break;
    case FileCaption::BaseNameThenTitle: setWindowTitle(file.completeBaseName() + separator + ProgramTitle()); break;
    case FileCaption::FileNameThenTitle: setWindowTitle(file.fileName() + separator + ProgramTitle()); break;
    }
}

void MdiMainWindow::ShowHelpUnavailable(const QString& programName)
{
    Dialogs().MsgBox(QStringLiteral("ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。"),
                     kMsgInformation, programName, this);
}

void MdiMainWindow::OpenSupportWeb(const QString& address)
{
    // fromUserInput completes an address typed without a scheme. Blank text is tested separately,
    // so a missing setting gets the message about the setting and not the one about a page that
    // cannot be shown.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    QString problem;
    if (address.trimmed().isEmpty() || !url.isValid())
        problem = QStringLiteral("製品ｻﾎﾟｰﾄWebのアドレスが設定されていません。");
    else if (!QDesktopServices::openUrl(url))
        problem = QStringLiteral("製品ｻﾎﾟｰﾄWeb（") + address.trimmed() +
                  QStringLiteral("）を表示できません。|Webページを表示するプログラムが見つかりません。");
    if (!problem.isEmpty())
        Dialogs().MsgBox(problem, kMsgInformation, ProgramTitle(), this);
}

QAction* MdiMainWindow::Menu(const QString& name) const
{
    return actions_.value(name);
}
QMenu* MdiMainWindow::SubMenu(const QString& name) const
{
    return menus_.value(name);
}
QAction* MdiMainWindow::MainButton(const QString& key) const
{
    return mainButtons_.value(key);
}
QAction* MdiMainWindow::InputButton(const QString& key) const
{
    return inputButtons_.value(key);
}
QMenu* MdiMainWindow::PopupMenu(const QString& name)
{
    return menus_.value(name);
}

// ---- status bar -------------------------------------------------------------------------------------------

void MdiMainWindow::SetStatusText(const QString& text)
{
    // Unchanged text leaves early, so that repeated hints do not lay out the bar or ask for growth
    // again.
    if (panel2_->text() == text)
        return;
    panel2_->setText(text);
    // At the default size the main window widens for a hint that would lose its end.
    if (panel2_->isVisible())
        Grow(QSize(panel2_->sizeHint().width() - panel2_->width(), 0));
}

QString MdiMainWindow::StatusText() const
{
    return panel2_->text();
}

void MdiMainWindow::PlaceProgressBar()
{
    // The bar starts behind the panel's text and ends short of the panel's right edge, so the text
    // must be set before this is called. A long text can leave no room or a negative one; a width
    // of 10 pixels then remains, and the height does not go below 8.
    const QFontMetrics metrics(panel2_->font());
    const int left = panel2_->x() + metrics.horizontalAdvance(panel2_->text()) + platform::TwipsToPixels(135);
    const int width = panel2_->x() + panel2_->width() - left - platform::TwipsToPixels(60);
    const int height = std::max(8, statusBar()->height() - 8);
    progress_->setGeometry(left, (statusBar()->height() - height) / 2, std::max(width, 10), height);
}

// A maximum of 1 or more starts the display; 0 or a negative value ends it and clears the text.
void MdiMainWindow::ShowStatusProgress(const QString& text, int maximum)
{
    if (maximum >= 1) {
        // The text goes straight into the panel and not through SetStatusText, so a progress
        // message does not widen the window.
        panel2_->setText(text);
        progress_->setRange(0, maximum);
        progress_->setValue(0);
        PlaceProgressBar();
        progress_->show();
        progress_->raise();
        // Override cursors stack in Qt. One is pushed only when none is set and one is taken off
        // at the end, so repeated starts do not leave extra wait cursors behind.
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        progress_->setValue(std::max(maximum, progress_->minimum()));
        progress_->hide();
        panel2_->clear();
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // The events run here let the bar appear or vanish before the caller goes on with a job that
    // may not return to the event loop for a while.
    platform::YieldToEvents();
}

void MdiMainWindow::StepStatusProgress()
{
    // Steps beyond the maximum are ignored, so a job may report more steps than it announced.
    if (progress_->value() < progress_->maximum())
        progress_->setValue(progress_->value() + 1);
}

void MdiMainWindow::SetProgressValue(int value)
{
    progress_->setValue(value);
}

// ---- modal-job fence ----------------------------------------------------------------------------------------

void MdiMainWindow::MenuToolbarEnabled(bool enable)
{
    // Locks the commands with false before a job and gives them back with true after it. Only
    // those that were enabled are remembered, so a command that was off before the job is still
    // off afterwards. The open forms are counted afresh in each call: if the last form closed in
    // between, Copy stays off.
    const bool anyForm = !inputForms_.empty();
    const QString copyName = QStringLiteral("mnuEditCopy");
    if (!enable) {
        savedMenus_.clear();
        for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
            QAction* action = it.value();
            if (!it.key().startsWith(QLatin1String("mnu")) || action->isSeparator() ||
                topLevelMenus_.contains(it.key()))
                continue;
            if (action->isEnabled() && (anyForm || it.key() != copyName)) {
                action->setEnabled(false);
                savedMenus_ << action;
            }
        }
    } else {
        for (const QPointer<QAction>& action : std::as_const(savedMenus_))
            if (action && (anyForm || action->objectName() != copyName))
                action->setEnabled(true);
    }
    // The print commands follow printEnabled_ in both directions and not the saved list. The same
    // call comes again after the main toolbar's buttons were changed, as that step touches Print
    // and PrintPreview too.
    ApplyPrintEnabled();

    auto fence = [enable](const QMap<QString, QAction*>& buttons, QList<QPointer<QAction>>& saved,
                          const std::function<bool(QAction*)>& keepOff) {
        if (!enable) {
            saved.clear();
            for (QAction* button : buttons)
                if (button->isEnabled() && !button->isSeparator()) {
                    button->setEnabled(false);
                    saved << button;
                }
        } else {
            for (const QPointer<QAction>& button : std::as_const(saved))
                if (button && !keepOff(button))
                    button->setEnabled(true);
        }
    };
    // These three are put off first, so that only what the saved list holds comes back on.
    if (enable)
        for (const char* key : {"Copy", "Cut", "Paste"})
            SetEnabled(MainButton(QString::fromLatin1(key)), false);
    fence(mainButtons_, savedMainButtons_,
          [anyForm](QAction* b) { return !anyForm && b->objectName() == QLatin1String("Copy"); });
    // The Calc button looks pressed while the job runs. Afterwards it is enabled in any case,
    // whatever its state was before.
    if (QAction* calc = MainButton(QStringLiteral("Calc"))) {
        calc->setEnabled(enable);
        calc->setChecked(!enable);
    }
    ApplyPrintEnabled();
    fence(inputButtons_, savedInputButtons_, [](QAction*) { return false; });

    // At most one wait cursor is pushed, and none when one is already set, for instance by
    // ShowStatusProgress. The release takes one off whoever had set it.
    if (!enable && !QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (enable && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MdiMainWindow::ApplyPrintEnabled()
{
    for (const char* name : {"mnuFilePrintPreview", "mnuFilePrint", "mnuFileExportPDF", "mnuFileExportWord"})
        SetEnabled(Menu(QString::fromLatin1(name)), printEnabled_);
    for (const char* key : {"PrintPreview", "Print"})
        SetEnabled(MainButton(QString::fromLatin1(key)), printEnabled_);
}

void MdiMainWindow::EnablePrintCommands(bool on)
{
    // Stored before the preview closes: the wait and the yield below run events, and whatever
    // calls ApplyPrintEnabled during them must already find the new state.
    printEnabled_ = on;
    ApplyPrintEnabled();
    if (!on) {
        // The pause lets a closed preview settle; with none to close it would only delay the user.
        if (ClosePreview() && WaitAfterPrintDisable())
            platform::WaitWithEvents(0.3);
    }
    platform::YieldToEvents();
}

// ---- edit states --------------------------------------------------------------------------------------------

void MdiMainWindow::SetPair(const QString& item, const QString& twin, bool on)
{
    // A command in the Edit menu and its twin in the pop-up menu change together, so the two do
    // not disagree.
    SetEnabled(Menu(item), on);
    SetEnabled(Menu(twin), on);
}

bool MdiMainWindow::CanUndoActiveControl() const
{
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return edit && edit->isUndoAvailable();
}

void MdiMainWindow::SetUndoEnabled(bool on)
{
    // True only permits Undo. It is really enabled when the focused control is a line edit with
    // something to undo.
    SetPair(QStringLiteral("mnuEditUndo"), QStringLiteral("mnuPopupUndo"), on && CanUndoActiveControl());
}

void MdiMainWindow::SetCutCopyEnabled(bool on)
{
    SetPair(QStringLiteral("mnuEditCut"), QStringLiteral("mnuPopupCut"), on);
    SetPair(QStringLiteral("mnuEditCopy"), QStringLiteral("mnuPopupCopy"), on);
    SetEnabled(MainButton(QStringLiteral("Cut")), on);
    SetEnabled(MainButton(QStringLiteral("Copy")), on);
}

void MdiMainWindow::SetPasteEnabled(bool on)
{
    // True means that Paste follows the clipboard, false that it is off. The toolbar button is
    // written only together with a change of the two menu items, so code that sets the pair itself
    // must set the button as well, as PollEditState and ResetGridEditMenus do.
    const bool state = on && ClipboardHasText();
    QAction* item = Menu(QStringLiteral("mnuEditPaste"));
    QAction* twin = Menu(QStringLiteral("mnuPopupPaste"));
    if ((item && item->isEnabled() != state) || (twin && twin->isEnabled() != state)) {
        SetPair(QStringLiteral("mnuEditPaste"), QStringLiteral("mnuPopupPaste"), state);
        SetEnabled(MainButton(QStringLiteral("Paste")), state);
    }
}

void MdiMainWindow::SetEditClearEnabled(bool on)
{
    SetPair(QStringLiteral("mnuEditClear"), QStringLiteral("mnuPopupClear"), on);
}
void MdiMainWindow::SetEditDeleteEnabled(bool on)
{
    SetPair(QStringLiteral("mnuEditDelete"), QStringLiteral("mnuPopupDelete"), on);
}
void MdiMainWindow::SetEditInsertEnabled(bool on)
{
    SetPair(QStringLiteral("mnuEditInsert"), QStringLiteral("mnuPopupInsert"), on);
}
void MdiMainWindow::SetEditUnderCopyEnabled(bool on)
{
    SetPair(QStringLiteral("mnuEditUnderCopy"), QStringLiteral("mnuPopupUnderCopy"), on);
}
void MdiMainWindow::SetEditSelectAllEnabled(bool on)
{
    SetPair(QStringLiteral("mnuEditSelectAll"), QStringLiteral("mnuPopupSelectall"), on);
}

// Switches the Edit commands between a grid (true) and other controls (false). Undo goes the
// opposite way: it is off in a grid and outside one depends on the focused line edit.
void MdiMainWindow::SetGridEditMenus(bool on)
{
    SetCutCopyEnabled(on);
    SetPasteEnabled(on);
    SetEditClearEnabled(on);
    SetEditDeleteEnabled(on);
    SetEditInsertEnabled(on);
    SetEditSelectAllEnabled(on);
    SetEditUnderCopyEnabled(on);
    SetUndoEnabled(!on);
    for (const char* name : {"mnuEditBar2", "mnuEditDelete", "mnuEditInsert", "mnuEditUnderCopy", "mnuPopupDelete",
                             "mnuPopupInsert", "mnuPopupUnderCopy"})
        SetVisible(Menu(QString::fromLatin1(name)), on);
    // In a grid, clearing cells and deleting rows are two commands, so this one reads 消去 there. In
    // a text field, where the row commands are hidden, it reads 削除.
    if (QAction* clear = Menu(QStringLiteral("mnuEditClear")))
        clear->setText(on ? QStringLiteral("消去") : QStringLiteral("削除"));
}

// The part of SetGridEditMenus that concerns rows and clearing. The states of Cut, Copy, Paste,
// Undo and SelectAll stay as they are, and UnderCopy is shown or hidden without its enabled state
// being changed.
void MdiMainWindow::ShowGridRowMenus(bool on)
{
    SetEditClearEnabled(on);
    SetEditDeleteEnabled(on);
    SetEditInsertEnabled(on);
    for (const char* name : {"mnuEditBar2", "mnuEditDelete", "mnuEditInsert", "mnuEditUnderCopy", "mnuPopupDelete",
                             "mnuPopupInsert", "mnuPopupUnderCopy"})
        SetVisible(Menu(QString::fromLatin1(name)), on);
    if (QAction* clear = Menu(QStringLiteral("mnuEditClear")))
        clear->setText(on ? QStringLiteral("消去") : QStringLiteral("削除"));
}

void MdiMainWindow::ResetGridEditMenus()
{
    SetEditClearEnabled(false);
    SetEditDeleteEnabled(false);
    SetEditInsertEnabled(false);
    SetCutCopyEnabled(false);
    SetPair(QStringLiteral("mnuEditPaste"), QStringLiteral("mnuPopupPaste"), false);
    SetEnabled(MainButton(QStringLiteral("Paste")), false);
    SetPair(QStringLiteral("mnuEditUndo"), QStringLiteral("mnuPopupUndo"), false);
    SetEditSelectAllEnabled(false);
    for (const char* name : {"mnuEditBar2", "mnuEditDelete", "mnuEditInsert", "mnuPopupDelete", "mnuPopupInsert"})
        SetVisible(Menu(QString::fromLatin1(name)), false);
    if (QAction* clear = Menu(QStringLiteral("mnuEditClear")))
        clear->setText(QStringLiteral("削除"));
}

void MdiMainWindow::SetInputClipBordTimer(bool on)
{
    if (on)
        timer1_.start();
    else
        timer1_.stop();
}

void MdiMainWindow::PollEditState()
{
    // Called by timer1_ every 200 ms. Without a focused widget, as when another program is in
    // front, the states stay as they were. With the focus on something other than a line edit all
    // flags remain false and the commands go off, so the timer must not run while a grid has the
    // focus.
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    bool hasSelection = false;
    bool clipboardText = false;
    bool canUndo = false;
    bool selectAll = false;
    if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
        hasSelection = edit->hasSelectedText();
        clipboardText = ClipboardHasText();
        canUndo = edit->isUndoAvailable();
        // SelectAll is offered while part of the text is unselected: with "120" and two characters
        // selected it is on, with all three it is off. An empty field gives 0 < 0, so it is off
        // there too.
        selectAll = edit->selectedText().size() < edit->text().size();
    }
    QAction* copy = Menu(QStringLiteral("mnuEditCopy"));
    QAction* clear = Menu(QStringLiteral("mnuEditClear"));
    // Copy and Clear stand for the group: Cut, Copy and Clear are written again only when one of
    // these two differs from the selection, and not at each tick.
    if ((copy && copy->isEnabled() != hasSelection) || (clear && clear->isEnabled() != hasSelection)) {
        SetCutCopyEnabled(hasSelection);
        SetEditClearEnabled(hasSelection);
    }
    SetPair(QStringLiteral("mnuEditUndo"), QStringLiteral("mnuPopupUndo"), canUndo);
    SetPair(QStringLiteral("mnuEditPaste"), QStringLiteral("mnuPopupPaste"), clipboardText);
    SetEnabled(MainButton(QStringLiteral("Paste")), clipboardText);
    SetEditSelectAllEnabled(selectAll);
}

// ---- edit commands ------------------------------------------------------------------------------------------

QWidget* MdiMainWindow::FocusedEditControl() const
{
    return QApplication::focusWidget();
}

platform::FlexGrid* MdiMainWindow::FocusedGrid() const
{
    QWidget* focused = QApplication::focusWidget();
    // The walk goes up from the focused widget, so a grid also counts when the focus is on a child
    // of it. A line edit inside the grid gives null, and the edit command then works on the text
    // being typed and not on the cells. The walk ends at a window's border.
    for (QWidget* w = focused; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<platform::FlexGrid*>(w))
            // A cell editor belongs to its grid only while it is not being typed into.
            return w == focused || !qobject_cast<QLineEdit*>(focused) ? grid : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void MdiMainWindow::ClearGridBlock(platform::FlexGrid& grid)
{
    // Shared by EditCut and EditClear. The form's GridAfterAction runs at the end so that the form
    // can follow the changed cells.
    FlexGridCells cells(grid);
    if (GridClearCells(cells, SelectionOf(grid)) != GridRefusal::None)
        Dialogs().MsgBox(QString::fromUtf8(kGridClearRefusalText), kMsgCritical,
                         ProgramTitle() + QStringLiteral(" (消去)"), this);
    if (InputFormBase* form = ActiveInputForm())
        form->GridAfterAction();
}

void MdiMainWindow::EditUndo()
{
    // While the drawing's window is the active one, Undo belongs to the drawing and no text field
    // is touched.
    if (DrawingMode() && DrawingWindowActive()) {
        drawingMode_->Undo();
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(FocusedEditControl()))
        edit->undo();
}

void MdiMainWindow::EditCut()
{
    if (platform::FlexGrid* grid = FocusedGrid()) {
        FlexGridCells cells(*grid);
        QApplication::clipboard()->clear();
        // The clipboard text is taken before the block is cleared; in the other order the cut
        // would carry empty cells.
        QApplication::clipboard()->setText(GridClip(cells, SelectionOf(*grid)));
        ClearGridBlock(*grid);
        SetPasteEnabled(true);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(FocusedEditControl()))
        edit->cut();
}

void MdiMainWindow::EditCopy()
{
    QWidget* focused = FocusedEditControl();
    // The drawing is asked before the focus is tested, because copying a drawing needs no focused
    // control.
    if (DrawingMode() && DrawingWindowActive()) {
        drawingMode_->Copy();
        return;
    }
    if (!focused)
        return;
    if (platform::FlexGrid* grid = FocusedGrid()) {
        FlexGridCells cells(*grid);
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(GridClip(cells, SelectionOf(*grid)));
        SetPasteEnabled(true);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focused))
        edit->copy();
}

void MdiMainWindow::EditPaste()
{
    // The clipboard may have been emptied since Paste was last enabled. The user hears a beep, and
    // the refresh then turns the command off.
    if (!ClipboardHasText()) {
        QApplication::beep();
        SetPasteEnabled(true);
        return;
    }
    if (platform::FlexGrid* grid = FocusedGrid()) {
        FlexGridCells cells(*grid);
        const GridSelection selection = SelectionOf(*grid);
        // The block to select afterwards starts as the present selection, and GridPaste is handed
        // its address to report the block it wrote, which can differ from the selection.
        GridSelection pasted = selection;
        const GridRefusal refusal = GridPaste(cells, selection, QApplication::clipboard()->text(), &pasted);
        // After a refusal the selection stays and the form is not asked to check anything.
        if (refusal != GridRefusal::None) {
            Dialogs().MsgBox(GridPasteRefusalText(refusal), kMsgCritical,
                             ProgramTitle() + QStringLiteral(" (貼り付け)"), this);
            return;
        }
        // The form checks the whole block that was written, not only the cell the paste started from.
        grid->Select(pasted.row, pasted.col, pasted.rowSel, pasted.colSel);
        if (InputFormBase* form = ActiveInputForm()) {
            form->CheckAfterCellEdit(pasted.row, pasted.col, pasted.rowSel, pasted.colSel);
            form->GridAfterAction();
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(FocusedEditControl()))
        edit->paste();
}

void MdiMainWindow::EditClear()
{
    if (platform::FlexGrid* grid = FocusedGrid()) {
        ClearGridBlock(*grid);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(FocusedEditControl()))
        edit->del();
}

void MdiMainWindow::EditSelectAll()
{
    if (platform::FlexGrid* grid = FocusedGrid()) {
        FlexGridCells cells(*grid);
        const GridSelection block = GridSelectAllBlock(cells);
        grid->Select(block.row, block.col, block.rowSel, block.colSel);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(FocusedEditControl()))
        edit->setSelection(0, static_cast<int>(edit->text().size()));
}

void MdiMainWindow::EditUnderCopy()
{
    platform::FlexGrid* grid = FocusedGrid();
    if (!grid)
        return;
    FlexGridCells cells(*grid);
    const GridSelection selection = SelectionOf(*grid);
    // The check that follows looks at the row below the selection's first row, within the selected
    // columns: with selection.row 3 it checks row 4. The selection was read before the copy, so
    // the check does not depend on what the copy does to it.
    GridCopyDown(cells, selection);
    if (InputFormBase* form = ActiveInputForm()) {
        form->CheckAfterCellEdit(selection.row + 1, selection.col, selection.row + 1, selection.colSel);
        form->GridAfterAction();
    }
}

void MdiMainWindow::EditInsert()
{
    platform::FlexGrid* grid = FocusedGrid();
    if (!grid)
        return;
    FlexGridCells cells(*grid);
    // InsertRule supplies the program's own condition for new rows. On a refusal the method leaves
    // before GridAfterAction, so the form hears only of rows that were really inserted; EditDelete
    // works the same way.
    if (GridInsertRows(cells, SelectionOf(*grid), InsertRule()) != GridRefusal::None) {
        Dialogs().MsgBox(QString::fromUtf8(kGridInsertRefusalText), kMsgCritical,
                         ProgramTitle() + QStringLiteral(" (挿入)"), this);
        return;
    }
    if (InputFormBase* form = ActiveInputForm())
        form->GridAfterAction();
}

void MdiMainWindow::EditDelete()
{
    platform::FlexGrid* grid = FocusedGrid();
    if (!grid)
        return;
    FlexGridCells cells(*grid);
    if (GridDeleteRows(cells, SelectionOf(*grid)) != GridRefusal::None) {
        Dialogs().MsgBox(QString::fromUtf8(kGridDeleteRefusalText), kMsgCritical,
                         ProgramTitle() + QStringLiteral(" (削除)"), this);
        return;
    }
    if (InputFormBase* form = ActiveInputForm())
        form->GridAfterAction();
}

// ---- input forms --------------------------------------------------------------------------------------------

InputFormBase* MdiMainWindow::FindInputForm(const QString& tag) const
{
    for (InputFormBase* form : inputForms_)
        if (form->Tag() == tag)
            return form;
    return nullptr;
}

InputFormBase* MdiMainWindow::ActiveInputForm() const
{
    // Asks the area itself. activeForm_ can differ for a moment, as it is the form last told of
    // its activation and changes only in the subWindowActivated handler and when a form leaves.
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    return window ? qobject_cast<InputFormBase*>(window->widget()) : nullptr;
}

QMdiSubWindow* MdiMainWindow::SubWindowOf(const InputFormBase* form) const
{
    // A form's parent is its sub window once DataFormOpen has added it. Before that, or for a form
    // shown outside the area, the result is null, and callers have to provide for that.
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

bool MdiMainWindow::IsInputFormOpen(const QString& name) const
{
    return std::any_of(inputForms_.begin(), inputForms_.end(), [&](InputFormBase* f) { return f->Name() == name; });
}

bool MdiMainWindow::IsAnyFormPendingUpdate() const
{
    return std::any_of(inputForms_.begin(), inputForms_.end(), [](InputFormBase* f) { return f->IsPending(); });
}

// Opens a form, or brings up the open one of the same name. The method takes over the form it is
// given: where another of that name is open, the new one is deleted later and the open one is
// returned. Callers must go on with the returned pointer and not with the one they passed.
InputFormBase* MdiMainWindow::DataFormOpen(InputFormBase* form)
{
    for (InputFormBase* open : inputForms_) {
        if (open->Name() != form->Name())
            continue;
        if (open != form)
            form->deleteLater();
        if (QMdiSubWindow* window = SubWindowOf(open)) {
            if (window->isMinimized())
                window->showNormal();
            // The menu item toggled itself off; a window that stays active gets no activation to check it again.
            if (mdiArea_->activeSubWindow() == window)
                InputToolbarButtonUpDown(open->Tag(), true, open->MenuSuffix());
            mdiArea_->setActiveSubWindow(window);
        }
        // The control that had the focus in the form gets it back; the form itself takes no keys. Its hint
        // returns to the bar the toolbar key cleared.
        QWidget* control = open->focusWidget();
        (control ? control : static_cast<QWidget*>(open))->setFocus();
        open->ShowHintOfFocusedControl();
        return open;
    }
    // The form is listed before its window exists. From then on eventFilter accepts its Close
    // event, and SetLoadLocation has to leave it out when it looks at the open windows.
    inputForms_.push_back(form);
    SetInputToolbarVisible(-1);
    SetEnabled(MainButton(QStringLiteral("AllClose")), true);
    SetEnabled(Menu(QStringLiteral("mnuWindowAllClose")), true);
    Qt::WindowFlags frame = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form->Minimisable())
        frame |= Qt::WindowMinimizeButtonHint;
    // A fixed border as the suite's fixed dialogs have it: the program sizes the window, the user does not.
    frame |= form->Sizable() ? Qt::WindowMaximizeButtonHint : Qt::MSWindowsFixedSizeDialogHint;
    QMdiSubWindow* window = mdiArea_->addSubWindow(form, frame);
    // Closing the sub window deletes it and the form in it. This is why ChildFormUnload takes the
    // form out of the list and out of activeForm_ while the Close event is still being handled.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(form->windowTitle());
    // The filter catches two things here: Close, where the form may refuse, and a change of state,
    // where a window with a fixed border is kept from being maximised.
    window->installEventFilter(this);
    ShowInputForm(form);
    return form;
}

void MdiMainWindow::ShowInputForm(InputFormBase* form)
{
    // The place comes before the fit, because FitForm adds the window's position to its size when
    // it works out how far the main window must grow.
    SetLoadLocation(form);
    if (QMdiSubWindow* window = SubWindowOf(form)) {
        // Before the main window shows, its layout is not settled: ShowMain fits the window then. Fitted first,
        // the window shows with its focus in view; shown, it knows the size its style gives it.
        if (isVisible())
            FitForm(window, true);
        window->show();
        if (isVisible())
            FitForm(window, true);
        mdiArea_->setActiveSubWindow(window);
        form->ShowHintOfFocusedControl();
    } else {
        form->show();
    }
}

void MdiMainWindow::KeepInputFormInView(InputFormBase* form)
{
    if (QMdiSubWindow* window = SubWindowOf(form))
        FitForm(window, false);
}

// With toItsHint the window takes the size its layout asks for, as at opening; without it the
// present size is kept. Neither goes below the window's minimum.
void MdiMainWindow::FitForm(QMdiSubWindow* window, bool toItsHint)
{
    // A window opens whole, its buttons in view: the main window grows for it as far as the screen allows.
    // What the area still cannot hold, the window gives up: it moves towards the area's top left, and where
    // it is larger than the area it takes the area's size and scrolls its own body. The area itself never
    // scrolls for it, so that the other windows keep their title bars in view.
    // The window's own layouts settle level by level through posted requests: its size hint is final after.
    window->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* frame = layout())
        frame->activate();
    const QSize whole = (toItsHint ? window->sizeHint() : window->size()).expandedTo(window->minimumSizeHint());
    // A window 400 wide at x = 22 in an area 380 wide needs 422 - 380 = 42 pixels more. A side
    // that already fits gives a negative number, which becomes 0.
    const QSize grow = (whole + QSize(window->x(), window->y()) - mdiArea_->viewport()->size()).expandedTo(QSize(0, 0));
    Grow(grow, true);
    // Before the main window shows, its area has no size yet: the window is placed once it shows.
    if (!isVisible())
        return;
    if (QLayout* frame = layout())
        frame->activate();
    // The windows are placed in the area as it shows from its origin.
    mdiArea_->horizontalScrollBar()->setValue(mdiArea_->horizontalScrollBar()->minimum());
    mdiArea_->verticalScrollBar()->setValue(mdiArea_->verticalScrollBar()->minimum());
    const QSize room = mdiArea_->viewport()->size();
    // The size is cut to the room first and then raised to the minimum, so the minimum wins where
    // the area is smaller than that.
    QRect placed(window->pos(), whole.boundedTo(room).expandedTo(window->minimumSizeHint()));
    // With a room of 500 and a width of 400, a left edge at 150 moves to 100. A window wider than
    // the room gets 0 as its upper limit and so starts at the left edge; the inner max also keeps
    // the limits of clamp in order.
    placed.moveLeft(std::clamp(placed.left(), 0, std::max(0, room.width() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), 0, std::max(0, room.height() - placed.height())));
    window->setGeometry(placed);
}

void MdiMainWindow::FitMainToolbar()
{
    // Drawing mode shows its buttons: at the default size no button hides behind the overflow arrow.
    if (QLayout* frame = layout())
        frame->activate();
    Grow(QSize(mainToolbar_->sizeHint().width() - mainToolbar_->width(), 0));
}

void MdiMainWindow::Grow(QSize by, bool evenAtUsersSize)
{
    // A size the user left grows only for an input window. The window never grows beyond the screen, nor
    // shrinks to it here.
    by = by.expandedTo(QSize(0, 0));
    if (!(growToFitForms_ || evenAtUsersSize) || by.isNull() || isMaximized() || isFullScreen())
        return;
    if (const QScreen* screen = this->screen()) {
        // frameGeometry counts the title bar and borders, size does not. On a screen 1000 wide
        // with 10 of decoration and a window of 900, a wish for 150 more is cut to 90.
        const QSize decoration = frameGeometry().size() - size();
        by = by.boundedTo((screen->availableGeometry().size() - decoration - size()).expandedTo(QSize(0, 0)));
    }
    if (!by.isNull())
        PlaceOnScreen(QRect(pos(), size() + by));
}

void MdiMainWindow::PlaceOnScreen(QRect placed)
{
    if (const QScreen* screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        // Before the window is on the screen its frame is not known; it is kept in when it is.
        const QSize decoration = frameGeometry().size() - size();
        // The size is bounded first, because clamp needs an upper limit that is not below the
        // lower one.
        placed.setSize(placed.size().boundedTo(avail.size() - decoration));
        // QRect::right() is the last pixel inside, hence the + 1. With 1920 available pixels from
        // 0, a width of 800 and 10 of decoration, the left edge may go up to 1110.
        placed.moveLeft(
            std::clamp(placed.left(), avail.left(), avail.right() + 1 - placed.width() - decoration.width()));
        placed.moveTop(
            std::clamp(placed.top(), avail.top(), avail.bottom() + 1 - placed.height() - decoration.height()));
    }
    // Recorded before the move and the resize, since the events they cause are compared with it.
    // The rectangle mixes the frame's position with the size inside the frame, as pos() and size()
    // give them, and FollowWindowSystemPlacement builds its own in the same way.
    placedByProgram_ = placed;
    if (placed.topLeft() != pos())
        move(placed.topLeft());
    if (placed.size() != size())
        resize(placed.size());
}

// Tells the user's hand from the program's after the window system has moved or sized the window.
// A rectangle that differs from the last one the program set ends the growing for hints and
// toolbars. One that is the same is placed again, now that the size of the frame may be known.
void MdiMainWindow::FollowWindowSystemPlacement()
{
    if (!growToFitForms_ || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) ||
        isFullScreen())
        return;
    // This tests position and size together, so moving the window is enough to end the growing.
    if (QRect(pos(), size()) != placedByProgram_) {
        growToFitForms_ = false;
        return;
    }
    PlaceOnScreen(placedByProgram_);
}

void MdiMainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Spontaneous events come from the window system. Moves made by the program inside Qt are not
    // taken for the user's.
    if (event->spontaneous())
        FollowWindowSystemPlacement();
}

void MdiMainWindow::ScrollToControl(QWidget* control)
{
    if (unloading_ || !control)
        return;
    QWidget* viewport = mdiArea_->viewport();
    if (!viewport->isAncestorOf(control))
        return;
    // A form that scrolls its own body brings the control into its pane first.
    for (QWidget* w = control->parentWidget(); w && w != viewport; w = w->parentWidget())
        if (auto* pane = qobject_cast<platform::ScrollPane*>(w)) {
            // The innermost pane that holds the control scrolls first. The position is measured
            // only after that, so the area moves just by what is still lacking.
            pane->ensureWidgetVisible(control, 0, 0);
            break;
        }
    // The least move that brings the control in, its top left first where it is larger than the area.
    const auto shift = [](int low, int high, int shownLow, int shownHigh) {
        // With pixels 0 to 99 shown, a control at 80 to 119 moves by min(20, 80) = 20. One at 50
        // to 249 does not fit and moves by min(150, 50) = 50, which puts its start at the edge and
        // not its end.
        if (low < shownLow)
            return low - shownLow;
        return high > shownHigh ? std::min(high - shownHigh, low - shownLow) : 0;
    };
    const QRect shown = viewport->rect();
    const QRect at(control->mapTo(viewport, QPoint(0, 0)), control->size());
    const int dx = shift(at.left(), at.right(), shown.left(), shown.right());
    const int dy = shift(at.top(), at.bottom(), shown.top(), shown.bottom());
    if (dx != 0)
        mdiArea_->horizontalScrollBar()->setValue(mdiArea_->horizontalScrollBar()->value() + dx);
    if (dy != 0)
        mdiArea_->verticalScrollBar()->setValue(mdiArea_->verticalScrollBar()->value() + dy);
}

// Places a new form in a cascade, counted in twips with steps of 330 down and to the right of the
// lowest open window.
void MdiMainWindow::SetLoadLocation(InputFormBase* form)
{
    QMdiSubWindow* self = SubWindowOf(form);
    int largestTop = 0;
    bool others = false;
    // The form being placed has no place of its own yet: where the MDI area put its new window is not
    // an open window and must not push the cascade down.
    for (InputFormBase* open : inputForms_) {
        QMdiSubWindow* window = SubWindowOf(open);
        if (!window || open == form)
            continue;
        largestTop = std::max(largestTop, platform::PixelsToTwips(window->y()));
        others = true;
    }
    const int step = 330;
    // With the lowest window at 660 the result is n = 660 / 330 + 1 = 3, and the form goes to 990.
    int n = largestTop / step + 1;
    const QWidget* target = self ? static_cast<QWidget*>(self) : form;
    const int formHeight = std::max(1, platform::PixelsToTwips(target->height()));
    const int available = platform::PixelsToTwips(mdiArea_->viewport()->height()) - n * step;
    // The cascade starts again at the top left when less than 70 percent of the form's height
    // would show. In an area 6000 high a form of 7000 still gets step 3 (5010 / 7000 = 0.72) but
    // not step 4 (4680 / 7000 = 0.67). Without other windows it starts there too.
    if (!others || static_cast<double>(available) / formHeight < 0.7)
        n = 0;
    const QPoint at = platform::TwipsToPixels(QPoint(n * step, n * step));
    if (self)
        self->move(at);
    else
        form->move(at);
    // A form that reaches past the window at its place ends the drawing mode.
    if (DrawingMode()) {
        const QRect r(at, target->size());
        if (r.right() > width() || r.bottom() > mdiArea_->height())
            LeaveDrawingMode();
    }
}

// Shows a form as active or as merely open. While a form is open its plain button is hidden and
// the twin stands in its place, pressed when the form is active and released when another one is.
// ChildFormUnload puts the plain button back.
void MdiMainWindow::InputToolbarButtonUpDown(const QString& key, bool active, const QString& menuSuffix)
{
    RememberLastInputForm(key);
    InputToolbarButtonEnabled();
    QAction* normal = InputButton(key);
    QAction* twin = InputButton(key + QLatin1Char('2'));
    SetVisible(normal, false);
    SetVisible(twin, true);
    if (twin)
        twin->setChecked(active);
    if (!active && normal)
        normal->setChecked(false);
    const QString suffix = menuSuffix.isEmpty() ? key : menuSuffix;
    // Each checkable Data item is written, so at most the active form's one stays checked. A call
    // with active false clears them all, and callers have to release the old form before they
    // press the new one.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
        if (it.key().startsWith(QLatin1String("mnuData")) && it.value()->isCheckable())
            it.value()->setChecked(active && it.key() == QStringLiteral("mnuData") + suffix);
    if (DrawingMode()) {
        // In drawing mode Copy belongs to the drawing while no form is active. The print commands
        // are open then as well, even where printEnabled_ is false; with a form active they follow
        // printEnabled_ again.
        SetEnabled(MainButton(QStringLiteral("Copy")), !active);
        SetEnabled(Menu(QStringLiteral("mnuEditCopy")), !active);
        const bool print = !active || printEnabled_;
        SetEnabled(MainButton(QStringLiteral("Print")), print);
        SetEnabled(Menu(QStringLiteral("mnuFilePrint")), print);
        SetEnabled(Menu(QStringLiteral("mnuFilePrinterSetup")), print);
    }
    SetStatusText(QString());
}

void MdiMainWindow::SetInputToolbarVisible(int mode)
{
    // The value -1 shows the toolbar. With another value it is hidden, but only when no input form
    // is left open.
    if (mode == -1)
        inputToolbar_->show();
    else if (inputForms_.empty())
        inputToolbar_->hide();
}

void MdiMainWindow::ResizeAllInputWindow(int state)
{
    for (InputFormBase* form : inputForms_) {
        QMdiSubWindow* window = SubWindowOf(form);
        if (!window)
            continue;
        if (state == 1)
            window->showMinimized();
        else if (state == 2)
            window->showMaximized();
        else
            window->showNormal();
    }
}

// Asks each form to commit its edits and closes none of them. Form_QueryUnload returns true for a
// refusal; the form that refused is brought up, the forms after it are not asked, and the result
// is false.
bool MdiMainWindow::CanCloseAllInputForms()
{
    if (DrawingMode())
        EndDrawingSubModes();
    // The loop walks over a copy, as a form's answer may run code that opens or closes forms and
    // changes inputForms_.
    const std::vector<InputFormBase*> forms = inputForms_;
    for (InputFormBase* form : forms) {
        if (form->Form_QueryUnload(kUnloadCommit)) {
            if (QMdiSubWindow* window = SubWindowOf(form)) {
                if (window->isMinimized())
                    window->showNormal();
                mdiArea_->setActiveSubWindow(window);
            }
            return false;
        }
    }
    return true;
}

void MdiMainWindow::CloseAllInputWindow(bool ask)
{
    bool goOn = true;
    // Cancel keeps all forms open. No leaves goOn true, so the forms are unloaded with their edits
    // not committed here. Yes goes on only if each form accepts its commit.
    if (ask && IsAnyFormPendingUpdate()) {
        const int answer = Dialogs().MsgBox(QStringLiteral("データは変更されています。 ||データを更新しますか？"),
                                            kMsgYesNoCancel | kMsgExclamation, ProgramTitle(), this);
        if (answer == kMsgCancel)
            goOn = false;
        else if (answer == kMsgYes)
            goOn = CanCloseAllInputForms();
    }
    if (goOn) {
        // Each unload takes its form out of inputForms_ through ChildFormUnload, so the loop needs
        // a list of its own.
        const std::vector<InputFormBase*> forms = inputForms_;
        for (InputFormBase* form : forms)
            UnloadInputForm(form);
    }
    // A form can still refuse in eventFilter. The timer and the commands therefore follow what is
    // really left, and callers such as CloseWindowsBeforeOpen look at inputForms_ to learn the
    // outcome.
    if (inputForms_.empty())
        SetInputClipBordTimer(false);
    SetEnabled(MainButton(QStringLiteral("AllClose")), !inputForms_.empty());
    SetEnabled(Menu(QStringLiteral("mnuWindowAllClose")), !inputForms_.empty());
    platform::YieldToEvents();
}

void MdiMainWindow::UnloadInputForm(InputFormBase* form)
{
    if (QMdiSubWindow* window = SubWindowOf(form)) {
        // Closing the sub window sends the Close event that eventFilter turns into
        // ChildFormUnload. A form without a sub window gets no such event through the filter, so
        // the same steps are called directly.
        window->close();
    } else {
        ChildFormUnload(form);
        form->deleteLater();
    }
}

bool MdiMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The area changes its size later than the main window was asked to, and again when a scroll bar
    // appears: it scrolls to the active input window where that does not show whole.
    if (watched == mdiArea_->viewport()) {
        if (event->type() == QEvent::Resize)
            ScrollToControl(mdiArea_->activeSubWindow());
        return QMainWindow::eventFilter(watched, event);
    }
    // The area maximises a window it activates after a maximised one: a window with a fixed border stays
    // as it is laid out.
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        auto* form = window ? qobject_cast<InputFormBase*>(window->widget()) : nullptr;
        // showNormal changes the state again and brings this branch back once more, where
        // isMaximized is then false and the exchange ends.
        if (form && !form->Sizable() && window->isMaximized())
            window->showNormal();
    }
    if (event->type() == QEvent::Close && !unloading_) {
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        auto* form = window ? qobject_cast<InputFormBase*>(window->widget()) : nullptr;
        // Only listed forms are asked. A form that has already been unloaded passes, so it is not
        // asked or unloaded twice.
        if (form && std::find(inputForms_.begin(), inputForms_.end(), form) != inputForms_.end()) {
            if (form->Form_QueryUnload(kUnloadNormal)) {
                // The event has to be both ignored and swallowed: passed on, the sub window would
                // handle it and close in spite of the refusal.
                event->ignore();
                return true;
            }
            // Runs while the form still exists, before the sub window accepts the event and is
            // deleted.
            ChildFormUnload(form);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Takes a closing form out of the window's state. It must run while the form is alive, because its
// tag, suffix, tab and changed mark are read here.
void MdiMainWindow::ChildFormUnload(InputFormBase* form)
{
    const QString suffix = form->MenuSuffix().isEmpty() ? form->Tag() : form->MenuSuffix();
    if (QAction* item = Menu(QStringLiteral("mnuData") + suffix))
        item->setChecked(false);
    inputForms_.erase(std::remove(inputForms_.begin(), inputForms_.end(), form), inputForms_.end());
    lastTabs_[form->Tag()] = form->CurrentTab();
    // The form is told that it is no longer active, and the pointer is cleared at once. The
    // activation change that follows the close would otherwise reach a form that is going away.
    if (activeForm_ == form) {
        form->Activated(false);
        activeForm_ = nullptr;
    }
    SetVisible(InputButton(form->Tag()), true);
    SetVisible(InputButton(form->Tag() + QLatin1Char('2')), false);
    // With the last form gone no field is left to edit, so the polling stops and the Edit commands
    // are put off one by one.
    if (inputForms_.empty()) {
        SetInputClipBordTimer(false);
        SetCutCopyEnabled(false);
        SetPair(QStringLiteral("mnuEditPaste"), QStringLiteral("mnuPopupPaste"), false);
        SetEnabled(MainButton(QStringLiteral("Paste")), false);
        SetEnabled(MainButton(QStringLiteral("AllClose")), false);
        SetEnabled(Menu(QStringLiteral("mnuWindowAllClose")), false);
        SetPair(QStringLiteral("mnuEditUndo"), QStringLiteral("mnuPopupUndo"), false);
        SetEditDeleteEnabled(false);
        SetEditInsertEnabled(false);
        SetEditClearEnabled(false);
        SetEditSelectAllEnabled(false);
    }
    // Called after the form has left the list, so code that looks for open forms from there no
    // longer finds this one.
    InputFormClosed(form, form->ChangedStored());
    SetStatusText(QString());
}

void MdiMainWindow::SetMenuVisible(const QString& name, bool visible)
{
    SetVisible(Menu(name), visible);
}

void MdiMainWindow::ShowErrorTip(int mode, InputFormBase* form, QWidget* control, const QString& text,
                                 const QRect& area, QWidget* focusTarget)
{
    if (form) {
        QMdiSubWindow* window = SubWindowOf(form);
        if (mode == 2 && window && window->isMinimized())
            window->showNormal();
        // A tip in a window scrolled up under the toolbars would say nothing: the window comes into view, then
        // the control the tip points at.
        ScrollToControl(window);
        ScrollToControl(control);
        form->ErrorTip()->DispErrorTipBox(text, control, area);
    }
    QWidget* target = focusTarget ? focusTarget : control;
    // A disabled target could not take the focus, so the focus stays where it is. The tip is shown
    // all the same.
    if (target && target->isEnabled())
        target->setFocus();
    platform::YieldToEvents();
    // Raised after the events have run, so handlers of the focus change still see the former
    // value.
    errorShown_ = true;
}

// ---- placement and leaving ---------------------------------------------------------------------------------

void MdiMainWindow::RestoreShell(const platform::AppSettings& settings, const MainPlacement& defaults,
                                 RecentFileList& mru, const QString& baseFolder)
{
    const MainPlacement placement = ReadMainPlacement(settings, defaults);
    // The stored left and top are the frame's, as a window manager places it: the caption stays on screen.
    QRect frame = platform::TwipsToPixels(placement.twips);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        frame.setSize(frame.size().boundedTo(avail.size()));
        // The size is bounded first, so the highest left and top are never below the lowest.
        frame.moveLeft(std::clamp(frame.left(), avail.left(), avail.left() + avail.width() - frame.width()));
        frame.moveTop(std::clamp(frame.top(), avail.top(), avail.top() + avail.height() - frame.height()));
    }
    move(frame.topLeft());
    resize(frame.size());
    placedByProgram_ = frame;
    // Only remembered here; ShowMain applies it. The normal size is set even for a maximised
    // start, so the window has one to return to.
    startWindowState_ = placement.windowState;
    // The window may grow for hints and toolbars only at the default size: a stored size or a
    // maximised start (2) switches that off.
    growToFitForms_ = !placement.sizeStored && placement.windowState != 2;
    setWindowTitle(ProgramTitle());
    mru = LoadRecentFiles(settings);
    RefreshRecentFileMenu(mru, baseFolder);
}

void MdiMainWindow::ShowMain()
{
    // The stored position is the frame's, and Qt keeps it so only until the created window is resized.
    // Opening the command line's file shows the input toolbar, which raises the minimum height: settle the
    // layout before the window is created, so that it is not resized on the way to the screen.
    if (QLayout* frame = layout())
        frame->activate();
    // Before the window shows, FitForm only makes the main window grow and returns before placing
    // anything. The second round below, with the area at its real size, puts the forms in place.
    for (InputFormBase* form : inputForms_)
        if (QMdiSubWindow* window = SubWindowOf(form))
            FitForm(window, true);
    if (startWindowState_ == 2)
        showMaximized();
    else
        show();
    for (InputFormBase* form : inputForms_)
        if (QMdiSubWindow* window = SubWindowOf(form))
            FitForm(window, true);
}

bool MdiMainWindow::SavePlacement(platform::AppSettings& settings)
{
    // The frame's position and the size inside the frame, the same pair that RestoreShell hands to
    // move and resize, so a window left untouched comes back where it was.
    const QRect g(pos(), size());
    const QRect twips(platform::PixelsToTwips(g.x()), platform::PixelsToTwips(g.y()),
                      platform::PixelsToTwips(g.width()), platform::PixelsToTwips(g.height()));
    return WriteMainPlacement(settings, twips, isMaximized(), isMinimized());
}

// Returns whether the caller may go on. Cancel gives false, No gives true without saving, and Yes
// gives the result of the save, so a failed save keeps the data open. A minimised window is
// restored first, so the question appears over a visible window.
bool MdiMainWindow::ConfirmLeave(const QString& filePath, SaveReason reason, const std::function<bool()>& save)
{
    if (isMinimized())
        showNormal();
    const int answer =
        Dialogs().MsgBox(SaveChangesPrompt(filePath, reason), kMsgYesNoCancel | kMsgExclamation, ProgramTitle(), this);
    if (answer == kMsgCancel)
        return false;
    return answer != kMsgYes || save();
}

void MdiMainWindow::ShowNotesAndReopen(const QStringList& notes, const QString& lastForm, const QString& firstForm)
{
    if (!notes.isEmpty())
        Dialogs().MsgBox(notes.join(QLatin1Char('|')), kMsgOkOnly | kMsgExclamation, ProgramTitle(), this);
    // Without a last form the first one opens. Where the last form's button is missing or
    // disabled, as for data that does not have that form, nothing opens.
    if (lastForm.isEmpty())
        OpenInputFormByTag(firstForm);
    else if (QAction* button = InputButton(lastForm); button && button->isEnabled())
        OpenInputFormByTag(lastForm);
}

bool MdiMainWindow::CloseCommandRefuses(const QCloseEvent* event) const
{
    // Only a close from the window system is held back while the close command is disabled. The
    // program's own close(), as from mnuFileExit, is not spontaneous and passes.
    return event->spontaneous() && !platform::IsCloseCommandEnabled(this);
}

// ---- recent files, resize -----------------------------------------------------------------------------------

void MdiMainWindow::RefreshRecentFileMenu(const RecentFileList& list, const QString& baseFolder)
{
    bool any = false;
    for (int i = 0; i < kRecentFileCount; ++i) {
        // The menu names count from 0 and the captions from 1: mnuFileMRU(0) shows entry 1. Each
        // item is hidden before its path is looked at, so an entry that has dropped out of the
        // list does not linger.
        QAction* item = Menu(QStringLiteral("mnuFileMRU(%1)").arg(i));
        if (!item)
            continue;
        item->setVisible(false);
        const QString& path = list[static_cast<size_t>(i)];
        if (!path.isEmpty()) {
            item->setText(RecentFileCaption(i + 1, path, baseFolder));
            item->setVisible(true);
            any = true;
        }
    }
    // The separator shows only when at least one file stands beside it.
    SetVisible(Menu(QStringLiteral("mnuFileBar6")), any);
}

bool MdiMainWindow::RefuseClose(QCloseEvent* event)
{
    // The disabled close command is tested first, so the user is not asked about saving when the
    // window would stay open anyway. Without file commands there is nothing to ask, and the close
    // goes through.
    if (!CloseCommandRefuses(event) && (!fileCommands_ || fileCommands_->ConfirmClose()))
        return false;
    event->ignore();
    return true;
}

bool MdiMainWindow::FileNew()
{
    // Without file commands this and the four methods below do nothing and return false, the same
    // answer as for a command that was not carried out.
    return fileCommands_ && fileCommands_->New();
}

bool MdiMainWindow::FileOpen()
{
    return fileCommands_ && fileCommands_->Open();
}

bool MdiMainWindow::FileSave()
{
    return fileCommands_ && fileCommands_->Save();
}

bool MdiMainWindow::FileSaveAs()
{
    return fileCommands_ && fileCommands_->SaveAs();
}

bool MdiMainWindow::OpenRecentFile(int index)
{
    return fileCommands_ && fileCommands_->OpenRecent(index);
}

bool MdiMainWindow::CloseWindowsBeforeOpen()
{
    LeaveDrawingMode();
    // False means that forms are still open, because the user cancelled or a form refused, and the
    // caller must not load other data underneath them.
    if (!inputForms_.empty()) {
        CloseAllInputWindow(true);
        if (!inputForms_.empty())
            return false;
    }
    return true;
}

void MdiMainWindow::OpenCommandLineFile(const QString& commandLine)
{
    const QString path = SafeCommandLinePath(commandLine);
    // An empty path, as when the program starts without a file, opens nothing.
    if (!path.isEmpty())
        OpenDataFile(path, false);
}

void MdiMainWindow::EndDrawingSubModes()
{
    if (DrawingMode())
        drawingMode_->EndSubModes();
}

void MdiMainWindow::LeaveDrawingMode()
{
    if (DrawingMode())
        drawingMode_->Leave();
}

void MdiMainWindow::ShowUnhandledError(const QString& message)
{
    // What failed was cut short: its wait cursor and a drawing it was showing are not left behind.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    LeaveDrawingMode();
    Dialogs().MsgBox(message, kMsgCritical, ProgramTitle(), this);
}

// Unlike SetEnabled above, this one is visible outside the file. It accepts null as well.
void SetCommandEnabled(QAction* action, bool on)
{
    if (action)
        action->setEnabled(on);
}

void MdiMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (event->spontaneous())
        FollowWindowSystemPlacement();
    const QSize inner = mdiArea_->size();
    // A redraw is asked for only at a usable size: not while minimised, not on the resize that
    // brings a minimised window back, and not with an area under 1500 twips in either direction.
    // lastWindowState_ still holds the state at the previous resize here, so it must be updated
    // after this test.
    if (!isMinimized() && !(lastWindowState_ & Qt::WindowMinimized) && platform::PixelsToTwips(inner.width()) >= 1500 &&
        platform::PixelsToTwips(inner.height()) >= 1500)
        tmrResize_.start();
    lastWindowState_ = windowState();
    // The progress bar lies outside the status bar's layout and would keep its old place without
    // this call.
    if (progress_->isVisible())
        PlaceProgressBar();
}

}  // namespace common
