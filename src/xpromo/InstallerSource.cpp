/*
 * Maps the platform and the installing store's name to an install source.
 */
#include "xpromo/InstallerSource.h"

InstallerSource InstallerSourceUtil::GetInstallSource() {
    return InstallerSource::eSamsungGalaxyStore;
}

InstallerSource InstallerSourceUtil::FromInstaller(bool isIos, std::string_view installerName) {
    if (isIos)
        return InstallerSource::eAppleAppStore;
    // The search is case-sensitive, and an empty name falls to eSkillzStore.
    return installerName.find("samsung") != std::string_view::npos
               ? InstallerSource::eSamsungGalaxyStore
               : InstallerSource::eSkillzStore;
}
