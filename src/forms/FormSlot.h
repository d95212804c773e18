#pragma once
#include <functional>
#include <memory>

#include "Form.h"

namespace qtt {

// Runs an action once the current handler has returned, from whatever event loop is current.
void Defer(std::function<void()> action);

// A window that exists only while it is loaded: created on first use, destroyed after it
// unloads, so each showing loads it afresh.
template <class T> class FormSlot {
public:
    template <class... Args> T& Get(Args&&... args) {
        if (!form_) {
            form_ = std::make_unique<T>(std::forward<Args>(args)...);
            form_->OnUnloaded = [this] {
                Defer([this] {
                    if (form_ && !form_->Loaded()) form_.reset();
                });
            };
        }
        return *form_;
    }
    T* Existing() const { return form_.get(); }

private:
    std::unique_ptr<T> form_;
};

} // namespace qtt
