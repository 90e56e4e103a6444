#include "device/web.h"

#include <curl/curl.h>

#include <memory>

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

bool Download(const std::string& address, std::chrono::milliseconds timeLimit, Transfer transfer) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return false;
  const auto set = [&curl](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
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
  return curl_easy_perform(curl.get()) == CURLE_OK;
}

}  // namespace

WebRequest::WebRequest(const std::string& address, WebLimits limits) {
  if (!IsWebAddress(address)) {
    done = true;
    return;
  }
  [[maybe_unused]] static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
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
