// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

// The handler a test sets in place of one kind of dialog (a kind by its Handler type); empty,
// the real dialog shows.
template <typename Handler>
Handler& DialogHandler()
{
    static Handler handler;
    return handler;
}

// Sets the kind's handler and gives back the one before.
template <typename Handler>
Handler ReplaceDialogHandler(Handler handler)
{
    return std::exchange(DialogHandler<Handler>(), std::move(handler));
}
