/*
 * Keeps one link opener for the whole program and logs each link before handing it over, so a
 * refusal leaves two log lines.
 */
#include "engine/runtime/app.h"

#include "engine/base/log.h"

namespace engine {
namespace {

App::LinkOpener linkOpener;

}  // namespace

std::string_view App::Version() { return PROJECT_VERSION; }

void App::OpenUrl(const std::string& url) {
  Log::Info("Opening {}", url);
  if (linkOpener && !linkOpener(url)) Log::Warning("No browser would open {}", url);
}

void App::SetLinkOpener(LinkOpener opener) { linkOpener = std::move(opener); }

}  // namespace engine
