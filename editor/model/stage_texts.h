// The four header texts of the stage being edited (UTF-8); the author comes
// from the options at every save.
#pragma once

#include <string>

struct StageTexts {
    std::string name;        // stage name
    std::string music;       // music file (".mid" or ".wav"); empty: none
    std::string titleImage;  // the stage's title picture; empty: none
    std::string palette;     // ".act" palette; empty: the default one

    void Clear() { *this = StageTexts{}; }
    bool operator==(const StageTexts&) const = default;
};
