/*
 * Runs one transfer on a curl multi handle, so that it can go on without blocking. Finish and
 * BlockUntilFinished both repeat Advance until it returns true; one waits a frame in between, the
 * other waits for the network. The body gathers in _bytes as it arrives, and after a failure it
 * may hold only a part.
 */
#include "engine/dormant/web_request.h"

#include "engine/dormant/curl_handle.h"

namespace Pelagon {
namespace {

constexpr long kMaxRedirects = 10;
constexpr int kPollMilliseconds = 1000;

}  // namespace

struct WebRequest::Transfer {
  explicit Transfer(const std::string& url) : curl(url, "file,http,https") {}
  // The request must leave the multi handle before the members are destroyed, which happens to
  // `multi` first.
  ~Transfer() { curl_multi_remove_handle(multi.get(), curl.Get()); }

  CurlHandle curl;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

WebRequest::WebRequest(const std::string& url) : _transfer(std::make_unique<Transfer>(url)) {
  CurlHandle& curl = _transfer->curl;
  curl.Set(CURLOPT_FAILONERROR, 1L);
  curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
  curl.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // A server must not send us to a local file.
  curl.Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Requests to this machine go direct, even where a proxy is set.
  curl.Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // The callback keeps `this`, so the object must stay where it is; it can be neither copied nor
  // moved.
  curl.OnBody([this](std::string_view bytes) {
    _bytes += bytes;
    return true;
  });
  const CURLMcode code = curl_multi_add_handle(_transfer->multi.get(), curl.Get());
  if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
}

// Defined here because unique_ptr needs the whole Transfer to delete it.
WebRequest::~WebRequest() = default;

Routine WebRequest::Finish() {
  while (!Advance()) co_await NextFrame();
}

void WebRequest::BlockUntilFinished() {
  while (!Advance()) curl_multi_poll(_transfer->multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
}

// Does what can be done without waiting; true once the request has ended.
bool WebRequest::Advance() {
  // A null _transfer marks the end, so later calls return true at once.
  if (!_transfer) return true;
  int count = 0;
  if (const CURLMcode code = curl_multi_perform(_transfer->multi.get(), &count); code != CURLM_OK) {
    _error = curl_multi_strerror(code);
  } else {
    // There is no message until the transfer is over, and with a single transfer the first one is
    // its outcome.
    const CURLMsg* outcome = curl_multi_info_read(_transfer->multi.get(), &count);
    if (!outcome) return false;
    if (outcome->data.result != CURLE_OK) _error = _transfer->curl.ErrorText(outcome->data.result);
  }
  // Comes last, since the error text is asked of the handle that this frees.
  _transfer.reset();
  return true;
}

std::string EscapeUrlPath(std::string_view path) {
  // For a length of 0 curl would call strlen, but a string_view needn't end in a null.
  if (path.empty()) return "";
  const std::unique_ptr<char, decltype(&curl_free)> bytes(
      curl_easy_escape(nullptr, path.data(), static_cast<int>(path.size())), curl_free);
  if (!bytes) throw std::bad_alloc();
  constexpr std::string_view kSlash = "%2F";
  std::string escaped = bytes.get();
  // Only real slashes come back, since a percent sign was itself escaped: "a%2Fb/c" becomes
  // "a%252Fb/c".
  for (auto at = escaped.find(kSlash); at != std::string::npos; at = escaped.find(kSlash, at)) {
    escaped.replace(at, kSlash.size(), "/");
  }
  return escaped;
}

}  // namespace Pelagon
