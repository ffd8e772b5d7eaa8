#pragma once

#include <string>

namespace sf {

/// Where the cloud copy of the profile lives. With no pool or no bucket there is no cloud copy.
struct CloudSettings {
    std::string identityPoolId;
    std::string bucket;
    std::string region = "eu-west-1";
    /// Base addresses of the identity pool and of the object store.
    std::string identityEndpoint;
    std::string storeEndpoint;
};

/// The outside addresses that the game uses. A "settings.json" in the data folder overrides any of them.
struct Settings {
    std::string packageId = "com.example.shatterfield";
    std::string webHost = "https://www.example.com";
    std::string privacyPath = "/privacy-policy-2/#toggle-id-3";
    std::string contactPath = "/contact//";
    std::string storePagePrefix = "https://www.example.com/store/details?id=";
    std::string socialPage = "https://social.example.com/shatterfield";
    CloudSettings cloud;

    std::string PrivacyPage() const { return webHost + privacyPath; }
    std::string ContactPage() const { return webHost + contactPath; }
    std::string StorePage() const { return storePagePrefix + packageId; }

    /// The defaults when there is no such file. Throws std::runtime_error, naming the file and the field.
    static Settings Load(const std::string& path);
};

}  // namespace sf
