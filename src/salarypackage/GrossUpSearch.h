// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrossUp.h"

// Finds the salary at which the rand-by-rand gross-up stops, without trying every rand.
//
// The only thing one pass hands to the next is the R/A amount, and that can be told for any
// salary. For a fund member the R/A limit only falls as the salary rises (limit A shrinks with
// the pension contribution): a pass that finds the typed amount above its limit cuts it whatever
// came before, and a pass that does not finds it never cut. For anybody else the limit only
// rises (limit C grows with the salary): the passes that cut form an unbroken run from the first
// salary, its end found by halving, and every later pass keeps the limit of the last of them.
// (Each limit is a chain of roundings of sums and products that rise with their terms, so it
// moves one way exactly as computed, not only in exact arithmetic.) So a pass at any salary can
// be run on its own and gives what the search's pass at that salary gives, bit for bit.
//
// On `prepared` (the values after PrepareGrossUp for `year`) finds the first whole rand up to searchLimit
// whose take-home pay exceeds NetRequired. If there is one, leaves `prepared` as the search's
// last pass leaves it and returns true; otherwise returns false. Given a `working`, records why
// the salary found is the answer (and one rand less is not) and the last pass's steps.
bool FindGrossSalary(const TaxYear& year, SalaryPackageValues& prepared, const GrossUpSetup& setup, double searchLimit, Working* working = nullptr);
