#include "device/web.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <optional>

#include "engine/base/log.h"
#include "engine/runtime/app.h"

namespace device {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

struct Transfer {
  std::string& body;
  std::size_t mostBytes;
  std::stop_token stop;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  if (count > transfer.mostBytes - transfer.body.size()) return 0;
  transfer.body.append(bytes, count);
  return count;
}

int IsCancelled(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(context)->stop.stop_requested();
}

/// The web library, loaded on the first request: with the libraries that it brings for secure connections, it would
/// take some 4 MB for as long as the game runs, and a game whose settings give no address asks for nothing.
struct WebLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetOption;
  decltype(&curl_easy_perform) easyPerform;
  decltype(&curl_easy_cleanup) easyCleanup;

  /// Null where the library cannot be loaded.
  static const WebLibrary* Loaded() {
    static std::once_flag once;
    static std::optional<WebLibrary> library;
    std::call_once(once, [] {
      void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
      const auto find = [handle](const char* name) { return handle ? dlsym(handle, name) : nullptr; };
      const auto globalInit = reinterpret_cast<decltype(&curl_global_init)>(find("curl_global_init"));
      WebLibrary found{reinterpret_cast<decltype(&curl_easy_init)>(find("curl_easy_init")),
                       reinterpret_cast<decltype(&curl_easy_setopt)>(find("curl_easy_setopt")),
                       reinterpret_cast<decltype(&curl_easy_perform)>(find("curl_easy_perform")),
                       reinterpret_cast<decltype(&curl_easy_cleanup)>(find("curl_easy_cleanup"))};
      if (globalInit && found.easyInit && found.easySetOption && found.easyPerform && found.easyCleanup &&
          globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        library = found;
      } else {
        engine::Log::Warning("Nothing can be downloaded: the web library libcurl.so.4 cannot be loaded or started.");
      }
    });
    return library ? &*library : nullptr;
  }
};

bool Download(const std::string& address, std::chrono::milliseconds timeLimit, Transfer transfer) {
  const WebLibrary* const web = WebLibrary::Loaded();
  if (!web) return false;
  const std::unique_ptr<CURL, decltype(web->easyCleanup)> curl(web->easyInit(), web->easyCleanup);
  if (!curl) return false;
  const auto set = [web, &curl](CURLoption option, auto value) { web->easySetOption(curl.get(), option, value); };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  set(CURLOPT_WRITEFUNCTION, &Receive);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &IsCancelled);
  set(CURLOPT_XFERINFODATA, &transfer);
  return web->easyPerform(curl.get()) == CURLE_OK;
}

}  // namespace

WebRequest::WebRequest(const std::string& address, WebLimits limits) {
  if (!IsWebAddress(address)) {
    done = true;
    return;
  }
  worker = std::jthread([this, address, limits](std::stop_token stop) {
    succeeded = Download(address, limits.time, {body, limits.bytes, std::move(stop)});
    done = true;
  });
}

void OpenLink(const std::string& address) {
  if (IsWebAddress(address)) {
    engine::App::OpenUrl(address);
  } else {
    engine::Log::Info("No page is opened: the device settings give no http or https address for it.");
  }
}

}  // namespace device
