#pragma once

#include "GrossUp.h"

// Finds the salary at which the rand-by-rand gross-up stops, without trying every rand.
//
// The only thing one pass hands to the next is the R/A amount, and that can be told for any
// salary: the R/A limit only falls as the salary rises for a fund member (limit A shrinks with
// the pension contribution) and only rises for anybody else (limit C grows with the salary).
// Falling: a pass cuts the typed amount to its limit or, when the limit is not below the typed
// amount, no earlier pass cut it either, so the amount in force is simply the smaller of the two.
// Rising: the passes that cut form an unbroken run from the first salary, found by halving,
// and every later pass keeps the limit of the last of them. So a pass at any salary can be run
// on its own and gives what the search's pass at that salary gives, bit for bit.
//
// On `prepared` (the values after PrepareGrossUp) finds the first whole rand up to searchLimit
// whose take-home pay exceeds NetRequired. If there is one, leaves `prepared` as the search's
// last pass leaves it and returns true; otherwise returns false.
bool FindGrossSalary(SalaryPackageValues& prepared, const GrossUpSetup& setup, double searchLimit);
