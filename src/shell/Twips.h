// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window sizes and positions of the original layout are given in twips; 15 twips make a
// pixel at the usual 96 dots per inch.
constexpr int Twips(int twips)
{
    return twips / 15;
}
