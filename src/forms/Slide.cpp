// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Slide.h"

#include "forms/Wait.h"

namespace qtt {

// Resizes a window step by step, pausing after each resize while events keep being processed,
// until the size read back reaches the limit.
void SlideWindow(Form& window, const Slide& slide) {
    const bool wide = slide.edge == SizeEdge::Width;
    const auto size = [&] { return wide ? window.Width() : window.Height(); };
    const auto shortOfLimit = [&] {
        // The last step may pass the limit: from 900, growing by 150 towards 1125, it ends at
        // 1200.
        return slide.step > 0 ? size() < slide.limit : size() > slide.limit;
    };
    if (slide.test == LimitTest::BeforeEachStep && !shortOfLimit()) return;
    do {
        if (wide)
            window.SetWidth(size() + slide.step);
        else
            window.SetHeight(size() + slide.step);
        if (slide.recentre) CentreForm(window);
        Wait(slide.pause);
    } while (shortOfLimit());
}

} // namespace qtt
