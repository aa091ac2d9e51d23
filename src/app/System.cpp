/*
 * Gathers SDL's answers about the device into the platform's options, and looks up the user's data
 * folder only if the command line names none, so that --data also works where SDL has no folder to
 * offer.
 */
#include "app/System.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace app {
namespace {

using engine::FatalError;
using engine::Path;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

Path UsersDataFolder() {
    const SdlMemory<char> folder(SDL_GetPrefPath("", "vaskor24"), SDL_free);
    if (!folder) throw FatalError("there is no folder for saves ({}); name one with --data", SDL_GetError());
    // The path takes its own copy of the text before SDL's memory is freed on return.
    return folder.get();
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::LogError("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

engine::PlatformOptions AskSystem(const CommandLine& commandLine) {
    engine::PlatformOptions options{
        .dataFolder = commandLine.dataFolder.empty() ? UsersDataFolder() : commandLine.dataFolder,
        .deepLink = commandLine.deepLink,
        .openLink = OpenInBrowser,
    };
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The first entry is the language the user prefers most; without a list the option keeps its
    // default.
    if (locales && locales->language) options.systemLanguage = locales->language;
    return options;
}

}  // namespace app
