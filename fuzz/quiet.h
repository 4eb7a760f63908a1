// Message boxes of a fuzz target go nowhere (refusals also append to
// "error.txt", which lands in the scratch folder).
#pragma once

#include "platform/base/message.h"

namespace fuzz {

inline void Quiet() {
    static const bool once = [] {
        platform::SetMessageSink([](const platform::Message&) {});
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
