// The guard hashes that make hand-edited saved values fall back.
#include "platform/md5.h"
#include "settings/global_settings.h"
#include "settings/save_config.h"

namespace tl {

std::string GlobalSettings::Md5Sum(const std::string& strToEncrypt) { return Md5Hex(strToEncrypt); }

std::string GlobalSettings::GuardHash(const std::string& valueText) {
    std::string salted = valueText;
    salted += SaveConfig::guardSaltFirst;
    salted += SaveConfig::guardSaltSecond;
    return Md5Sum(salted);
}

}  // namespace tl
