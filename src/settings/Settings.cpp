#include "settings/Settings.h"

#include "settings/PrivateProfile.h"

namespace qtt {

namespace {

// Room for 254 characters and the terminating NUL of the original buffer.
constexpr std::size_t kValueBuffer = 255;

} // namespace

std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file) {
    return GetPrivateProfileString(section, key, "", kValueBuffer, file);
}

void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) {
    WritePrivateProfileString(section, key, value, file);
}

} // namespace qtt
