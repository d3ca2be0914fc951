// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Working.h"

struct TaxYear;

// The steps several calculations share, each with the tax year's own figures.

// The income tax on a yearly taxable amount (`tax`, as CalcIncomeTax gave it): its band's
// base tax and rate.
void RecordIncomeTax(Working& working, const TaxYear& year, Words what, double taxable, double tax);

// The yearly rebate of an age: the primary rebate, from 65 the secondary rebate besides.
void RecordRebate(Working& working, const TaxYear& year, int age, double rebate);

// An input given that a rule sets aside: named with its figure, why, and its effect (none).
// Nothing is recorded when it is 0.
void RecordSetAside(Working& working, WorkingSection section, Words what, WorkingFigure typed, Words why);

// Medical aid contributions typed for an employee under 65, which the tax leaves out.
void RecordMedicalSetAside(Working& working, const TaxYear& year, int age, double typed);
