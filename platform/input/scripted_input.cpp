/*
 * Stands in for the real input devices with state that the program sets itself. The devices handed
 * out hold a reference to their ScriptedInput and read its fields on each call, so later changes
 * show at once and the ScriptedInput must outlive them. Living instances form a stack through
 * previous_.
 */
#include "platform/input/scripted_input.h"

namespace platform {

namespace {
ScriptedInput* g_current = nullptr;
}

class ScriptedInput::Keyboard : public KeyboardDevice {
public:
    explicit Keyboard(ScriptedInput& input) : input_(input) {}
    DeviceRead Read(KeyState& state) override {
        DeviceRead result = input_.nextKeyboardRead_;
        // Cleared after one use, so the read after an injected failure works again; state is
        // untouched on failure.
        input_.nextKeyboardRead_ = DeviceRead::kOk;
        if (result == DeviceRead::kOk) state = input_.keys_;
        return result;
    }
    bool Acquire() override {
        ++input_.acquireCount_;
        return true;
    }

private:
    ScriptedInput& input_;
};

class ScriptedInput::Joystick : public JoystickDevice {
public:
    explicit Joystick(ScriptedInput& input) : input_(input) {}
    DeviceRead Read(JoystickState& state) override {
        DeviceRead result = input_.nextJoystickRead_;
        input_.nextJoystickRead_ = DeviceRead::kOk;
        // An injected failure comes first; only an otherwise good read turns into kLost while
        // detached.
        if (result == DeviceRead::kOk && !input_.joystickAttached_) result = DeviceRead::kLost;
        if (result == DeviceRead::kOk) state = input_.joystick_;
        return result;
    }
    bool Acquire() override {
        ++input_.acquireCount_;
        return input_.joystickAttached_;
    }

private:
    ScriptedInput& input_;
};

ScriptedInput::ScriptedInput() : previous_(g_current) {
    g_current = this;
}
ScriptedInput::~ScriptedInput() {
    // Correct only when instances are destroyed in reverse order of creation.
    g_current = previous_;
}

ScriptedInput* ScriptedInput::Current() {
    return g_current;
}

std::unique_ptr<KeyboardDevice> ScriptedInput::OpenKeyboardDevice() {
    if (failKeyboardOpen_) return nullptr;
    return std::make_unique<Keyboard>(*this);
}

std::unique_ptr<JoystickDevice> ScriptedInput::OpenJoystickDevice(int index) {
    // Index 0 is the only one FindJoystickDevice ever reports.
    if (failJoystickOpen_ || !joystickAttached_ || index != 0) return nullptr;
    return std::make_unique<Joystick>(*this);
}

}  // namespace platform
