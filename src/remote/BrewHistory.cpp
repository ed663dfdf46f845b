#include "remote/BrewHistory.h"

#include <algorithm>

#include "brewlog/LogTable.h"
#include "brewlog/LogTime.h"
#include "remote/JsonWriter.h"

namespace maischtakt {

namespace {

// The columns of a brew log row: date, time, four outputs, IST, SOLL.
constexpr int kMeasuredColumn = 6;
constexpr int kSetColumn = 7;

} // namespace

std::string BrewHistory::Json(const std::filesystem::path& logFile, const DateTime& now) {
    JsonWriter json;
    json.BeginObject();
    json.Key("points");
    json.BeginArray();
    LogTable table;
    const std::optional<std::int64_t> nowMs = ParseLogTime(now.FormatDate(), now.FormatTime());
    if (!logFile.empty() && nowMs && table.Load(logFile)) {
        const std::size_t rows = static_cast<std::size_t>(table.RowCount());
        const std::size_t points = std::min(rows, kMaxPoints);
        // The first and the last row always: the chart begins with the brew
        // and reaches up to now.
        for (std::size_t i = 0; i < points; ++i) {
            const int row = static_cast<int>(points == 1 ? 0 : i * (rows - 1) / (points - 1));
            const std::optional<std::int64_t> time = table.Time(row);
            const std::optional<double> measured = table.Number(kMeasuredColumn, row);
            const std::optional<double> set = table.Number(kSetColumn, row);
            if (!time || !measured || !set) {
                continue;
            }
            json.BeginArray();
            json.Number((*nowMs - *time) / 1000);
            json.Decimal(*measured, 1);
            json.Decimal(*set, 0);
            json.EndArray();
        }
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

} // namespace maischtakt
