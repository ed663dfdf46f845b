#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <QColor>
#include <QMainWindow>
#include <QTimer>

#include "qt/LogChartPage.h"
#include "qt/PictureCache.h"
#include "qt/NetworkPageParts.h"
#include "qt/WidgetRenderer.h"

class QMenu;
class QTabWidget;

namespace maischtakt {

class KbhImportPage;
class SettingsTab;
class LazyTabPages;
class HelpPage;
class MessageMemo;
class SettingsBinder;
class TimedStartDialog;

class MainForm;
class ProcessPage;
class RestTableModel;

// The program's window: the tab pages, with the "Brauprozess" page complete.
// It forwards the brewer's actions to the MainForm and renders its state
// back; Sync runs after every event and every timer run.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // makeLogPage makes the page "Log Auswertung" when it is first opened;
    // the page "Netzwerk" draws with networkParts.
    MainWindow(MainForm& form, LogChartPageMaker makeLogPage, NetworkPageParts networkParts, QWidget* parent = nullptr);
    // The binder goes first: a list that loses the focus while its window is
    // being destroyed still signals a choice, which must reach no one.
    ~MainWindow() override;

    void Sync();
    // The tab page at index, built and rendered now if it was not yet.
    QWidget* Page(int index);
    // Ends the program by the close path of the window, without its
    // question: for a termination signal and an event loop ended by others.
    // Every event loop ends, one of a question left open too.
    void EndWithoutQuestion();
    // The desktop session is being saved, as it is before it ends: the close
    // that the session manager then brings ends the program without the
    // question, as the brewer could not answer it. A mere save of the
    // session comes without that close and ends nothing; the session manager
    // does not tell the two apart, so a close after such a save asks no more.
    void SessionEnding() { sessionEnding_ = true; }
    // Renders after a short moment, once for every request made until then:
    // for events that come in floods, such as the device's datagrams.
    void SyncSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing asks first and switches every output off before the end.
    void closeEvent(QCloseEvent* event) override;

private:
    void AddPages();
    // A page just built: its controls found, bound and connected.
    void WirePage(QWidget& page);
    void BuildPopupMenu();
    // The widget of a control when it lies on root or below it.
    QWidget* ControlBelow(const QWidget& root, ControlId id) const;
    void ConnectControls(const QWidget& root);
    void ConnectGrid();
    // "Grafik speichern": the charts as shown into the PNG file chosen.
    void SaveChartImage();
    void RenderLogCharts();
    // In place of the page "Log Auswertung" when the charts' library is missing.
    QWidget* MissingChartsPage();
    // Runs a handler of the form, then renders.
    template <typename Handler>
    void Handle(Handler handler);
    void OnClick(ControlId button);
    void RunTimedStartDialog();
    void RenderTimedStartDialog();
    void ShowGridMenu(const QPoint& globalPosition);
    void RenderGrid();
    void PaintBackground(QWidget& sheet, const QColor& background) const;
    // Renders the outputs off and waits, at most limitMs, for the devices'
    // requests in flight; nothing closes the window meanwhile.
    void AwaitLastRequests(int limitMs);

    MainForm& form_;
    LogChartPageMaker makeLogPage_;
    NetworkPageParts networkParts_;
    PictureCache pictures_;
    WidgetRenderer renderer_;
    QTabWidget* tabs_ = nullptr;
    std::unique_ptr<LazyTabPages> pages_;
    ProcessPage* processPage_ = nullptr;
    LogChartPage* logPage_ = nullptr;
    RestTableModel* model_;
    QMenu* popupMenu_;
    SettingsBinder* binder_ = nullptr;
    MessageMemo* memo_ = nullptr;
    KbhImportPage* kbhPage_ = nullptr;
    SettingsTab* settingsTab_ = nullptr;
    HelpPage* helpPage_ = nullptr;
    // The timed-start dialog while it is open.
    TimedStartDialog* timedStartDialog_ = nullptr;
    int debugTab_ = -1;
    std::uint64_t renderedHelpReloads_ = 0;
    // The selected row and the row kept in view below it, as last scrolled to.
    std::pair<int, int> renderedView_{0, 0};
    QColor renderedBackground_;
    QTimer syncSoon_;
    // The program is ending: the devices' last requests are being awaited.
    bool ending_ = false;
    bool sessionEnding_ = false;
};

} // namespace maischtakt
