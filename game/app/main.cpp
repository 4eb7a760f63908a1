// zekrin2: the game.
#include <string_view>
#include <vector>

#include "game/app/game_main.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return GameMain(args);
}
