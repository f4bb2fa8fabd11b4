#pragma once

#include <functional>
#include <utility>

namespace pelkora {

// A control that the window does not show when it opens, made the first time
// something uses it, so that the window shows sooner. Its parent owns it once
// made; make is run at most once and hands the control back through made().
template <typename Control>
class LaterControl {
public:
    explicit LaterControl(std::function<void()> make) : make_(std::move(make)) {}
    // A control made already.
    explicit LaterControl(Control *control) : control_(control) {}

    Control *get()
    {
        if (!control_)
            std::exchange(make_, nullptr)();
        return control_;
    }
    Control *operator->() { return get(); }
    // The control, or nullptr while nothing has needed it: what it would
    // hold then is what a new one holds.
    Control *ifMade() const { return control_; }
    void made(Control *control) { control_ = control; }

private:
    std::function<void()> make_;
    Control *control_ = nullptr;
};

} // namespace pelkora
