#include "qt/MainWindow.h"

#include <QCloseEvent>

#include <initializer_list>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/RestPresets.h"
#include "qt/Conversions.h"
#include "qt/DebugSheet.h"
#include "qt/FieldKeys.h"
#include "qt/HelpPage.h"
#include "qt/HintDuration.h"
#include "qt/KbhImportPage.h"
#include "qt/LazyTabPages.h"
#include "qt/LogChartLibrary.h"
#include "qt/MessageMemo.h"
#include "qt/ProcessPage.h"
#include "qt/RequestDrain.h"
#include "qt/RestCellDelegate.h"
#include "qt/RestGridView.h"
#include "qt/LayoutFont.h"
#include "qt/RestTableModel.h"
#include "qt/SettingsBinder.h"
#include "qt/NetworkSettingsPage.h"
#include "qt/SettingsTab.h"
#include "qt/TimedStartDialog.h"
#include "qt/UpDownArrows.h"
#include "ui/ClickTable.h"
#include "ui/MainForm.h"

namespace maischtakt {

namespace {

// The timed-start dialog sits 250 pixels right of and below the main
// window's top-left corner.
constexpr int kTimedStartOffset = 250;
// The window's client area and its place on the screen.
constexpr QSize kClientSize(926, 593);
constexpr QPoint kScreenPosition(20, 20);
// The rest grid's column widths are settings in pixels, sized for an 8-point
// font: at 9 points "9999 sek." would not fit "RW Ein" at its 50 pixels.
constexpr int kGridFontPoints = 8;
// How long SyncSoon gathers requests: short to the eye, long enough that a
// flood of datagrams renders some fifty times a second, not for each one.
constexpr int kSyncSoonMs = 20;
// The last guard of the wait for the device requests at the end: an output's
// off may follow its command on the way, two Edimax requests of 2 s each.
constexpr int kRequestDrainLimitMs = 10'000;
// The same guard when the program is ended from outside: a shutdown or a
// logout kills what has not ended within a few seconds.
constexpr int kEndFromOutsideDrainLimitMs = 2'000;

constexpr ControlId kHoldButtons[] = {ControlId::ExtendRestButton, ControlId::ShortenRestButton};
constexpr ControlId kEditorFields[] = {ControlId::RestNameField,      ControlId::RestTemperatureField,
                                       ControlId::RestDurationField,  ControlId::RestStirrerOffField,
                                       ControlId::RestStirrerOnField, ControlId::RestBrewerCallTextField};
// Fields whose keys and exit the rest editor checks.
constexpr ControlId kFilteredFields[] = {ControlId::RestNameField, ControlId::RestTemperatureField,
                                         ControlId::RestDurationField, ControlId::RestStirrerOffField,
                                         ControlId::RestStirrerOnField};

} // namespace

template <typename Handler>
void MainWindow::Handle(Handler handler) {
    handler();
    Sync();
}

MainWindow::MainWindow(MainForm& form, LogChartPageMaker makeLogPage, NetworkPageParts networkParts, QWidget* parent)
    : QMainWindow(parent), form_(form), makeLogPage_(std::move(makeLogPage)), networkParts_(std::move(networkParts)),
      pictures_(form.InstallPath()), renderer_(pictures_),
      model_(new RestTableModel(form.Table(), form.Brew(), form.Window().restRowHints, this)),
      popupMenu_(new QMenu(this)) {
    setObjectName(QStringLiteral("MainWindow"));
    // Before the pages are built: their larger captions are sized from it.
    setFont(LayoutFont::At(LayoutFont::kPoints));
    tabs_ = new QTabWidget(this);
    processPage_ = new ProcessPage(pictures_, tabs_);
    tabs_->setObjectName(QStringLiteral("PageTabs"));
    setCentralWidget(tabs_);
    pages_ = std::make_unique<LazyTabPages>(*tabs_, [this](QWidget& page) { WirePage(page); });
    AddPages();
    QCoreApplication::instance()->installEventFilter(new HintDuration(this));

    RestGridView* grid = processPage_->Grid();
    grid->setFont(LayoutFont::At(kGridFontPoints));
    grid->setModel(model_);
    grid->setItemDelegate(new RestCellDelegate(pictures_, grid));
    BuildPopupMenu();

    renderer_.Collect(tabs_);
    binder_ = new SettingsBinder(
        form.Settings(), form.Fields(), [this] { Sync(); }, this);
    binder_->Bind(*tabs_);
    ConnectControls(*tabs_);
    ConnectGrid();
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        pages_->Page(page);
        Handle([&] { form_.PageChanged(page); });
    });
    // A fixed window: it cannot be resized or maximised, only minimised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    move(kScreenPosition);
    syncSoon_.setSingleShot(true);
    syncSoon_.setInterval(kSyncSoonMs);
    connect(&syncSoon_, &QTimer::timeout, this, &MainWindow::Sync);
    Sync();
}

MainWindow::~MainWindow() { delete binder_; }

QWidget* MainWindow::Page(int index) {
    const bool fresh = !pages_->IsBuilt(index);
    QWidget* page = pages_->Page(index);
    if (fresh) {
        Sync();
    }
    return page;
}

void MainWindow::AddPages() {
    // Only the process page is built with the window; the others, with the
    // charts, the settings' many fields and the help document, when they
    // are first shown.
    pages_->Add(processPage_, QStringLiteral("Brauprozess"));
    pages_->AddOnDemand(
        [this] {
            logPage_ = makeLogPage_(tabs_);
            if (logPage_ == nullptr) {
                return MissingChartsPage();
            }
            // The charts take the model first while hidden, before the page
            // gives it its width, as they did when the window built them at
            // start: a strip's time axis whose first range is a whole log,
            // given while shown, lays out no grid lines.
            RenderLogCharts();
            return logPage_->Widget();
        },
        QStringLiteral("Log Auswertung"));
    pages_->AddOnDemand(
        [this] {
            return settingsTab_ = new SettingsTab(
                       form_.NetworkFields(), [this] { Sync(); }, networkParts_, tabs_);
        },
        QStringLiteral("Einstellungen"));
    pages_->AddOnDemand(
        [this] {
            return kbhPage_ = new KbhImportPage(
                       form_, [this] { Sync(); }, tabs_);
        },
        QStringLiteral("KBH Rezept Import"));
    pages_->AddOnDemand(
        [this] {
            // A page just built shows the help document as it is now.
            renderedHelpReloads_ = form_.Window().helpReloads;
            return helpPage_ = new HelpPage(form_.InstallPath() / "Help" / "Help.html", form_.WebBrowser());
        },
        QStringLiteral("Hilfe"));
    debugTab_ = pages_->AddOnDemand([] { return new DebugSheet; }, QStringLiteral("Debug"));
    tabs_->setTabVisible(debugTab_, false);
}

void MainWindow::WirePage(QWidget& page) {
    renderer_.Collect(&page);
    binder_->Bind(page);
    ConnectControls(page);
    if (memo_ == nullptr) {
        memo_ = page.findChild<MessageMemo*>(ObjectName(ControlId::MessageLogMemo));
    }
    if (renderedBackground_.isValid()) {
        PaintBackground(page, renderedBackground_);
    }
    // Made to be shown, the KBH page reads its database as when it is opened.
    if (&page == kbhPage_) {
        form_.Kbh().Opened();
    }
}

void MainWindow::BuildPopupMenu() {
    popupMenu_->setObjectName(QStringLiteral("RestGridMenu"));
    RestTableCommands& rows = form_.Rows();
    const std::pair<const char*, void (RestTableCommands::*)()> kRowOperations[] = {
        {"Kopie der markierten Rast einfügen", &RestTableCommands::AppendRestCopy},
        {"Markierte Rast nach oben schieben", &RestTableCommands::MoveRestUp},
        {"Markierte Rast nach unten schieben", &RestTableCommands::MoveRestDown},
        {"Markierte Rast löschen", &RestTableCommands::DeleteRest},
    };
    for (const auto& [caption, operation] : kRowOperations) {
        QAction* action = popupMenu_->addAction(QString::fromUtf8(caption));
        connect(action, &QAction::triggered, this, [this, &rows, op = operation] { Handle([&] { (rows.*op)(); }); });
    }
    const auto& presets = RestPresets::All();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (i == 0 || i == RestPresets::kMashCount) {
            popupMenu_->addSeparator();
        }
        QAction* action = popupMenu_->addAction(QString::fromUtf8(presets[i].caption));
        connect(action, &QAction::triggered, this, [this, &rows, i] { Handle([&] { rows.ApplyRestPreset(i); }); });
    }
}

QWidget* MainWindow::ControlBelow(const QWidget& root, ControlId id) const {
    QWidget* widget = renderer_.Widget(id);
    return widget != nullptr && (widget == &root || root.isAncestorOf(widget)) ? widget : nullptr;
}

void MainWindow::ConnectControls(const QWidget& root) {
    for (const ClickTable::Entry& entry : ClickTable::Entries()) {
        const ControlId id = entry.control;
        if (auto* button = qobject_cast<QAbstractButton*>(ControlBelow(root, id))) {
            connect(button, &QAbstractButton::clicked, this, [this, id] { OnClick(id); });
        }
    }
    for (ControlId id : kHoldButtons) {
        if (auto* button = qobject_cast<QAbstractButton*>(ControlBelow(root, id))) {
            connect(button, &QAbstractButton::pressed, this, [this, id] { Handle([&] { form_.PressButton(id); }); });
            connect(button, &QAbstractButton::released, this, [this, id] { Handle([&] { form_.ReleaseButton(id); }); });
        }
    }
    RestEditor& editor = form_.Editor();
    for (ControlId id : kEditorFields) {
        if (auto* edit = qobject_cast<QLineEdit*>(ControlBelow(root, id))) {
            connect(edit, &QLineEdit::textEdited, this, [this, &editor, id](const QString& text) {
                Handle([&] { editor.OnTextChanged(id, ToStdString(text)); });
            });
        }
    }
    for (ControlId id : kFilteredFields) {
        if (QWidget* edit = ControlBelow(root, id)) {
            edit->installEventFilter(this);
        }
    }
    for (ControlId id : {ControlId::RestBrewerCallCheck, ControlId::RestStirrerCheck}) {
        if (auto* box = qobject_cast<QCheckBox*>(ControlBelow(root, id))) {
            connect(box, &QCheckBox::clicked, this,
                    [this, &editor, id](bool checked) { Handle([&] { editor.OnCheckBoxClicked(id, checked); }); });
        }
    }
    for (ControlId id : {ControlId::RestStartFunctionList, ControlId::RestEndFunctionList}) {
        if (auto* box = qobject_cast<QComboBox*>(ControlBelow(root, id))) {
            connect(box, &QComboBox::activated, this,
                    [this, &editor, id](int index) { Handle([&] { editor.OnComboSelected(id, index); }); });
        }
    }
    if (auto* code = qobject_cast<QLineEdit*>(ControlBelow(root, ControlId::DebugCodeField))) {
        connect(code, &QLineEdit::textEdited, this,
                [this](const QString& text) { Handle([&] { form_.Debug().OnDebugCodeChanged(ToStdString(text)); }); });
    }
    TemperatureDisplay& temperature = form_.Temperature();
    if (auto* slider = qobject_cast<QScrollBar*>(ControlBelow(root, ControlId::SimulationSlider))) {
        connect(slider, &QScrollBar::valueChanged, this,
                [this, &temperature](int position) { Handle([&] { temperature.OnSimulationSliderMoved(position); }); });
    }
    if (auto* arrows = qobject_cast<UpDownArrows*>(ControlBelow(root, ControlId::SetTemperatureArrows))) {
        connect(arrows, &UpDownArrows::Clicked, this,
                [this, &temperature](int position) { Handle([&] { temperature.OnSetTemperatureArrow(position); }); });
    }
    if (auto* save = qobject_cast<QAbstractButton*>(ControlBelow(root, ControlId::SaveChartButton))) {
        connect(save, &QAbstractButton::clicked, this, [this] { Handle([&] { SaveChartImage(); }); });
    }
}

void MainWindow::ConnectGrid() {
    RestGridView* grid = processPage_->Grid();
    connect(grid, &RestGridView::RowClicked, this, [this](int row) { Handle([&] { form_.GridClick(row); }); });
    connect(grid, &RestGridView::DoubleClicked, this, [this] { Handle([&] { form_.GridDoubleClick(); }); });
    connect(grid, &RestGridView::RowDragged, this,
            [this](int from, int to) { Handle([&] { form_.GridDragMove(from, to); }); });
    connect(grid, &RestGridView::MenuRequested, this, &MainWindow::ShowGridMenu);
    // Del is the shortcut of the menu's "Markierte Rast löschen".
    connect(grid, &RestGridView::DeletePressed, this, [this] { Handle([&] { form_.GridDeleteKey(); }); });
}

void MainWindow::SaveChartImage() {
    LogEvaluation& logs = form_.Logs();
    const auto file = logs.ChooseChartImageFile();
    if (file && (logPage_ == nullptr || !logPage_->Picture().save(ToQString(*file), "PNG"))) {
        logs.ReportChartImageFailure(*file);
    }
}

QWidget* MainWindow::MissingChartsPage() {
    auto* page = new QLabel(QStringLiteral("Die Diagramme fehlen: die Bibliothek %1 ist nicht installiert.")
                                .arg(QString::fromLatin1(LogChartLibrary::kLibraryName)),
                            tabs_);
    page->setObjectName(QStringLiteral("LogTab"));
    page->setAlignment(Qt::AlignCenter);
    return page;
}

void MainWindow::RenderLogCharts() {
    if (logPage_ == nullptr) {
        return;
    }
    LogEvaluation& logs = form_.Logs();
    // Until the page is shown its width is not the one it will have.
    if (logPage_->ChartsVisible()) {
        logs.SetPixelColumns(logPage_->PlotWidth());
    }
    logPage_->ShowCharts(logs.Charts());
}

void MainWindow::OnClick(ControlId button) {
    Handle([&] {
        form_.ClickButton(button);
        if (button == ControlId::TimedStartButton && form_.Timed().DialogVisible()) {
            RunTimedStartDialog();
        }
    });
}

void MainWindow::RunTimedStartDialog() {
    TimedStartDialog dialog(this);
    dialog.move(pos() + QPoint(kTimedStartOffset, kTimedStartOffset));
    TimedStart& timed = form_.Timed();
    dialog.SetDate(ToQDateTime(timed.DateField()).date());
    dialog.SetTime(ToQDateTime(timed.TimeField()).time());
    dialog.SetReadyTime(ToQDateTime(timed.ReadyField()).time());
    dialog.ChooseReadyWay(timed.ReadyWayChosen());
    dialog.OfferReadyWay(timed.ReadyWayAvailable(), ToQString(timed.ReadyWayHint()));
    timedStartDialog_ = &dialog;
    const auto takeReadyWay = [this, &dialog, &timed] {
        timed.ChooseReadyWay(dialog.ReadyWayChosen());
        // Only its time of day counts: the mash-in comes at the next one.
        timed.SetReadyField(ToDateTime(ToQDateTime(timed.ReadyField()).date(), dialog.ReadyTime()));
        RenderTimedStartDialog();
    };
    connect(&dialog, &TimedStartDialog::ReadyWayChanged, this, takeReadyWay);
    // A way that is not offered is not chosen.
    takeReadyWay();
    Sync();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    timedStartDialog_ = nullptr;
    if (!accepted) {
        timed.Cancel();
        return;
    }
    // Each field keeps its full value; the dialog changes the date of the
    // date field and the time of day of the time field. The countdown may
    // have moved the time field's date while the dialog was open.
    timed.SetDateField(ToDateTime(dialog.Date(), ToQDateTime(timed.DateField()).time()));
    timed.SetTimeField(ToDateTime(ToQDateTime(timed.TimeField()).date(), dialog.Time()));
    timed.Ok();
}

// The planned start follows the reading while the dialog is open.
void MainWindow::RenderTimedStartDialog() {
    if (timedStartDialog_ == nullptr) {
        return;
    }
    TimedStart& timed = form_.Timed();
    timedStartDialog_->ShowPlannedStart(ToQString(timed.PlannedStartText()), timed.OkAllowed());
}

void MainWindow::ShowGridMenu(const QPoint& globalPosition) {
    if (form_.Window().popupMenuEnabled) {
        popupMenu_->exec(globalPosition);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto id = edit != nullptr ? FindControl(ToStdString(edit->objectName())) : std::nullopt;
    if (!id) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        return typed && ApplyKeyAction(form_.Editor().FilterKey(*id, *typed), *edit);
    }
    if (IsFieldExit(*event)) {
        Handle([&] { form_.Editor().OnFieldExit(*id); });
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While the program ends, it ends by itself once the last requests are
    // done; a second close would ask again.
    if (ending_) {
        event->ignore();
        return;
    }
    if (sessionEnding_) {
        form_.ShutDown();
        AwaitLastRequests(kEndFromOutsideDrainLimitMs);
        event->accept();
        return;
    }
    if (form_.FormCloseQuery()) {
        AwaitLastRequests(kRequestDrainLimitMs);
        event->accept();
    } else {
        event->ignore();
        Sync();
    }
}

void MainWindow::EndWithoutQuestion() {
    if (ending_) {
        return;
    }
    form_.ShutDown();
    AwaitLastRequests(kEndFromOutsideDrainLimitMs);
    QCoreApplication::exit(0);
}

void MainWindow::AwaitLastRequests(int limitMs) {
    ending_ = true;
    Sync();
    // The off states of the last send tick reach the devices first,
    // whatever they answer.
    RequestDrain::Wait(form_.Http(), limitMs);
}

void MainWindow::SyncSoon() {
    if (!syncSoon_.isActive()) {
        syncSoon_.start();
    }
}

void MainWindow::Sync() {
    syncSoon_.stop();
    const WindowState& window = form_.Window();
    if (tabs_->currentIndex() != window.activePage) {
        pages_->Page(window.activePage);
    }
    renderer_.Render(window);
    binder_->Render();
    RenderTimedStartDialog();
    if (memo_ != nullptr) {
        memo_->Show(window.messageLog);
    }
    if (kbhPage_ != nullptr) {
        kbhPage_->Render(window);
    }
    if (settingsTab_ != nullptr) {
        settingsTab_->Network().Render();
    }
    if (tabs_->currentIndex() != window.activePage) {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(window.activePage);
    }
    if (tabs_->isTabVisible(debugTab_) != window.debugPageVisible) {
        tabs_->setTabVisible(debugTab_, window.debugPageVisible);
    }
    if (helpPage_ != nullptr && window.helpReloads != renderedHelpReloads_) {
        renderedHelpReloads_ = window.helpReloads;
        helpPage_->Reload();
    }
    // The central widget, not the window: a dialog parented to the window
    // stays usable while the window is disabled behind it.
    tabs_->setEnabled(window.mainWindowEnabled);
    const QColor background = window.windowColour ? ToQColor(*window.windowColour) : QColor();
    if (background != renderedBackground_) {
        renderedBackground_ = background;
        for (int page = 0; page < tabs_->count(); ++page) {
            PaintBackground(*tabs_->widget(page), background);
        }
    }
    const QString caption = ToQString(window.caption);
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    setWindowIconText(ToQString(window.applicationTitle));
    RenderGrid();
    RenderLogCharts();
}

void MainWindow::PaintBackground(QWidget& sheet, const QColor& background) const {
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, background.isValid() ? background : tabs_->palette().color(QPalette::Window));
    sheet.setPalette(palette);
    sheet.setAutoFillBackground(background.isValid());
}

void MainWindow::RenderGrid() {
    RestGridView* grid = processPage_->Grid();
    const RestTable& table = form_.Table();
    grid->SetRowDragAllowed(form_.GridDragAllowed());
    const int vertical = grid->verticalScrollBar()->value();
    const int horizontal = grid->horizontalScrollBar()->value();
    model_->Refresh();
    for (int column = 0; column < table.ColumnCount(); ++column) {
        const int width = table.ColumnWidth(column);
        const bool hidden = table.ColumnHidden(column) || width < 1;
        if (grid->isColumnHidden(column) != hidden) {
            grid->setColumnHidden(column, hidden);
        }
        // The table's widths are the room of the cell text; the text's inset
        // and the grid line come on top, since this font runs wider than the
        // one the widths were chosen for.
        const int shownWidth = width + RestCellDelegate::kTextInset + RestGridView::kGridLine;
        if (!hidden && grid->columnWidth(column) != shownWidth) {
            grid->setColumnWidth(column, shownWidth);
        }
    }
    grid->verticalScrollBar()->setValue(vertical);
    grid->horizontalScrollBar()->setValue(horizontal);
    // The rests coming next scroll into view first, then the selection, so
    // both show where the grid has room for them.
    const std::pair<int, int> view{table.SelectedRow(), table.RevealedRow()};
    if (view != renderedView_) {
        renderedView_ = view;
        if (view.second > 0) {
            grid->scrollTo(model_->index(RestTableModel::ModelRow(view.second), 0));
        }
        grid->scrollTo(model_->index(RestTableModel::ModelRow(view.first), 0));
    }
}

} // namespace maischtakt
