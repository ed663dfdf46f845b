#pragma once

namespace maischtakt {

class RestTable;

// The benchmarks' schedule: eight rests, three hours of holding time in all,
// from mashing in at 45 °C to forty minutes of boiling.
void FillEightRests(RestTable& table);

} // namespace maischtakt
