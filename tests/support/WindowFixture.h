// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestSupport.h"

#include <optional>
#include <utility>

// What a window test starts from: a fresh data folder, every message box recorded, and the
// window under test, shown and active. A test class keeps one, starts it in init() and stops
// it in cleanup(), so that each test has its own; a test that needs the store changed first
// changes it before it opens the window.
template <typename Window>
class WindowFixture {
public:
    void start()
    {
        stop();
        folder_.emplace();
        messages_.emplace();
    }
    // The window goes first, while its data folder and the recorder are still there.
    void stop()
    {
        window_.reset();
        messages_.reset();
        folder_.reset();
    }

    // Makes the window and shows it; the test fails when it does not become the active window.
    template <typename... Args>
    Window& open(Args&&... args)
    {
        window_.emplace(std::forward<Args>(args)...);
        if (!ShowActive(*window_))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        return *window_;
    }

    TempDataFolder& folder() { return *folder_; }
    MessageRecorder& messages() { return *messages_; }

private:
    std::optional<TempDataFolder> folder_;
    std::optional<MessageRecorder> messages_;
    std::optional<Window> window_;
};
