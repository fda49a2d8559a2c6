#pragma once

#include <string_view>

// Where the game was installed from, which picks a campaign's store link.
enum class InstallerSource { eSkillzStore = 0, eSamsungGalaxyStore = 1, eAppleAppStore = 2, eUnknown = 3 };

class InstallerSourceUtil {
public:
    // On this platform (neither phone system) the Samsung store's link serves.
    static InstallerSource GetInstallSource();
    // On a phone: Apple's store on iOS, else Samsung's when the installing store's name
    // contains "samsung", else the tournament service's store.
    static InstallerSource FromInstaller(bool isIos, std::string_view installerName);
};
