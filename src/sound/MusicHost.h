#pragma once

#include <string>

#include "forms/Words.h"

namespace qtt {

// What the music loop needs from the program around it.
struct MusicHost {
    virtual ~MusicHost() = default;
    // Handles pending window events, blocking until the next event or clock step; false once
    // no window of the program is loaded any more.
    virtual bool ProcessEvents() = 0;
    // The same, but blocking past clock steps, until the next event or a call of Wake.
    virtual bool ProcessEventsUntilWoken() = 0;
    // Ends a ProcessEventsUntilWoken under way, or the next one; callable from any thread.
    virtual void Wake() = 0;
    // A modal box with an OK button in one of the styles of forms/MessageStyle.h.
    virtual void MessageBox(const std::string& text, int style) = 0;
    // The same for a text marked for translation whose %1 stands for a detail that is not (a
    // file name, the system's reason).
    virtual void MessageBox(const std::string& text, const std::string& detail, int style) {
        MessageBox(Fill(text, {detail}), style);
    }
};

} // namespace qtt
