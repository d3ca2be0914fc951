// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"
#include "CarComparison.h"
#include "TravelEngine.h"
#include "taxyear/NamedOutput.h"

#include <string>
#include <vector>

class Working;
struct TaxYear;

// Each vehicle and housing calculator's Calculate, as its window and tavrin-cli both run it:
// its check, its calculation on the values (which keep what it worked out: the window prints
// from them afterwards) and the figures the window shows, under the names of its description.
// Each records its steps into `working` when given one.

struct BenefitOutcome {
    std::string check;                 // the entry check that failed (its message): nothing calculated
    std::string failure;               // the calculation shows no result: what tavrin-cli says
    std::vector<NamedOutput> figures;  // empty when the check failed
};

// The travel allowance window on vehicle slot 1: the period's days from the dates, then the
// method its answer to "Accurate record kept" picks. Without a record and without the deemed
// inputs it fails, and its figures are the days and 0 in every other figure.
struct TravelOutcome : BenefitOutcome {
    TravelFigures method = TravelFigures::None;  // the set of figures worked out
    bool deemedInputs = false;                   // the slot holds what the deemed cost needs
};
TravelOutcome TravelSequence(const TaxYear& year, TravelStore& store, int startDate, int endDate, Working* working = nullptr);

// The car comparison on vehicle slot 3; fails without a taxable income, leaving `figures` as
// they were.
BenefitOutcome CarComparisonSequence(const TaxYear& year, const ComparisonData& data, TravelStore& store, ComparisonFigures& figures,
                                     Working* working = nullptr);
// The comparison's figures as its window shows them (whole rand), from `figures` as they stand
// and the travel allowance case's claim.
std::vector<NamedOutput> NamedComparisonFigures(const ComparisonFigures& figures, double deductionClaim, Working* working = nullptr);

BenefitOutcome CompanyCarSequence(const TaxYear& year, CompanyCarData& data, Working* working = nullptr);
BenefitOutcome CompanyHouseSequence(const TaxYear& year, CompanyHouseData& data, Working* working = nullptr);
