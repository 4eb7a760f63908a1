#include "game/app/game_settings.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/input/key_map.h"
#include "engine/sprite/sprite_settings.h"
#include "engine/video/screen.h"
#include "formats/config_record.h"
#include "formats/profile_keys.h"
#include "platform/base/path.h"
#include "platform/base/syserror.h"
#include "platform/base/textfile.h"
#include "world/play_globals.h"

uint32_t g_demoVer = 0;
uint32_t g_noDMidi = 0;
std::string g_authorName;
int32_t g_newFlag = 0;

namespace {

constexpr std::string_view kMissingMessage =
    "config.binが見つかりません。\nsetranoを実行してゲームの設定を行ってください。\n";
constexpr std::string_view kReadFailedMessage = "config.binファイルの読み込みに失敗";

enum class ConfigFile { kRead, kNotOpened, kNotRead };

// The first 68 bytes of "config.bin".  kNotOpened when the file cannot be
// opened (missing, a folder, no permission), kNotRead when reading fails or
// the file is shorter; errno tells why.
ConfigFile ReadConfigImage(formats::ConfigImage& image) {
    const std::string path = platform::ResolveExisting(formats::kConfigFileName);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        errno = EISDIR;
        return ConfigFile::kNotOpened;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        if (errno == 0) errno = ENOENT;
        return ConfigFile::kNotOpened;
    }
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (in.gcount() == static_cast<std::streamsize>(image.size())) return ConfigFile::kRead;
    if (!in.bad()) errno = EINVAL;
    return ConfigFile::kNotRead;
}

void ReadNewFlag() {
    if (!platform::FileExists(kNewFlagFile)) {
        g_newFlag = 1;
        return;
    }
    // A file that cannot be read counts as one without a number.
    std::optional<std::string> text = platform::ReadTextFile(kNewFlagFile);
    if (!text) return;
    if (std::optional<int32_t> number = LeadingNumber(*text)) g_newFlag = *number;
    if (g_newFlag >= 2) g_config.progress = formats::kProgressAllCourses;
}

// The engine's copies of the settings it reads.
void PublishEngineSettings() {
    g_screenSettings.waitVSync = g_config.waitVSync;
    g_screenSettings.windowed = g_config.windowed;
    g_screenSettings.noVideoMemory = g_config.noVideoMemory;
    g_spriteSettings.seaLevel = g_config.seaLevel;
    g_spriteSettings.halfFrameDraw = g_config.halfFrameDraw;
}

}  // namespace

std::optional<int32_t> LeadingNumber(std::string_view text) {
    std::string line(text.substr(0, std::min(text.find('\n'), size_t{255})));
    const char* begin = line.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    if (end == begin) return std::nullopt;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int LoadConfig() {
    formats::ConfigImage image{};
    const ConfigFile file = ReadConfigImage(image);
    if (file == ConfigFile::kNotOpened) {
        ErrorBoxLastError(kMissingMessage);
        return 0;
    }
    std::optional<formats::ConfigRecord> record;
    if (file == ConfigFile::kRead) record = formats::DecodeConfig(image);
    if (!record) {
        ErrorBoxLastError(kReadFailedMessage);
        return 0;
    }
    g_config = *record;

    // Taken as stored: a key code the key state has no entry for (256 and
    // above) is a key that is never down.
    const std::array<uint32_t, 12> keys = formats::KeyMapOf(g_config);
    for (size_t i = 0; i < KeyMap.keys.size(); ++i) KeyMap.keys[i] = keys[i];
    for (size_t i = 0; i < KeyMap.buttons.size(); ++i) KeyMap.buttons[i] = keys[8 + i];

    if (g_config.halfFrameDraw != 0) g_config.waitVSync = 0;

    namespace pk = formats::profile_keys;
    const std::string profile = formats::ProfilePath();
    g_demoVer = static_cast<uint32_t>(formats::ReadProfileInt(pk::kDemoVer, profile));
    g_noDMidi = static_cast<uint32_t>(formats::ReadProfileInt(pk::kNoDMidi, profile));
    g_keyViewOn = static_cast<uint8_t>(formats::ReadProfileInt(pk::kKeyView, profile));
    g_playSaveFrame = static_cast<uint32_t>(formats::ReadPlaySaveFrame(profile));

    ReadNewFlag();

    g_authorName = formats::ReadProfileText(pk::kName, profile);
    PublishEngineSettings();
    return 1;
}

int SaveConfig() {
    const std::string path = platform::ResolveExisting(formats::kConfigFileName);
    if (!platform::FileExists(path)) {
        errno = ENOENT;
        ErrorBoxLastError("config.binを開くのに失敗");
        return 0;
    }
    // The record goes over the start of the file; anything after it stays.
    std::optional<std::vector<uint8_t>> bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        ErrorBoxLastError("config.binを開くのに失敗");
        return 0;
    }
    const formats::ConfigImage image = formats::EncodeConfig(g_config);
    if (bytes->size() < image.size()) bytes->resize(image.size());
    std::copy(image.begin(), image.end(), bytes->begin());
    if (!platform::WriteFileAtomically(path, *bytes)) {
        ErrorBoxLastError("config.binの書き込みに失敗");
        return 0;
    }
    return 1;
}

void SaveKeyView() {
    // At exit: a profile that cannot be written (or read) is left as it was
    // and the failure goes into the error log.
    if (!formats::WriteProfileInt(formats::profile_keys::kKeyView, g_keyViewOn,
                                  formats::ProfilePath()))
        WriteErrorLogText(platform::LastErrorText(), "zekrin.iniの書き込みに失敗");
}
