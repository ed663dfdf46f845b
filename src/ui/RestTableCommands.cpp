/*
 * Changes the rows of the rest table on the brewer's commands. Adding, copying, moving and
 * deleting work on the table directly, then select or reload a row so that the editor shows what
 * the table holds. A preset takes the other way, through the editor fields into the selected row.
 * The moves compare rows with the current rest, so that rests already done keep their place.
 */
#include "ui/RestTableCommands.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/ProcessEnvironment.h"
#include "core/RestPresets.h"
#include "core/RestTable.h"
#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "ui/RestEditor.h"
#include "window/WindowState.h"

namespace maischtakt {

bool RestTableCommands::Stopped() const { return brew_.processState == ProcessState::Stopped; }

void RestTableCommands::AppendRest() {
    const int row = table_.RowCount();
    table_.SetRowCount(row + 1);
    // Row 0 is not a rest, so the index of the new row is also its number.
    table_.SetCell(row, RestTable::Number, std::to_string(row));
    // The run columns are filled only when the process is not stopped and the table is wide enough
    // to have them.
    table_.InitRestDefaults(row, !Stopped() && table_.ColumnCount() > RestTable::EndTime);
    environment_.SelectRow(row);
    if (table_.RowCount() > 9) {
        window_[ControlId::RestGridHint].visible = false;
    }
}

void RestTableCommands::AppendRestCopy() {
    // Must be read before AppendRest, which selects the new row.
    const int source = table_.SelectedRow();
    AppendRest();
    const int target = table_.RowCount() - 1;
    // Checked after appending, so a refusal leaves a new rest with default values instead of no
    // rest at all.
    if (!ParseInteger(table_.Cell(source, RestTable::StartExtra)) ||
        !ParseInteger(table_.Cell(source, RestTable::EndExtra))) {
        dialogs_.ShowNotice("Die Rast kann nicht kopiert werden: Start-ZF und End-ZF müssen ganze "
                            "Zahlen sein. Die neue Rast behält ihre Standardwerte.");
        return;
    }
    for (int c = RestTable::Name; c <= RestTable::EndExtra; ++c) {
        table_.SetCell(target, c, table_.Cell(source, c));
    }
    // The copied rest has its full duration still ahead of it.
    if (!Stopped() && table_.ColumnCount() > RestTable::Remaining) {
        table_.SetCell(target, RestTable::Remaining, table_.Cell(target, RestTable::Duration));
    }
    // AppendRest selected the row while it held the defaults, so it is selected again with the
    // copied values.
    environment_.SelectRow(target);
}

void RestTableCommands::MoveRestUp() {
    const int r = table_.SelectedRow();
    // With current rest 3, row 4 can swap with row 3, while row 3 itself stays. Renumbering and
    // reloading follow in either case.
    if (r > brew_.CurrentRest) {
        table_.SwapRows(r, r - 1);
        table_.SetSelectedRow(r - 1);
    }
    table_.RenumberRests();
    environment_.LoadSelectedRowIntoEditor();
}

void RestTableCommands::MoveRestDown() {
    const int r = table_.SelectedRow();
    if (r >= brew_.CurrentRest && r < table_.RestCount()) {
        table_.SwapRows(r, r + 1);
        table_.SetSelectedRow(r + 1);
    }
    table_.RenumberRests();
    environment_.LoadSelectedRowIntoEditor();
}

void RestTableCommands::DeleteRest() {
    // The last remaining rest cannot be deleted.
    if (table_.RestCount() <= 1) {
        return;
    }
    const DialogAnswer answer = dialogs_.ShowQuestion("Rast unwiderruflich löschen?", DialogKind::Information,
                                                      DialogButtons::YesNo, DialogAnswer::No);
    if (answer == DialogAnswer::Yes) {
        table_.RemoveRestKeepingNumbers(table_.SelectedRow());
    }
    window_.ShowHintPanelFor(table_.RowCount());
    environment_.LoadSelectedRowIntoEditor();
}

void RestTableCommands::ApplyRestPreset(std::size_t index) {
    const RestPreset& preset = RestPresets::All().at(index);
    // The boil temperature comes from the settings at this moment, so changing it later does not
    // alter rests already filled from a preset.
    editor_.ShowCells(RestPresets::Cells(preset, settings_.Value(Setting::BoilTemperature)));
    editor_.StoreEditorIntoRest(table_.SelectedRow());
}

void RestTableCommands::MoveRow(int from, int to) {
    const int step = from < to ? 1 : -1;
    // Swaps neighbours until the row arrives, so the rows between keep their order. Moving 2 to 5
    // swaps 2 and 3, 3 and 4, then 4 and 5; the former rows 3 to 5 each end one higher up.
    for (int r = from; r != to; r += step) {
        table_.SwapRows(r, r + step);
    }
}

int RestTableCommands::DragMove(int from, int to) {
    // Rests that are done stay where they are, and nothing moves above the
    // current rest. Such a drop is refused outright, the first drag of the
    // run included, so the rest it would hide can never be skipped.
    const bool inTable = from >= 1 && to >= 1 && from < table_.RowCount() && to < table_.RowCount();
    const bool allowed = inTable && from != to && from >= brew_.CurrentRest && to >= brew_.CurrentRest;
    if (allowed) {
        MoveRow(from, to);
    }
    // A refused drop selects the dragged row where it was, and the caller gets that row back.
    const int landed = allowed ? to : from;
    table_.RenumberRests();
    table_.SetSelectedRow(landed);
    environment_.LoadSelectedRowIntoEditor();
    return landed;
}

} // namespace maischtakt
