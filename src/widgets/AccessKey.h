// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

// An Alt (or Meta) key with a character: an access key. One that no control took reaches the
// focused field, which must type nothing for it ("1000.00z" from Alt+Z). Ctrl+Alt is left
// alone: some keyboards type their third characters with it (AltGr).
bool IsAccessKey(const QKeyEvent* event);
