/*
 * Turns an imported recipe into rows of the rest table in two halves, mash and boil, each gathered
 * into a struct before MashRows or BoilRows writes it. Missing data is thrown as a RecipeReadError
 * in the helpers and comes out of Write as a failed Result, so the helpers need no error returns.
 * Hop times have two meanings here: during the boil they count back from its end, after the boil
 * they count forward from it.
 */
#include "recipes/RecipeSchedule.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/BoilRows.h"
#include "core/MashRows.h"
#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "recipes/RecipeReadError.h"
#include "recipes/RecipeResult.h"
#include "text/AmountText.h"
#include "text/NumberText.h"
#include "text/SingleLine.h"

namespace maischtakt {

namespace {

std::int64_t Whole(double value) { return RoundToInteger(value); }

// A name that SingleLine leaves empty is replaced by the step's position, counted from 1 over all
// steps: a nameless third step becomes "Rast 3".
std::string StepName(const ImportedRecipe::MashStep& step, std::size_t number) {
    const std::string name = SingleLine(step.name);
    return name.empty() ? "Rast " + std::to_string(number) : name;
}

struct Mash {
    std::string mashInTemperature;
    std::vector<MashRest> rests;
};

// Keeps the steps in recipe order and throws at the first one without a temperature or a time,
// naming it so that the brewer can find it.
Mash MashOf(const ImportedRecipe& recipe) {
    Mash mash;
    const auto& steps = recipe.mashSteps;
    // The empty check must come before front(), which is undefined on an empty vector. A first
    // step without a temperature also leaves mashIn empty.
    const auto mashIn = recipe.mashInTemperature ? recipe.mashInTemperature
                        : steps.empty()          ? std::nullopt
                                                 : steps.front().temperature;
    if (!mashIn) {
        throw RecipeReadError("keine Einmaischtemperatur");
    }
    mash.mashInTemperature = std::to_string(Whole(*mashIn));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ImportedRecipe::MashStep& step = steps[i];
        const std::string name = StepName(step, i + 1);
        if (!step.temperature) {
            throw RecipeReadError("Rast „" + name + "“ ohne Temperatur");
        }
        if (!step.minutes) {
            throw RecipeReadError("Rast „" + name + "“ ohne Dauer");
        }
        const bool decoction = step.kind == ImportedRecipe::StepKind::Decoction;
        mash.rests.push_back({name, std::to_string(Whole(*step.temperature)), std::to_string(Whole(*step.minutes)),
                              decoction ? RecipeSchedule::kDecoctionCall : ""});
    }
    // The mash-out that a step already is, in whole °C, is not added again.
    if (recipe.mashOutTemperature) {
        const std::string mashOut = std::to_string(Whole(*recipe.mashOutTemperature));
        // Compares the rounded texts, so a mash-out of 77.6 matches a step of 78.2, both being
        // "78". A match at any step counts, not just at the last.
        const bool stepIsIt = std::any_of(mash.rests.begin(), mash.rests.end(),
                                          [&](const MashRest& rest) { return rest.temperature == mashOut; });
        if (!stepIsIt) {
            mash.rests.push_back({"Abmaischen", mashOut, "0", ""});
        }
    }
    return mash;
}

// "12.5 g Perle"; a hop without an amount is called by its name alone.
std::string Addition(const ImportedRecipe::Hop& hop) {
    const std::string name = SingleLine(hop.name);
    return hop.grams ? AmountText(*hop.grams) + " g " + name : name;
}

// The hops after the boil go in while the wort stands at 78 °C, each so
// long before the cooling as it steeps: the longest steeping hop at the end
// of the boil, one without a steeping time then too.
void AddAfterBoil(const std::vector<const ImportedRecipe::Hop*>& afterBoil, BoilHops& hops) {
    double standing = 0.0;
    for (const ImportedRecipe::Hop* hop : afterBoil) {
        standing = std::max(standing, hop->minutes.value_or(0.0));
    }
    // Rounded before the subtraction below, so that the differences are whole minutes and none is
    // negative. Hops steeping 20 and 5 minutes and one without a time give 20 here, then 0, 15 and
    // 0.
    const std::int64_t whole = Whole(standing);
    hops.isomerisationMinutes = static_cast<double>(whole);
    for (const ImportedRecipe::Hop* hop : afterBoil) {
        const std::int64_t steeping = hop->minutes ? Whole(*hop->minutes) : whole;
        hops.afterBoil.push_back({whole - steeping, Addition(*hop)});
    }
    // Ascending, since these minutes run on from the end of the boil; hops added at the same
    // minute keep the recipe's order.
    std::stable_sort(hops.afterBoil.begin(), hops.afterBoil.end(),
                     [](const BoilHop& a, const BoilHop& b) { return a.minutes < b.minutes; });
}

BoilHops BoilOf(const ImportedRecipe& recipe) {
    if (!recipe.boilMinutes) {
        throw RecipeReadError("keine Kochzeit");
    }
    BoilHops hops;
    // Set before the loop because it caps the boil hops: in a 60-minute boil a hop given 75
    // minutes counts as 60.
    hops.boilMinutes = Whole(*recipe.boilMinutes);
    std::vector<const ImportedRecipe::Hop*> afterBoil;
    for (const ImportedRecipe::Hop& hop : recipe.hops) {
        switch (hop.use) {
        case ImportedRecipe::HopUse::FirstWort: hops.firstWort.push_back({0, Addition(hop)}); break;
        case ImportedRecipe::HopUse::Boil:
            if (!hop.minutes) {
                throw RecipeReadError("Hopfen „" + SingleLine(hop.name) + "“ ohne Kochzeit");
            }
            // A hop given longer than the boil goes in at its start.
            hops.duringBoil.push_back(
                {std::clamp<std::int64_t>(Whole(*hop.minutes), 0, hops.boilMinutes), Addition(hop)});
            break;
        // The pointer refers into recipe.hops, not to a copy, and is used only while the recipe is
        // still alive. These hops wait because their minutes depend on the longest steeping time
        // among them.
        case ImportedRecipe::HopUse::AfterBoil: afterBoil.push_back(&hop); break;
        case ImportedRecipe::HopUse::Mash:
        case ImportedRecipe::HopUse::Dry: break;
        }
    }
    // Descending, since these minutes count down to the end of the boil: the hop with the most
    // goes in first.
    std::stable_sort(hops.duringBoil.begin(), hops.duringBoil.end(),
                     [](const BoilHop& a, const BoilHop& b) { return a.minutes > b.minutes; });
    AddAfterBoil(afterBoil, hops);
    return hops;
}

} // namespace

Result<void> RecipeSchedule::Write(const ImportedRecipe& recipe, RecipePart part, const ImportOptions& options,
                                   const std::string& boilTemperature, RestTable& table) {
    return RecipeResultOf([&] {
        // RecipePart::All is neither Boil nor Mash and so sets both flags.
        const bool withMash = part != RecipePart::Boil;
        const bool withBoil = part != RecipePart::Mash;
        // Built apart, so that a failure leaves the table as it was.
        RestTable built = table;
        if (withMash) {
            const Mash mash = MashOf(recipe);
            MashRows::Write(built, mash.mashInTemperature, mash.rests, options);
        }
        if (withBoil) {
            BoilRows::Write(built, BoilOf(recipe), options, boilTemperature);
        }
        // A schedule that no recipe file can hold could be brewed but never
        // saved and loaded again.
        if (built.RestCount() > RecipeFile::kMaxRests) {
            throw RecipeReadError("mehr als " + std::to_string(RecipeFile::kMaxRests) + " Rasten im Ablauf");
        }
        // Reached only when nothing above has thrown, so the caller's table changes completely or
        // not at all.
        table = std::move(built);
    });
}

// A mash-out temperature alone does not count as a mash plan.
RecipePart RecipeSchedule::PartsIn(const ImportedRecipe& recipe) {
    const bool mash = !recipe.mashSteps.empty() || recipe.mashInTemperature;
    const bool boil = recipe.boilMinutes.has_value();
    if (mash && !boil) {
        return RecipePart::Mash;
    }
    if (boil && !mash) {
        return RecipePart::Boil;
    }
    // Both parts or neither: with neither, Write then fails in MashOf for want of a mash-in
    // temperature.
    return RecipePart::All;
}

} // namespace maischtakt
