// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <memory>

#include "forms/EventPump.h"
#include "forms/Form.h"

namespace qtt {

// A window that exists only while it is loaded: created on first use, destroyed after it
// unloads, so each showing loads it afresh.
template <class T> class FormSlot {
public:
    template <class... Args> T& Get(Args&&... args) {
        if (!form_) {
            form_ = std::make_unique<T>(std::forward<Args>(args)...);
            // The deferred reset may come after the slot itself is gone: it checks first.
            form_->OnUnloaded = [this, alive = std::weak_ptr<bool>(alive_)] {
                Defer([this, alive] {
                    if (alive.expired()) return;
                    if (form_ && !form_->Loaded()) form_.reset();
                });
            };
        }
        return *form_;
    }
    T* Existing() const { return form_.get(); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<T> form_;
};

} // namespace qtt
