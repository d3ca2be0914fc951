// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wear and tear and lease payments exclude each other: a payment above 0 is refused while
// the other one holds an amount. Shared by the windows and the command-line tool.
inline constexpr const char* SinglePaymentTitle = "Single Payment";
inline constexpr const char* SinglePaymentText = "Only one amount for either Wear & Tear or Lease payments will be accepted";

inline bool IsSecondPayment(double value, double otherPayment)
{
    return value > 0 && otherPayment > 0;
}
