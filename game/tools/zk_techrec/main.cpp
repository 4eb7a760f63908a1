// zk-techrec: records the technique models into a data set's folder (run by
// the build after the data set is written), or shows one model's run frame by
// frame without writing anything.
//   zk-techrec FOLDER
//   zk-techrec FOLDER --trace NUMBER
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "game/tools/tech_record.h"

namespace {

int Trace(int32_t number) {
    std::optional<RecordedModel> model = RecordTechniqueModel(
        number, [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    if (!model) {
        std::fprintf(stderr, "zk-techrec: technique %d has no model\n", number);
        return 1;
    }
    std::printf("frame\tkeys\tstate\tx\ty\tvx\tvy\tmilda\tmx\tmy\tex\tey\n");
    for (size_t i = 0; i < model->frames.size(); ++i) {
        const ModelFrame& f = model->frames[i];
        std::printf("%zu\t%02x\t%d\t%.2f\t%.2f\t%.3f\t%.3f\t%d\t%.2f\t%.2f", i + 1, f.keys, f.state,
                    f.x, f.y, f.vx, f.vy, f.mildaMode, f.mx, f.my);
        if (f.enemy)
            std::printf("\t%.2f\t%.2f\n", f.ex, f.ey);
        else
            std::printf("\t-\t-\n");
    }
    std::printf("%s\n", model->cleared ? "cleared" : "not cleared");
    return model->cleared ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool trace = argc == 4 && std::string_view(argv[2]) == "--trace";
    if (argc != 2 && !trace) {
        std::fprintf(stderr, "usage: zk-techrec FOLDER [--trace NUMBER]\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "zk-techrec: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    if (trace) return Trace(int32_t(std::atoi(argv[3])));
    const bool ok = WriteTechniqueModels(
        [](const std::string& line) { std::fprintf(stderr, "zk-techrec: %s\n", line.c_str()); });
    return ok ? 0 : 1;
}
