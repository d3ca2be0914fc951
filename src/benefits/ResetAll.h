// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts the values of the vehicle and housing calculators back to their start
// values. Open windows keep showing what they show until they are opened afresh. The main
// window shows the hourglass while it runs.
void ResetAll();
