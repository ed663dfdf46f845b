// maischtakt-log: the on-times of a brew log and its charts as a PNG file.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QString>

#include "brewlog/LogChartModel.h"
#include "brewlog/LogTable.h"
#include "maischtakt-log/LogCommandLine.h"
#include "maischtakt-log/LogRows.h"
#include "qt/LogCharts.h"

namespace {

constexpr int kFailure = 1;

// Returns the exit status, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "maischtakt-log: " << message << '\n';
    return kFailure;
}

// The notice's lines end with a lone CR; a terminal wants line feeds.
std::string TerminalLines(std::string text) {
    for (char& c : text) {
        if (c == '\r') {
            c = '\n';
        }
    }
    return text + '\n';
}

// The page's charts, drawn offscreen at the picture's size.
bool WritePicture(int argc, char* argv[], const maischtakt::LogToolOptions& options, const maischtakt::LogTable& table,
                  std::pair<int, int> rows) {
    // Qt chooses its platform when the QApplication is made, so this must come first; a platform
    // already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    maischtakt::LogCharts charts;
    // Sized and shown before the plot width is asked for, since the width depends on the laid-out
    // widget.
    charts.resize(options.width, options.height);
    charts.show();
    maischtakt::LogChartModel model;
    // Set before Draw, so that the model is drawn for the width the charts really have.
    model.SetPixelColumns(charts.PlotWidth());
    model.Draw(table, rows.first, rows.second);
    charts.Show(model);
    // The format is named, so the file is a PNG whatever its extension.
    return charts.Picture().save(QString::fromStdString(options.png->string()), "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace maischtakt;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const LogCommandLine::Parsed parsed = LogCommandLine::Parse(arguments);
    if (parsed.help) {
        std::cout << LogCommandLine::Help();
        return 0;
    }
    if (!parsed.options) {
        return Fail(parsed.error + "\n(maischtakt-log --help explains the options)");
    }
    const LogToolOptions& options = *parsed.options;
    LogTable table;
    if (!table.Load(options.log)) {
        return Fail("cannot read the log " + options.log.string());
    }
    const auto rows = ChooseLogRows(table, options.from, options.to);
    // Without bounds the only cause is a log of fewer than three lines, so that case gets its own
    // message.
    if (!rows && !options.from && !options.to) {
        return Fail("the log " + options.log.string() +
                    " has no line to evaluate: its first and its last line are not drawn");
    }
    if (!rows) {
        return Fail("no line of the log " + options.log.string() + " lies in the range asked for");
    }
    LogChartModel model;
    // This model serves the totals only; WritePicture draws the same rows again in a model of its
    // own, fitted to the picture.
    model.Draw(table, rows->first, rows->second);
    std::cout << TerminalLines(model.Totals().Text());
    // The totals are already printed and remain even when the picture fails. Without --png no
    // QApplication is made.
    if (options.png && !WritePicture(argc, argv, options, table, *rows)) {
        return Fail("cannot write the picture " + options.png->string());
    }
    return 0;
}
